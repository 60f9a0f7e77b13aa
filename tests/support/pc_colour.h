#pragma once

// The PC's number for a terminal's indexed colour 0-15: ANSI orders red,
// green and blue as bits 0-2, the PC as bits 2-0; bit 3 is the bright half
// in both. The tests and tools read terminals through this table of their
// own, not the program's, so that what they read checks the program.
constexpr int pc_colour_of_ansi(int ansi)
{
    constexpr int pc_of_ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return (ansi & 8) | pc_of_ansi[ansi & 7];
}
