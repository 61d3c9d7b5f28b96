/*
 * Cuts the version string fixed at build time into its version, title and build texts by character
 * position.
 */
#include "firmware/ProgramInfo.h"

#ifndef KARVEL_PROGRAM_VERSION
// Left undefined, the version is empty, and each derived text keeps only its fixed words.
#define KARVEL_PROGRAM_VERSION ""
#endif

namespace karvel::firmware {
namespace {

// Characters from..from+count-1 (1-based) of text, shorter or empty when text is.
std::string Characters(const std::string& text, std::size_t from, std::size_t count) {
  return from - 1 < text.size() ? text.substr(from - 1, count) : std::string();
}

} // namespace

std::string ProgramVersion() {
  return KARVEL_PROGRAM_VERSION;
}

std::string AppVersionOf(const std::string& programVersion) {
  return Characters(programVersion, 1, 5);
}

std::string AppTitleOf(const std::string& programVersion) {
  return "KARVEL " + Characters(programVersion, 1, 3);
}

std::string BuildNumberOf(const std::string& programVersion) {
  return Characters(programVersion, 7, 3);
}

std::string VersionLabelText(const std::string& programVersion) {
  return "Version: " + AppVersionOf(programVersion) + " build " + BuildNumberOf(programVersion);
}

} // namespace karvel::firmware
