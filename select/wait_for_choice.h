#pragma once
#include "cli/popup_layout.h"

// The menu gives up this long after it appeared, whichever way it shows.
constexpr clock_seconds time_out = 300;

// Runs the menu until a key or the time-out decides; returns the status.
// texts are the title and the options, as drawn.
int wait_for_choice(PopupLayout& popup, char* const* texts);
