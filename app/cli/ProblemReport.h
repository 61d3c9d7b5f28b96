#pragma once
// The one place karvel-cli turns a problem of the model into its text on io.err and its exit
// status.

#include "app/cli/Commands.h"
#include "core/Result.h"

#include <string>
#include <string_view>

namespace karvel::cli {

// The exit status of a problem: the file it concerns cannot be used.
int ExitStatus(const core::Problem& problem);

// Writes "\"PATH\": TEXT" and then tail (a line end unless given) to io.err, and gives the
// problem's exit status.
int ReportProblem(const std::string& path, const core::Problem& problem, Io io, std::string_view tail = "\n");

} // namespace karvel::cli
