/*
 * Reads the shared table of key cases and translates key names, either into the PC's code or into
 * the bytes a terminal sends. key_cases() loads the table once per process. pc_key() looks a name
 * up in its table, then tries digit, letter, Alt-digit and function key, and pc_key_bytes() rests
 * on it. xterm_key_bytes() is a separate path that builds a modified key from the plain one. Names
 * that fit nothing throw.
 */
#include "tests/support/key_cases.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "input/scan_codes.h"
#include "tests/support/table_fields.h"

namespace {

std::vector<KeyCase> read_cases()
{
    std::ifstream file(PICKMENU_KEY_CASES_FILE);
    if (!file)
        throw std::runtime_error("cannot read " PICKMENU_KEY_CASES_FILE);
    std::vector<KeyCase> cases;
    std::string line;
    // Counts skipped lines too, so KeyCase::line and the error name the line as an editor shows
    // it.
    for (int number = 1; std::getline(file, line); ++number) {
        // The first test also catches an empty line, so line[0] exists in the second.
        if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#')
            continue;
        std::vector<std::string> fields = table_fields(line);
        if (fields.size() != 4)
            throw std::runtime_error("key_cases.txt line " + std::to_string(number));
        // std::stoi throws by itself if a field does not begin with a number.
        KeyCase c{number, std::stoi(fields[0]), {}, std::stoi(fields[2]), std::stoi(fields[3])};
        std::istringstream names(fields[1]);
        for (std::string name; names >> name;)
            c.keys.push_back(name);
        cases.push_back(c);
    }
    return cases;
}

uint16_t extended(int scan_code)
{
    return static_cast<uint16_t>(scan_code << 8);
}

// The scan codes of the letter keys, row by row.
int letter_scan_code(char letter)
{
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const int firsts[] = {0x10, 0x1E, 0x2C};
    // Folds capitals into small letters: 'J' becomes 'j', the seventh key of the row that starts
    // at 0x1E, so 0x24. A character that is no letter gives -1.
    char lower = static_cast<char>(letter | 0x20);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i] != '\0'; ++i)
            if (rows[r][i] == lower)
                return firsts[r] + i;
    return -1;
}

// F1 to F10 (F11 and F12 have codes of their own, without modifiers here).
int function_key_number(const std::string& name)
{
    if (name.size() < 2 || name[0] != 'F' ||
        name.find_first_not_of("0123456789", 1) != std::string::npos)
        return 0;
    // The number is not limited here: "F12" gives 12, and pc_key() accepts 1 to 10.
    return std::stoi(name.substr(1));
}

}  // namespace

std::string KeyCase::text() const
{
    std::string names;
    for (const std::string& key : keys)
        names += (names.empty() ? "" : " ") + key;
    return "key_cases.txt line " + std::to_string(line) + ": " + std::to_string(options) +
           " options, " + names;
}

const std::vector<KeyCase>& key_cases()
{
    // Initialised on the first call; if reading throws, the next call tries again.
    static const std::vector<KeyCase> cases = read_cases();
    return cases;
}

uint16_t pc_key(const std::string& name)
{
    struct Named {
        const char* name;
        uint16_t key;
    };
    static const Named named[] = {
        {"Enter", 0x1C0D},
        {"Escape", 0x011B},
        {"Tab", 0x0F09},
        {"Backspace", 0x0E08},
        {"Up", extended(scan::up)},
        {"Down", extended(scan::down)},
        {"Left", extended(scan::left)},
        {"Right", extended(scan::right)},
        {"Home", extended(scan::home)},
        {"End", extended(scan::end)},
        {"PgUp", extended(scan::page_up)},
        {"PgDn", extended(scan::page_down)},
        {"Insert", extended(scan::insert)},
        {"Delete", extended(scan::del)},
        {"F11", extended(scan::f11)},
        {"F12", extended(scan::f12)},
        // The enhanced keyboard's codes for modified cursor keys and digits.
        {"Ctrl-Up", extended(0x8D)},
        {"Ctrl-Down", extended(0x91)},
        {"Ctrl-PgUp", extended(0x84)},
        {"Ctrl-PgDn", extended(0x76)},
        {"Alt-Up", extended(0x98)},
        {"Alt-Down", extended(0xA0)},
        {"Alt-PgUp", extended(0x99)},
        {"Alt-PgDn", extended(0xA1)},
        {"Alt-0", extended(0x81)},
    };
    for (const Named& n : named)
        if (name == n.name)
            return n.key;
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // The digit row runs from 1 to 9 and then 0, starting at scan code 2: "4" gives 0x0534 and
        // "0" gives 0x0B30.
        int d = name[0] - '0';
        return static_cast<uint16_t>((d == 0 ? 0x0B : d + 1) << 8 | name[0]);
    }
    // The character keeps its case: "a" is 0x1E61 and "A" is 0x1E41.
    if (name.size() == 1 && letter_scan_code(name[0]) >= 0)
        return static_cast<uint16_t>(letter_scan_code(name[0]) << 8 | name[0]);
    // Alt-1 to Alt-9 are 0x78 to 0x80; Alt-0 follows at 0x81 in the table above.
    if (name.size() == 5 && name.compare(0, 4, "Alt-") == 0 && name[4] >= '1' && name[4] <= '9')
        return extended(0x78 + name[4] - '1');
    const struct {
        const char* prefix;
        int f1;
    } modifiers[] = {{"", scan::f1},
                     {"Shift-", scan::shift_f1},
                     {"Ctrl-", scan::ctrl_f1},
                     {"Alt-", scan::alt_f1}};
    // The empty prefix fits any name, but "Shift-F3" does not start with 'F', so it counts as 0
    // there and goes on to its own prefix, where it gives shift_f1 + 2.
    for (const auto& m : modifiers) {
        std::string prefix = m.prefix;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        int k = function_key_number(name.substr(prefix.size()));
        if (k >= 1 && k <= 10)
            return extended(m.f1 + k - 1);
    }
    throw std::invalid_argument("no PC key named " + name);
}

std::string pc_key_bytes(const std::string& name)
{
    uint16_t key = pc_key(name);
    char character = static_cast<char>(key & 0xFF);
    if (character != 0)
        return std::string(1, character);
    // The NUL needs the length constructor, since a string literal would end at it.
    return std::string(1, '\0') + static_cast<char>(key >> 8);
}

std::string xterm_key_bytes(const std::string& name)
{
    const struct {
        const char* name;
        const char* bytes;
    } keys[] = {
        {"Enter", "\r"},       {"Escape", "\x1b"},    {"Tab", "\t"},       {"Backspace", "\x7f"},
        {"Up", "\x1b[A"},      {"Down", "\x1b[B"},    {"Right", "\x1b[C"}, {"Left", "\x1b[D"},
        {"Home", "\x1b[H"},    {"End", "\x1b[F"},     {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"},
        {"Insert", "\x1b[2~"}, {"Delete", "\x1b[3~"}, {"F1", "\x1bOP"},    {"F2", "\x1bOQ"},
        {"F3", "\x1bOR"},      {"F4", "\x1bOS"},      {"F5", "\x1b[15~"},  {"F6", "\x1b[17~"},
        {"F7", "\x1b[18~"},    {"F8", "\x1b[19~"},    {"F9", "\x1b[20~"},  {"F10", "\x1b[21~"},
        {"F11", "\x1b[23~"},   {"F12", "\x1b[24~"},
    };
    const struct {
        const char* prefix;
        char parameter;
    } modifiers[] = {{"Shift-", '2'}, {"Alt-", '3'}, {"Ctrl-", '5'}};
    // The rest of the name is looked up by a nested call and the modifier is worked into the
    // result: "Ctrl-Up" turns ESC [ A into ESC [ 1 ; 5 A, and "Shift-F5" turns ESC [ 15 ~ into ESC
    // [ 15 ; 2 ~.
    for (const auto& m : modifiers) {
        std::string prefix = m.prefix;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string key = name.substr(prefix.size());
        if (key.size() == 1)
            return "\x1b" + key;  // Alt and a character: ESC first
        std::string plain = xterm_key_bytes(key);
        // ESC [ 1 ; m X for the keys that end in a letter, ESC [ n ; m ~ for the others.
        if (plain.back() == '~')
            return plain.substr(0, plain.size() - 1) + ';' + m.parameter + '~';
        return std::string("\x1b[1;") + m.parameter + plain.back();
    }
    for (const auto& k : keys)
        if (name == k.name)
            return k.bytes;
    if (name.size() == 1)
        return name;
    throw std::invalid_argument("no xterm key named " + name);
}
