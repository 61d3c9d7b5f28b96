/*
 * Prints a problem of the model as the file's path followed by its English text on io.err. Every
 * problem maps to the same unusable-file exit status.
 */
#include "app/cli/ProblemReport.h"

#include "app/cli/CommandFiles.h"
#include "core/MessageEnglish.h"

#include <ostream>

namespace karvel::cli {

int ExitStatus(const core::Problem&) {
  return kFileUnusable;
}

int ReportProblem(const std::string& path, const core::Problem& problem, Io io, std::string_view tail) {
  io.err << "\"" << path << "\": " << core::EnglishText(problem.What) << tail;
  return ExitStatus(problem);
}

} // namespace karvel::cli
