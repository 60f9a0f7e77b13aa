#include "input/language.h"

#include "input/environment.h"

// The messages' locale, in the order POSIX gives the variables weight.
const char* user_locale()
{
    static const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = environment_value(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return nullptr;
}
