#pragma once
#include <cstdint>

// Whole seconds of calendar time, counted from where each platform starts
// (DOS: the date included; POSIX and Windows: the program's start). 32
// bits: no platform here needs 64-bit arithmetic, and a reading plus 300
// never wraps.
using clock_seconds = int32_t;

// Platform adapter.
clock_seconds read_clock();
