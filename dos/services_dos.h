#pragma once
#include <cstddef>
#include <cstdint>

// The DOS and BIOS services that more than one DOS adapter uses. Every
// segment register but FS holds the program's own segment, so a pointer of
// the program is what DOS reads at DS:DX; FS reaches memory outside it.

// Placed at address 0 by the linker script.
extern "C" const uint8_t program_segment_prefix[256];

// A byte and a double word of memory outside the program's segment.
inline uint8_t far_byte(uint16_t segment, uint16_t offset)
{
    uint8_t byte;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%w2), %0"
                 : "=q"(byte)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return byte;
}

inline uint32_t far_double_word(uint16_t segment, uint16_t offset)
{
    uint32_t value;
    asm volatile("movw %w1, %%fs\n\tmovl %%fs:(%w2), %0"
                 : "=r"(value)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return value;
}

// 0 where nothing has set the vector: calling it would jump to address 0.
inline uint32_t interrupt_vector(int number)
{
    return far_double_word(0, static_cast<uint16_t>(number * 4));
}

// Function 40h, write to a handle; what DOS makes of it is not examined.
inline void dos_write(int handle, const char* bytes, size_t count)
{
    int ax = 0x4000;
    asm volatile("int $0x21" : "+a"(ax) : "b"(handle), "c"(count), "d"(bytes) : "cc", "memory");
}
