#pragma once

#include "input/clock.h"

// A date of 1980 to 2099 (the years that DOS keeps) and a time of day as
// signed seconds counted from 2040-01-01 00:00:00: that origin lies in the
// middle of the range, so that all of it fits in 32 bits.
clock_seconds calendar_seconds(int year, int month, int day, int hour, int minute, int second);
