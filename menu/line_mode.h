#pragma once
#include "popup/popup_layout.h"

// The menu as plain lines and a typed answer, for screen readers, braille
// displays and terminals that cannot place the cursor: the title, the
// options numbered from 1 and a prompt, written at the terminal's cursor
// through write_lines (screen/lines.h), with nothing drawn.

// Runs the menu as lines until an answer or the time-out; returns the
// status as the box would. Enter on an empty answer takes option
// `selected`. texts are the title and the options.
int answer_by_lines(PopupLayout& popup, char* const* texts);
