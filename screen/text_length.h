#pragma once
#include <cstddef>

// The freestanding builds have no C library.
inline size_t text_length(const char* text)
{
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}
