/*
 * Holds the call and the expected screen of one three-option menu, shared by several tests.
 */
#include "tests/e2e/typical_menu.h"

std::vector<std::string> typical_menu_args()
{
    return {"12", "40", "1", "14", "Pick one", "Alpha", "Beta", "Gamma"};
}

// The options are on rows 12 to 14, so option 2 puts the bar on row 11 + 2 = 13.
Picture typical_menu(int bar_option)
{
    // clang-format off
    return picture_at(9, 34, 0x1E,
                      {U"╔══════════╗~",
                       U"║ Pick one ║▒",
                       U"║ ───«»─── ║▒",
                       U"║   Alpha  ║▒",
                       U"║   Beta   ║▒",
                       U"║   Gamma  ║▒",
                       U"╚══════════╝▒",
                       U"~▒▒▒▒▒▒▒▒▒▒▒▒"})
        .with_bar(11 + bar_option, 35, 10);
    // clang-format on
}
