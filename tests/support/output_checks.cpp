/*
 * Scans raw terminal output for cursor addresses off the screen, a colour left set and stray
 * bytes. Each check walks the bytes by itself, without an emulator, and the two that return text
 * give the offending piece, or "" when they find none.
 */
#include "tests/support/output_checks.h"

#include <cctype>

std::string first_position_outside(const std::string& output, int rows, int cols)
{
    // Cursor addressing: ESC [ row ; col H and ESC [ col G, 1-based, empty meaning 1.
    for (size_t i = 0; (i = output.find("\033[", i)) != std::string::npos; i += 2) {
        size_t j = i + 2;
        // -1 stands for an empty parameter, which counts as 1: ESC [ ; 5 H gives row 1, column 5.
        int numbers[2] = {1, 1}, count = 0, value = -1;
        for (; j < output.size() &&
               (isdigit(static_cast<unsigned char>(output[j])) || output[j] == ';');
             ++j) {
            if (output[j] == ';') {
                if (count < 2)
                    numbers[count] = value < 0 ? 1 : value;
                ++count;
                value = -1;
            } else {
                value = (value < 0 ? 0 : value) * 10 + (output[j] - '0');
            }
        }
        // A sequence cut off by the end of the output is not judged.
        if (j >= output.size())
            break;
        if (count < 2)
            numbers[count] = value < 0 ? 1 : value;
        char final = output[j];
        bool outside = (final == 'H' && (numbers[0] > rows || numbers[1] > cols)) ||
                       (final == 'G' && numbers[0] > cols);
        if (outside)
            return output.substr(i, j + 1 - i);
    }
    return "";
}

bool colours_reset_at_end(const std::string& output)
{
    // The last colour change, if there was one, is the reset.
    size_t last = std::string::npos;
    for (size_t i = 0; (i = output.find("\033[", i)) != std::string::npos; ++i) {
        size_t j = output.find_first_not_of("0123456789;", i + 2);
        if (j != std::string::npos && output[j] == 'm')
            last = i;
    }
    // The reset is recognised in this spelling alone: ESC [ 0 m passes, ESC [ m does not.
    return last == std::string::npos || output.compare(last, 4, "\033[0m") == 0;
}

std::string first_stray_byte(const std::string& output)
{
    for (size_t i = 0; i < output.size();) {
        unsigned char b = static_cast<unsigned char>(output[i]);
        // A continuation byte where a glyph should begin has length 0 and counts as broken.
        size_t length = b < 0x80             ? 1
                        : (b & 0xE0) == 0xC0 ? 2
                        : (b & 0xF0) == 0xE0 ? 3
                        : (b & 0xF8) == 0xF0 ? 4
                                             : 0;
        // ESC and carriage return pass; a line feed, for instance, is stray.
        bool control = b < 0x20 && b != 0x1B && b != '\r';
        bool broken = length == 0 || i + length > output.size();
        for (size_t k = 1; !broken && k < length; ++k)
            broken = (static_cast<unsigned char>(output[i + k]) & 0xC0) != 0x80;
        if (control || broken || b == 0x7F)
            return "byte " + std::to_string(b) + " at " + std::to_string(i);
        i += length;
    }
    return "";
}
