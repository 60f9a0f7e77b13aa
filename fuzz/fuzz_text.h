#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The input up to its first NUL, as a text in a heap block of exactly
// strlen + 1 bytes: a read past the NUL is an address-sanitizer finding.
inline std::unique_ptr<char[]> fuzz_text(const uint8_t* data, size_t size)
{
    const void* nul = memchr(data, 0, size);
    size_t length = nul ? static_cast<const uint8_t*>(nul) - data : size;
    std::unique_ptr<char[]> text(new char[length + 1]);
    memcpy(text.get(), data, length);
    text[length] = '\0';
    return text;
}

// A broken property ends the run; libFuzzer keeps the input that did it.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition);                \
            abort();                                                                               \
        }                                                                                          \
    } while (0)
