#include "input/environment.h"

#include <windows.h>

// The process environment itself, as cmd.exe's SET leaves it. Longer values
// than the buffer holds are not numbers or switches of ours: they read as unset.
const char* environment_value(const char* name)
{
    static char value[64];
    SetLastError(0);  // an empty value also reads as length 0
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
        return nullptr;
    if (length >= sizeof value)
        return nullptr;
    return value;
}
