#pragma once
#include <string>
#include <vector>

// A line of the tables in tests/data split at '|', each field without the
// blanks around it.
std::vector<std::string> table_fields(const std::string& line);
