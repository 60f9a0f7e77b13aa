#pragma once

// Platform adapter: the value of an environment variable, or nullptr where
// it is not set.
const char* environment_value(const char* name);
