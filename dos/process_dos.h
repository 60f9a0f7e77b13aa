#pragma once

// The most bytes a command tail holds.
constexpr int dos_tail_capacity = 127;

// The command tail from the program segment prefix, as one text ending at
// a NUL (DOS ends it at CR or not at all). It lives in static storage.
const char* dos_command_tail();

// Ends the program; the calling batch file sees the low 8 bits of status.
[[noreturn]] void dos_exit(int status);
