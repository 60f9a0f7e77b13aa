#pragma once
#include "input/script_settings.h"
#include "popup/popup_layout.h"

// Five fixed arguments and 2 to 10 options, after the program name.
bool argument_count_valid(int argc);

// The whole program over the platform adapters: returns the exit status
// (-2 wrong call, -1 Escape, 0 time-out or the keys' end, 1..10 the choice).
int pickmenu_main(int argc, char* const* argv);

// The box's size and place as the call and the script's settings make them,
// and those settings; false where the menu is to be answered as lines.
bool place_box(PopupLayout& box, ScriptSettings& settings, int argc, char* const* argv);
