/*
 * Splits a line with getline and trims spaces, but not tabs, from each piece.
 */
#include "tests/support/table_fields.h"

#include <sstream>

std::vector<std::string> table_fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream columns(line);
    // A closing '|' adds no empty field: "a||b|" gives "a", "", "b", and an empty line gives none.
    for (std::string field; std::getline(columns, field, '|');) {
        size_t from = field.find_first_not_of(' ');
        size_t to = field.find_last_not_of(' ');
        fields.push_back(from == std::string::npos ? "" : field.substr(from, to - from + 1));
    }
    return fields;
}
