#pragma once
#include <cstddef>
#include <cstdint>

// The DOS and BIOS services that more than one DOS adapter uses. Every
// segment register but FS holds the program's own segment, so a pointer of
// the program is what DOS reads at DS:DX; FS reaches memory outside it.

// Placed at address 0 by the linker script.
extern "C" const uint8_t program_segment_prefix[256];

// A byte, word or double word of memory outside the program's segment.
template <typename Value>
inline Value far_read(uint16_t segment, uint16_t offset)
{
    Value value;
    asm volatile("movw %w1, %%fs\n\tmov %%fs:(%w2), %0"
                 : "=q"(value)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return value;
}

// 0 where nothing has set the vector: calling it would jump to address 0.
inline uint32_t interrupt_vector(int number)
{
    return far_read<uint32_t>(0, static_cast<uint16_t>(number * 4));
}

// Function 40h, write to a handle; what DOS makes of it is not examined.
inline void dos_write(int handle, const char* bytes, size_t count)
{
    int ax = 0x4000;
    asm volatile("int $0x21" : "+a"(ax) : "b"(handle), "c"(count), "d"(bytes) : "cc", "memory");
}

// A call of the mouse driver on interrupt 33h, where interrupt_vector(0x33)
// says that one is loaded: the registers it answers in.
struct MouseCall {
    int ax, bx, cx, dx;
};

inline MouseCall mouse_call(int function, int bx = 0)
{
    MouseCall call{function, bx, 0, 0};
    asm volatile("int $0x33"
                 : "+a"(call.ax), "+b"(call.bx), "+c"(call.cx), "+d"(call.dx)
                 :
                 : "cc", "memory");
    return call;
}
