#include "tests/unit/fake_lines.h"

#include "screen/lines.h"

namespace {

bool wanted = false;
std::string output;
int calls = 0;

}  // namespace

bool lines_needed()
{
    return wanted;
}

void write_lines(const char* bytes, size_t length)
{
    output.append(bytes, length);
    ++calls;
}

namespace fake_lines {

void reset(bool lines)
{
    wanted = lines;
    output.clear();
    calls = 0;
}

std::string written()
{
    return output;
}

int writes()
{
    return calls;
}

}  // namespace fake_lines
