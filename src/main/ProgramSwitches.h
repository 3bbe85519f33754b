#pragma once

#include <optional>

// The program takes no arguments of its own besides the "pid" switch of a
// restart and the toolkit's own options (-platform, -style, -session ...),
// except two that a terminal user expects: -h/--help prints what the program
// is and how to start it, --version its version and build. Either prints to
// the standard output and gives the exit status 0, before any window or data
// file is touched. Any other option is named on the error output with a hint,
// and the status is 2. Arguments that are not options are ignored. Otherwise
// nothing.
std::optional<int> HandleInformationSwitches(int argc, char **argv);

// The first argument of argv[1..] that is an option neither of the program
// nor of the toolkit; nullptr when there is none.
const char *UnknownOption(int argc, char **argv);

// Whether the window system the toolkit will use needs a display that the
// environment does not name (no DISPLAY and no WAYLAND_DISPLAY), judged from
// the -platform option, QT_QPA_PLATFORM or the default.
bool DisplayMissing(int argc, char **argv);

// Before the application object exists: when there is no display to open the
// window on, says so in words on the error output and gives the status 1;
// one that is named but cannot be reached ends the program the same way
// instead of the toolkit's abort. Otherwise nothing.
std::optional<int> CheckDisplay(int argc, char **argv);

// Ends the watch CheckDisplay keeps over the toolkit's start.
void DisplayReached();
