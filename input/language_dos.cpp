#include "input/language.h"

#include "input/environment.h"

// SET LANG=DE, as FreeDOS's programs read it.
const char* user_locale()
{
    return environment_value("LANG");
}
