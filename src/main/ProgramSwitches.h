#pragma once

#include <optional>

// The program takes no arguments of its own besides the "pid" switch of a
// restart, and ignores any other, except two that a terminal user expects:
// -h/--help prints what the program is and how to start it, --version its
// version and build. Either prints to the standard output and gives the exit
// status 0, before any window or data file is touched; otherwise nothing.
std::optional<int> HandleInformationSwitches(int argc, char **argv);
