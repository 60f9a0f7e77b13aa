#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pty_terminal.h"

// The built program in hostile surroundings, over the pty harness. Every
// wait is bounded; a program still running at the end is killed.

Launch program_launch(const std::vector<std::string>& args, Input input = Input::terminal);

// Without a terminal, given ten seconds.
DetachedRun run_detached(const std::vector<std::string>& args, const std::string& keys,
                         bool close_input_after_keys, Output output = Output::pipe);

// Whether `text` comes in the output after byte `from`.
bool read_until(PtyTerminal& terminal, size_t from, const std::string& text, int ms = 5000);
void read_for(PtyTerminal& terminal, int ms);
void settle(PtyTerminal& terminal);  // reads until the program sends nothing for a while

extern const std::string box_corner;  // the top-left corner as the terminal gets it

// The terminal as the program leaves it: modes back, colours reset, and
// nothing sent that is not a sequence or a printable glyph.
testing::AssertionResult left_usable(const PtyTerminal& terminal);

// Types the keys and waits for the end: exit `code`, the terminal left usable.
testing::AssertionResult ends_with(PtyTerminal& terminal, const std::string& keys, int code,
                                   int ms = 10000);

// A menu of three options centred on row 12, column 40.
std::vector<std::string> three_options();
