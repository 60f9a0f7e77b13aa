/*
 * Replaces the line mode's terminal with two settable answers and a buffer that collects the
 * output, counting each write.
 */
#include "tests/unit/fake_lines.h"

#include "screen/lines.h"

namespace {

bool wanted = false;
bool reader = false;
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
    // Words share the buffer and the counter, so a test sees them in order with the lines.
    write_lines(words, length);
}

namespace fake_lines {

void reset(bool lines)
{
    wanted = lines;
    reader = false;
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

int writes()
{
    return calls;
}

}  // namespace fake_lines
