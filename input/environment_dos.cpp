#include "input/environment.h"

#include "dos/process_dos.h"

// Copied out of the block that DOS hands the program; no value of ours is
// longer.
const char* environment_value(const char* name)
{
    static char value[64];
    return dos_environment_value(name, value, sizeof value) ? value : nullptr;
}
