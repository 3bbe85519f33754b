#pragma once

// Starts a new instance of the program with "/pid:" and this process's
// identifier, then asks this one to end through its exit sequence. False,
// with nothing else done, when the new process cannot be started.
bool RestartApplication();
