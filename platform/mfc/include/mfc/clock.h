// The wall clock behind every time stamp the programs write (calculation books,
// project information). One source, so a test can fix the time of day, the
// weekday and the year and show that nothing it compares depends on them.
#pragma once

#include <ctime>

namespace mfc {

// Seconds since the epoch: the fixed time when one is set, else the system's.
std::time_t Now();

// The broken-down local time of Now().
std::tm LocalNow();

// Fixes the clock at t (a test's fake time); 0 gives the system clock back.
void SetNowForTesting(std::time_t t);

}  // namespace mfc
