#pragma once
#include "cli/popup_layout.h"

// Runs the menu until a key or the time-out decides; returns the status.
int wait_for_choice(PopupLayout& popup);
