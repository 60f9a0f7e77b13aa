#pragma once
#include <cstddef>

// For the core, which the DOS build links without a C library.
inline std::size_t text_length(const char* text)
{
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}
