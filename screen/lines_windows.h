#pragma once

#include <windows.h>

// The lines go to the console's output `console`, as the box would.
void use_lines_console(HANDLE console);
// Ends the open line, if any, so that what comes next starts a line.
void release_lines();
