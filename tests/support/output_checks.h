#pragma once
#include <string>

// What a terminal output shows: sanity checks over the bytes sent.
std::string first_position_outside(const std::string& output, int rows, int cols);
bool colours_reset_at_end(const std::string& output);
std::string first_stray_byte(const std::string& output);  // raw controls, broken UTF-8
