#pragma once
#include <string>
#include <vector>

#include "tests/e2e/picture.h"

// Row 12, column 40, colours 1 and 14, "Pick one" over Alpha, Beta, Gamma.
std::vector<std::string> typical_menu_args();

// Its box with the bar on option 1, 2 or 3.
Picture typical_menu(int bar_option);
