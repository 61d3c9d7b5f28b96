/*
 * Runs the command-line program on the process's standard output and error streams.
 */
#include "app/cli/Commands.h"

#include <iostream>

int main(int argc, char** argv) {
  return karvel::cli::RunCli(argc, argv, {std::cout, std::cerr});
}
