#include <cstddef>

// gcc may call these for copies and clears of records even in a
// freestanding build; with no C library the program brings its own.
// Written as string instructions, so that the optimiser cannot turn a
// loop here back into a call of the function itself.
extern "C" void* memcpy(void* destination, const void* source, size_t count)
{
    void* to = destination;
    asm volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(count) : : "memory");
    return destination;
}

extern "C" void* memset(void* destination, int value, size_t count)
{
    void* to = destination;
    asm volatile("rep stosb" : "+D"(to), "+c"(count) : "a"(value) : "memory");
    return destination;
}
