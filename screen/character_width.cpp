/*
 * Answers questions about a character's width by binary search in tables of code point ranges,
 * after quick answers for low code points.
 */
#include "screen/character_width.h"

namespace {

struct CodePointRange {
    uint32_t first;
    uint32_t last;
};

#include "screen/width_table.inc"

template <int count>
bool in(const CodePointRange (&ranges)[count], uint32_t code_point)
{
    // The ranges must ascend without overlapping, since each step drops the half that cannot hold
    // the code point.
    int low = 0, high = count - 1;
    while (low <= high) {
        int middle = (low + high) >> 1;
        if (code_point < ranges[middle].first)
            high = middle - 1;
        else if (code_point > ranges[middle].last)
            low = middle + 1;
        else
            return true;
    }
    return false;
}

}  // namespace

int character_width(uint32_t code_point)
{
    if (code_point < 0x300)
        return 1;  // Latin and the controls' stand-ins: no lookup
    // Asked before double_width, so a code point in both tables takes no cell.
    if (in(zero_width, code_point))
        return 0;
    return in(double_width, code_point) ? 2 : 1;
}

bool width_disputed(uint32_t code_point)
{
    return code_point >= 0x900 && in(disputed_width, code_point);
}

bool width_ambiguous(uint32_t code_point)
{
    return code_point >= 0xA1 && in(ambiguous_width, code_point);
}
