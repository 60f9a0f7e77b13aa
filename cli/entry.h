#pragma once

// Five fixed arguments and 2 to 10 options, after the program name.
bool argument_count_valid(int argc);

// The whole program over the platform adapters: returns the exit status
// (-2 wrong call, -1 Escape, 0 time-out or the keys' end, 1..10 the choice).
int pickmenu_main(int argc, char* const* argv);
