#pragma once
#include <type_traits>

#include "input/clock.h"
#include "popup/popup_layout.h"

static_assert(std::is_same_v<decltype(PopupLayout::deadline), clock_seconds>,
              "the popup keeps the deadline as a clock reading");

// Runs the menu until a key, the time-out or the keys' end decides; returns
// the status (-1 Escape, 0 time-out or the keys' end, 1..10 the choice).
// texts are the title and the options, as drawn.
int wait_for_choice(PopupLayout& popup, char* const* texts);
