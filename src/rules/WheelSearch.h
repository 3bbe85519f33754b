#pragma once

#include "Wheel.h"

#include <atomic>
#include <functional>

namespace rules {

struct WheelSearchProgress
{
    int bestLines = 0;   // lines of the smallest wheel found so far (0: none yet)
    int tryingLines = 0; // the line count being tried
    int uncovered = 0;   // cases the wheel being tried still misses
    double seconds = 0;  // time spent
};

struct WheelSearchOptions
{
    quint64 seed = 1;
    double seconds = 10; // time budget of the annealing (the greedy wheel always completes)
    // Stops the search early; the smallest wheel found so far is kept.
    const std::atomic<bool> *cancel = nullptr;
    // Called from the searching thread now and then and at each smaller wheel.
    std::function<void(const WheelSearchProgress &)> progress;
    // Ends the search once a wheel of at most this many lines is found
    // (0: the lower bound).
    int target = 0;
};

// Finds a small wheel of the given shape (pools and guarantees; its lines
// are ignored): a greedy wheel first, then simulated annealing on a fixed
// line count, which repairs a case no line answers by changing one number
// (or star) of a line that nearly answers it, and takes one line away each
// time the count succeeds. Every wheel it returns answers every case by
// construction; ProveWheel checks it independently. The same seed and
// budget give the same wheel as long as the time budget is not what ends
// the search. The shape must pass CheckWheelShape. A shape whose wheels need
// more than 20 000 lines gives no lines.
Wheel SearchWheel(const Wheel &shape, const WheelSearchOptions &options = {});

} // namespace rules
