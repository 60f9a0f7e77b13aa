/*
 * Looks up the "Typical" worked picture, for its command line and its box.
 */
#include "tests/e2e/typical_menu.h"

#include "tests/support/pictures.h"

std::vector<std::string> typical_menu_args()
{
    return worked_picture("Typical").arguments;
}

Picture typical_menu(int bar_option)
{
    Picture box = worked_picture_shown("Typical");
    // Option 1 keeps box.bar_row; option 3 lands two rows below.
    return box.with_bar(box.bar_row + bar_option - 1, box.bar_left, box.bar_width);
}
