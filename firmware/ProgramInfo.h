#pragma once
// The program's version, fixed when it is built, and the texts derived from it by position:
// "1.0.0.001" gives AppVersion "1.0.0", AppTitle "KARVEL 1.0" and BuildNumber "001".

#include <string>

namespace karvel::firmware {

// Four dot-separated numbers: single-digit major, minor and release, three-digit build.
std::string ProgramVersion();

std::string AppVersionOf(const std::string& programVersion);  // characters 1-5
std::string AppTitleOf(const std::string& programVersion);    // "KARVEL " + characters 1-3
std::string BuildNumberOf(const std::string& programVersion); // characters 7-9

// The version label of the history window: "Version: 1.0.0 build 001".
std::string VersionLabelText(const std::string& programVersion);

} // namespace karvel::firmware
