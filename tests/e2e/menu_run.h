#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/picture.h"
#include "tests/support/given_back.h"
#include "tests/support/pty_terminal.h"

// The built program over the pty harness, on a terminal or without one.
// Every wait is bounded; a program still running at the end is killed.

// The built program and its arguments.
std::vector<std::string> pickmenu_command(const std::vector<std::string>& args);
Launch pickmenu_launch(const std::vector<std::string>& args, Input input = Input::terminal);

// Why libfaketime cannot be preloaded into the program here (Debian package
// libfaketime; a sanitized program refuses it); empty where it can.
std::string faketime_missing();
// Runs the dynamically linked twin instead, which libfaketime can be
// preloaded into, with these settings for its clock (FAKETIME=+0 x100...).
void preload_faketime(Launch& launch, const std::vector<std::string>& settings);

// Without a terminal, given ten seconds.
DetachedRun run_detached(const std::vector<std::string>& args, const std::string& keys,
                         bool close_input_after_keys, Output output = Output::pipe);

// Fills the emulator's screen as an earlier program would, then starts the menu.
void start_over_prefilled_screen(PtyTerminal& terminal, const std::vector<std::string>& args);

// The terminal is in the menu's input mode and the cursor waits on the bar:
// on a cell in the colours of the box's left border swapped.
bool menu_waiting(const PtyTerminal& terminal);

// Waits until the menu waits for keys with this picture on the screen and
// the cursor on the first character of the bar's text.
bool menu_shows(PtyTerminal& terminal, const Picture& picture,
                const Background& background = prefilled_cell, int timeout_ms = 3000);

// Whether `text` comes in the output after byte `from`.
bool read_until(PtyTerminal& terminal, size_t from, const std::string& text, int ms = 5000);
void read_for(PtyTerminal& terminal, int ms);
void settle(PtyTerminal& terminal);  // reads until the program sends nothing for a while

extern const std::string box_corner;  // the top-left corner as the terminal gets it

// Types the keys and waits for the end: exit `code`, the terminal given back.
testing::AssertionResult ends_with(PtyTerminal& terminal, const std::string& keys, int code,
                                   int ms = 10000);
