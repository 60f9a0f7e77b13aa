/*
 * Returns getenv's own pointer, uncopied; a later setenv may invalidate it.
 */
#include "input/environment.h"

#include <cstdlib>

const char* environment_value(const char* name)
{
    return getenv(name);
}
