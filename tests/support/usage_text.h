#pragma once
#include <fstream>
#include <sstream>
#include <string>

// The usage text of a wrong call, kept once in tests/data/usage.txt, with each
// line ended as `line_end` (the DOS and Windows programs write CR LF).
inline std::string usage_text(const std::string& line_end = "\n")
{
    std::ifstream file(PICKMENU_USAGE_FILE, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string ended;
    for (char c : text.str())
        ended += c == '\n' ? line_end : std::string(1, c);
    return ended;
}
