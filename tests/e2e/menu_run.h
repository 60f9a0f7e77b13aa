#pragma once
#include <string>
#include <vector>

#include "picture.h"
#include "pty_terminal.h"

// The built program and its arguments.
std::vector<std::string> pickmenu_command(const std::vector<std::string>& args);
Launch pickmenu_launch(const std::vector<std::string>& args);

// Fills the emulator's screen as an earlier program would, then starts the menu.
void start_over_prefilled_screen(PtyTerminal& terminal, const std::vector<std::string>& args);

// The terminal is in the menu's input mode and the cursor is parked.
bool menu_waiting(const PtyTerminal& terminal);

// Waits until the menu waits for keys with this picture on the screen.
bool menu_shows(PtyTerminal& terminal, const Picture& picture,
                const Background& background = prefilled_cell, int timeout_ms = 3000);

// How the terminal was not left as the program found it (at its end, or
// now while it is stopped): termios, pen, cursor at the top-left corner
// and visible. Empty when all is right.
std::string restore_failures(const PtyTerminal& terminal);
