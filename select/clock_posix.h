#pragma once

// How long until the calendar clock shows its next whole second.
int milliseconds_to_next_second();

// From now on the clock reads as past any deadline: nothing is left to wait for.
void run_clock_out();
