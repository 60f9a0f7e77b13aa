/*
 * Looks at the first character only, so "0" also asks.
 */
#include "screen/no_color.h"

bool no_color_asked(const char* value)
{
    return value != nullptr && *value != '\0';
}
