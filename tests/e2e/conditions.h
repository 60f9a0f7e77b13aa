#pragma once
#include <string>
#include <vector>

#include "tests/support/pty_terminal.h"

// The conditions that once kept the program from giving the terminal back,
// for the tests of the ways out and of stopping.

// Starts the menu and reads until it waits with nothing more to send.
void start_menu(PtyTerminal& terminal, const std::vector<std::string>& args);

// The typical menu's box is then wholly below the screen.
void shrink_until_nothing_shows(PtyTerminal& terminal);

// Ten long options on a wide terminal: every repaint is a few kilobytes.
std::vector<std::string> wide_menu();

// Repaints pile up on a terminal that takes no more output.
void stall_the_output(PtyTerminal& terminal);
