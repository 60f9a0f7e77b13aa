#include "input/language.h"

#include <windows.h>

// The language of the user's Windows, as its name ("fr-FR", "zh-CN").
const char* user_locale()
{
    static char name[LOCALE_NAME_MAX_LENGTH];
    WCHAR wide[LOCALE_NAME_MAX_LENGTH];
    LCID language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(language, wide, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return nullptr;
    int i = 0;
    for (; wide[i] != 0 && wide[i] < 0x80; ++i)
        name[i] = char(wide[i]);
    name[i] = '\0';
    return name;
}
