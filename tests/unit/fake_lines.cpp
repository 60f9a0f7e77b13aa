#include "tests/unit/fake_lines.h"

#include "screen/cp437.h"
#include "screen/lines.h"
#include "screen/utf8.h"

namespace {

bool wanted = false;
bool reader = false;
bool cp437_only = false;
std::string output;
int calls = 0;

}  // namespace

bool lines_needed()
{
    return wanted;
}

bool screen_reader_running()
{
    return reader;
}

void write_lines(const char* bytes, size_t length)
{
    output.append(bytes, length);
    ++calls;
}

void write_words(const char* words, size_t length)
{
    write_lines(words, length);
}

bool words_shown(const char* words)
{
    for (auto at = reinterpret_cast<const unsigned char*>(words); cp437_only && *at != 0;) {
        uint32_t code_point = 0;
        int length = decode_utf8(at, code_point);
        if (length == 0 || unicode_to_cp437(code_point) < 0)
            return false;
        at += length;
    }
    return true;
}

namespace fake_lines {

void reset(bool lines)
{
    wanted = lines;
    reader = false;
    cp437_only = false;
    output.clear();
    calls = 0;
}

std::string written()
{
    return output;
}

void set_screen_reader(bool running)
{
    reader = running;
}

void show_only_cp437(bool only)
{
    cp437_only = only;
}

int writes()
{
    return calls;
}

}  // namespace fake_lines
