/*
 * Answers environment lookups from a map the tests fill, so the process's own variables play no
 * part.
 */
#include "tests/unit/fake_environment.h"

#include <map>

#include "input/environment.h"

namespace {

std::map<std::string, std::string> variables;

}  // namespace

const char* environment_value(const char* name)
{
    // The pointer returned lasts until that variable is changed or cleared.
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
}

namespace fake_environment {

void clear()
{
    variables.clear();
}

void set(const std::string& name, const std::string& value)
{
    variables[name] = value;
}

}  // namespace fake_environment
