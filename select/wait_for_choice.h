#pragma once
#include "cli/popup_layout.h"

// Runs the menu until a key or the time-out decides; returns the status.
// texts are the title and the options, as drawn.
int wait_for_choice(PopupLayout& popup, char* const* texts);
