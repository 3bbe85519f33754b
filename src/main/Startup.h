#pragma once

// The program from start to end: waits for a predecessor named by the "pid"
// switch, takes the instance lock, puts the working copies of the data files
// in place, shows the splash and the main window, runs the event loop and
// then the exit sequence. Returns the process exit code.
int RunSorteira(int argc, char **argv);
