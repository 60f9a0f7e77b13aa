#include "menu/every_language.h"

// POSIX and Windows: every language, which a terminal in UTF-8 and the
// console show whole (another character set gets English, menu/words.cpp).
const Words* const catalogue = every_language;
const int catalogue_size = sizeof every_language / sizeof every_language[0];
