#pragma once
#include "input/script_settings.h"
#include "popup/popup_layout.h"

// Runs the menu until a key, the time-out or the keys' end decides; returns
// the status (-1 Escape, 0 time-out or the keys' end, 1..10 the choice).
// texts are the title and the options, as drawn.
int wait_for_choice(const PopupLayout& popup, const ScriptSettings& settings, char* const* texts);
