#pragma once
#include "input/script_settings.h"
#include "popup/popup_layout.h"

// The menu as plain lines and a typed answer, for screen readers, braille
// displays and terminals that cannot place the cursor: the title, the
// options numbered from 1, a line of help and a short question last, in the
// user's language (menu/words.h), written at the terminal's cursor through
// screen/lines.h, with nothing drawn.

// Runs the menu as lines until an answer or the time-out; returns the
// status as the box would. Enter on an empty answer takes the default
// option. texts are the title and the options.
int answer_by_lines(const PopupLayout& popup, const ScriptSettings& settings, char* const* texts);
