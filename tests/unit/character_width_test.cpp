#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/character_width.h"

// The width table against the C library's wcwidth in a UTF-8 locale, over
// every code point a text can hold but the controls. Each difference must
// have one of the reasons below; the Unicode data tells which applies.

namespace {

const char* const ucd = "/usr/share/unicode/";

// Code points listed in a data file, by the value of its second field.
std::vector<bool> listed(const std::string& file, const std::string& value)
{
    std::vector<bool> in(0x110000, false);
    std::ifstream data(ucd + file);
    for (std::string line; std::getline(data, line);) {
        line = line.substr(0, line.find('#'));
        size_t semicolon = line.find(';');
        if (semicolon == std::string::npos)
            continue;
        std::string range = line.substr(0, semicolon), field = line.substr(semicolon + 1);
        field.erase(0, field.find_first_not_of(' '));
        field.erase(field.find_last_not_of(' ') + 1);
        if (field != value)
            continue;
        size_t dots = range.find("..");
        unsigned long first = std::stoul(range.substr(0, dots), nullptr, 16);
        unsigned long last =
            dots == std::string::npos ? first : std::stoul(range.substr(dots + 2), nullptr, 16);
        for (unsigned long cp = first; cp <= last; ++cp)
            in[cp] = true;
    }
    return in;
}

std::vector<bool> assigned()
{
    std::vector<bool> in(0x110000, false);
    std::ifstream data(std::string(ucd) + "UnicodeData.txt");
    unsigned long first = 0;
    for (std::string line; std::getline(data, line);) {
        unsigned long cp = std::stoul(line.substr(0, line.find(';')), nullptr, 16);
        bool range_end = line.find(", Last>") != std::string::npos;
        for (unsigned long c = range_end ? first : cp; c <= cp; ++c)
            in[c] = true;
        first = cp;
    }
    return in;
}

bool control(uint32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

TEST(CharacterWidth, DiffersFromWcwidthOnlyForTheListedReasons)
{
    if (!setlocale(LC_CTYPE, "C.UTF-8"))
        GTEST_SKIP() << "no C.UTF-8 locale";
    if (!std::ifstream(std::string(ucd) + "UnicodeData.txt"))
        GTEST_SKIP() << "no Unicode data (unicode-data)";
    std::vector<bool> known = assigned();
    std::vector<bool> new_in_15 = listed("DerivedAge.txt", "15.0");

    long unassigned = 0, newer = 0;
    std::ostringstream unexplained;
    for (uint32_t cp = 0; cp < 0x110000; ++cp) {
        if (control(cp) || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0x2028 || cp == 0x2029)
            continue;  // never measured: shown as a stand-in of one cell
        int ours = character_width(cp), theirs = wcwidth(static_cast<wchar_t>(cp));
        if (ours == theirs)
            continue;
        if (!known[cp]) {
            // Not assigned: the C library finds nothing to print, the
            // terminal shows a stand-in, in two cells where Unicode
            // reserves the code point for wide ideographs.
            ++unassigned;
        } else if (new_in_15[cp] && theirs == -1) {
            ++newer;  // the C library's Unicode is older than 15.0
        } else {
            unexplained << std::hex << "U+" << cp << ": ours " << ours << ", wcwidth " << theirs
                        << "\n";
        }
    }
    EXPECT_EQ(unexplained.str(), "");
    RecordProperty("unassigned", static_cast<int>(unassigned));
    RecordProperty("new_in_15", static_cast<int>(newer));
}

TEST(CharacterWidth, ScriptsTheMenusShow)
{
    struct Case {
        uint32_t cp;
        int width;
    } cases[] = {
        {'A', 1},    {0xE9, 1},   {0x0416, 1}, {0x03A9, 1},  {0x05D0, 1},  {0x0627, 1},
        {0x65E5, 2}, {0x3042, 2}, {0xAC00, 2}, {0xFF21, 2},  {0x1F600, 2}, {0x0301, 0},
        {0xFE0F, 0}, {0x200D, 0}, {0x00AD, 1}, {0x1160, 0},  {0x0600, 1},  {0x1F1E6, 1},
        {0x2554, 1}, {0x2592, 1}, {0x263A, 1}, {0x20000, 2}, {0xE000, 1},  {0x10FFFF, 1},
        {0x3247, 2}, {0x3248, 2}, {0x324F, 2}, {0x3250, 2},  {0x4DBF, 2},  {0x4DC0, 2},
        {0x4DFF, 2}, {0x4E00, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(character_width(c.cp), c.width) << std::hex << c.cp;
}

}  // namespace
