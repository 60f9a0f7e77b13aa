#pragma once
#include <string>

// The environment as the program's adapter shows it to the core; empty
// after clear(), as with no variable of ours set.
namespace fake_environment {

void clear();
void set(const std::string& name, const std::string& value);

}  // namespace fake_environment
