#include "screen/terminfo_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The places of the three capabilities in an entry's sections.
constexpr size_t generic_boolean = 6;
constexpr size_t hard_copy_boolean = 7;
constexpr size_t colours_number = 13;
constexpr size_t cursor_address_string = 10;
constexpr size_t enter_line_drawing_string = 25;    // smacs
constexpr size_t exit_line_drawing_string = 38;     // rmacs
constexpr size_t line_drawing_map_string = 146;     // acsc
constexpr size_t enable_line_drawing_string = 155;  // enacs

// An entry is a few KiB; anything larger is not one, and a cap keeps a
// stray huge file from being read at all.
constexpr size_t largest_entry = 32768;

int16_t short_at(const uint8_t* bytes)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
}

int32_t long_at(const uint8_t* bytes)
{
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | uint32_t{bytes[1]} << 8 |
                                uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
}

// The string capability `index`, or nullptr where absent or not ended
// within the table.
const char* string_at(const uint8_t* bytes, size_t strings, size_t strings_at, size_t table_at,
                      size_t table_size, size_t index)
{
    if (strings <= index)
        return nullptr;
    int16_t offset = short_at(bytes + strings_at + 2 * index);
    if (offset < 0 || static_cast<size_t>(offset) >= table_size ||
        memchr(bytes + table_at + offset, '\0', table_size - static_cast<size_t>(offset)) ==
            nullptr)
        return nullptr;
    return reinterpret_cast<const char*>(bytes + table_at + offset);
}

// Copies a control string without its delays; one too long for `to` is none.
template <size_t size>
void copy_control(const char* from, char (&to)[size])
{
    to[0] = '\0';
    if (from == nullptr)
        return;
    size_t used = 0;
    for (const char* c = from; *c != '\0'; ++c) {
        if (c[0] == '$' && c[1] == '<' && strchr(c, '>') != nullptr) {
            c = strchr(c, '>');
            continue;
        }
        if (used + 1 == size) {
            to[0] = '\0';
            return;
        }
        to[used++] = *c;
    }
    to[used] = '\0';
}

}  // namespace

bool draws_lines(const LineDrawing& line_drawing)
{
    return line_drawing.start[0] != '\0' && line_drawing.end[0] != '\0' &&
           (line_drawing.glyphs[uint8_t{'q'}] != 0 || line_drawing.glyphs[uint8_t{'x'}] != 0);
}

bool parse_terminfo(const uint8_t* bytes, size_t size, TerminfoFacts& facts)
{
    constexpr size_t header_size = 12;
    if (size < header_size)
        return false;
    size_t number_size;
    switch (short_at(bytes)) {
    case 0432: number_size = 2; break;
    case 01036: number_size = 4; break;
    default: return false;
    }
    int16_t counts[5];  // names' bytes, booleans, numbers, strings, string table's bytes
    for (int i = 0; i < 5; ++i) {
        counts[i] = short_at(bytes + 2 + 2 * i);
        if (counts[i] < 0)
            return false;
    }
    const size_t names = static_cast<size_t>(counts[0]);
    const size_t booleans = static_cast<size_t>(counts[1]);
    const size_t numbers = static_cast<size_t>(counts[2]);
    const size_t strings = static_cast<size_t>(counts[3]);
    const size_t table_size = static_cast<size_t>(counts[4]);

    // Each count is below 2^15, so no sum here can overflow.
    const size_t booleans_at = header_size + names;
    size_t numbers_at = booleans_at + booleans;
    numbers_at += numbers_at % 2;  // numbers start on an even byte
    const size_t strings_at = numbers_at + numbers * number_size;
    const size_t table_at = strings_at + strings * 2;
    if (table_at + table_size > size)
        return false;

    TerminfoFacts read;
    read.generic = booleans > generic_boolean && bytes[booleans_at + generic_boolean] == 1;
    read.hard_copy = booleans > hard_copy_boolean && bytes[booleans_at + hard_copy_boolean] == 1;
    if (numbers > colours_number) {
        const uint8_t* number = bytes + numbers_at + colours_number * number_size;
        int32_t colours = number_size == 2 ? short_at(number) : long_at(number);
        read.colours = colours < 0 ? -1 : colours;  // -2: cancelled
    }
    // Each present only where its text ends within the table.
    auto string = [&](size_t index) {
        return string_at(bytes, strings, strings_at, table_at, table_size, index);
    };
    read.addresses_cursor = string(cursor_address_string) != nullptr;
    copy_control(string(enter_line_drawing_string), read.line_drawing.start);
    copy_control(string(exit_line_drawing_string), read.line_drawing.end);
    copy_control(string(enable_line_drawing_string), read.line_drawing.enable);
    if (const char* map = string(line_drawing_map_string))
        for (; map[0] != '\0' && map[1] != '\0'; map += 2)
            if (static_cast<unsigned char>(map[0]) < 128)
                read.line_drawing.glyphs[static_cast<unsigned char>(map[0])] = map[1];
    facts = read;
    return true;
}

namespace {

// Reads the regular file at `path` whole, where it is small enough to be an
// entry. Opened without blocking, so that a FIFO or a device put there
// cannot hold the program up, and read only once known to be a file.
bool read_entry(const char* path, TerminfoFacts& facts)
{
    int file = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status;
    bool parsed = false;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
        static_cast<size_t>(status.st_size) <= largest_entry) {
        // Page-aligned, so that a small entry is read into one page.
        alignas(4096) static uint8_t bytes[largest_entry];
        size_t size = 0;
        for (;;) {
            ssize_t got = read(file, bytes + size, largest_entry - size);
            if (got > 0)
                size += static_cast<size_t>(got);
            else if (got == 0 || errno != EINTR)
                break;
            if (size == largest_entry)
                break;
        }
        parsed = parse_terminfo(bytes, size, facts);
    }
    close(file);
    return parsed;
}

// Looks for `name` in one directory, the first `length` bytes of
// `directory` followed by `then`, under both layouts: x/xterm, and 78/xterm
// where the file system ignores case (macOS's /usr/share/terminfo). The
// path is built on the stack, in a buffer too small to deepen it by a page
// or to take a page of its own elsewhere; a directory too long for it is
// passed over.
bool find_in(const char* directory, size_t length, const char* then, const char* name,
             TerminfoFacts& facts)
{
    if (length == 0)
        return false;
    char path[1024];
    static const char hex[] = "0123456789abcdef";
    const size_t then_length = strlen(then);
    const size_t name_length = strlen(name);
    // "DIRECTORY THEN/xx/NAME" and its ending NUL.
    if (length + then_length + name_length + 5 > sizeof path)
        return false;
    memcpy(path, directory, length);
    memcpy(path + length, then, then_length);
    char* leaf = path + length + then_length;
    const unsigned char first = static_cast<unsigned char>(name[0]);
    leaf[0] = '/';
    leaf[1] = name[0];
    leaf[2] = '/';
    memcpy(leaf + 3, name, name_length + 1);
    if (read_entry(path, facts))
        return true;
    leaf[1] = hex[first >> 4];
    leaf[2] = hex[first & 15];
    leaf[3] = '/';
    memcpy(leaf + 4, name, name_length + 1);
    return read_entry(path, facts);
}

bool find_in(const char* directory, const char* name, TerminfoFacts& facts)
{
    return directory != nullptr && find_in(directory, strlen(directory), "", name, facts);
}

}  // namespace

bool find_terminfo(const char* name, TerminfoFacts& facts)
{
    // A name that is empty or would climb out of the directory is none.
    if (name == nullptr || name[0] == '\0' || strchr(name, '/') != nullptr ||
        strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    if (find_in(getenv("TERMINFO"), name, facts))
        return true;
    if (const char* home = getenv("HOME"))
        if (find_in(home, strlen(home), "/.terminfo", name, facts))
            return true;
    if (const char* list = getenv("TERMINFO_DIRS")) {
        for (;;) {
            const char* end = strchr(list, ':');
            size_t length = end != nullptr ? static_cast<size_t>(end - list) : strlen(list);
            if (length == 0 ? find_in("/usr/share/terminfo", name, facts)
                            : find_in(list, length, "", name, facts))
                return true;
            if (end == nullptr)
                break;
            list = end + 1;
        }
    }
    static const char* const system_directories[] = {
        "/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/local/share/terminfo"};
    for (const char* directory : system_directories)
        if (find_in(directory, name, facts))
            return true;
    return false;
}
