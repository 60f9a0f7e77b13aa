/*
 * Null is tested first, so an unset variable asks for nothing.
 */
#include "screen/no_colour.h"

bool no_colour_asked(const char* value)
{
    return value != nullptr && *value != '\0';
}
