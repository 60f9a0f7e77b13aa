#pragma once

// Whether the value of NO_COLOR asks for a screen without colours: set to
// anything but nothing, "0" and "false" included. One rule for the
// terminal and the console.
bool no_colour_asked(const char* value);
