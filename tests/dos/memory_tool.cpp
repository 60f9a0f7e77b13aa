// MEMORY LEAVE n: arranges the memory so that the next program DOS starts
//                gets a block of exactly n paragraphs with a block in use
//                right behind it, and stays resident; nothing undoes it. The
//                next program's environment goes into a smaller free block
//                below, which DOS's first fit chooses for it.
// MEMORY CHECK:  walks the chain of memory control blocks from the first.
// Exit code 1 on a wrong call, a request DOS turns down or a broken chain.
#include <cstdint>

#include "cli/arguments_dos.h"
#include "dos/process_dos.h"
#include "popup/text_to_number.h"
#include "tests/dos/same_text.h"

namespace {

constexpr int own_paragraphs = 0x1000;  // all 64 KB: the stack is at its top
constexpr int environment_hole = 64;
// Bigger than the fragments low in memory, where first fit would put it.
constexpr int spacer_paragraphs = 16;

// DOS function 48h: the segment of a new block, or 0.
uint16_t allocate(int paragraphs)
{
    int ax = 0x4800;
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed), "+b"(paragraphs) : : "memory");
    return failed ? 0 : static_cast<uint16_t>(ax);
}

// The size of the largest free block, as DOS tells it when a request is too big.
int largest_free_block()
{
    int ax = 0x4800;
    int bx = 0xFFFF;
    asm volatile("int $0x21" : "+a"(ax), "+b"(bx) : : "cc", "memory");
    return bx & 0xFFFF;
}

// DOS functions 49h (free) and 4Ah (resize) on the block at `segment`.
bool block_call(int ax, uint16_t segment, int paragraphs = 0)
{
    bool failed = false;
    asm volatile("pushw %%es\n\t"
                 "movw %w3, %%es\n\t"
                 "int $0x21\n\t"
                 "popw %%es"
                 : "+a"(ax), "=@ccc"(failed), "+b"(paragraphs)
                 : "r"(segment)
                 : "memory");
    return !failed;
}

// Every block's control block, one paragraph before it, is marked 'M', and
// the last one 'Z'.
bool chain_intact()
{
    uint16_t segment = 0;
    int ax = 0x5200;
    asm volatile("int $0x21\n\t"
                 "movw %%es:-2(%%bx), %%bx\n\t"
                 "pushw %%ds\n\t"
                 "popw %%es"
                 : "+a"(ax), "=b"(segment)
                 :
                 : "cc", "memory");
    for (int blocks = 0; blocks < 1000; ++blocks) {
        uint8_t type = 0;
        uint16_t size = 0;
        asm volatile("movw %w2, %%fs\n\t"
                     "movb %%fs:0, %0\n\t"
                     "movw %%fs:3, %1"
                     : "=q"(type), "=r"(size)
                     : "r"(segment));
        if (type == 'Z')
            return true;
        if (type != 'M')
            return false;
        segment = static_cast<uint16_t>(segment + size + 1);
    }
    return false;
}

uint16_t own_segment()
{
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

}  // namespace

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("MEMORY", argc);
    if (argc == 2 && same_text(argv[1], "CHECK"))
        dos_exit(chain_intact() ? 0 : 1);
    if (argc != 3 || !same_text(argv[1], "LEAVE"))
        dos_exit(1);
    int paragraphs = text_to_number(argv[2]);
    if (!block_call(0x4A00, own_segment(), own_paragraphs))
        dos_exit(1);
    uint16_t environment = allocate(environment_hole);
    uint16_t spacer = allocate(spacer_paragraphs);
    uint16_t program = allocate(paragraphs);
    if (environment == 0 || spacer == 0 || program == 0)
        dos_exit(1);
    // Everything else in use, so that no other block is free.
    for (int size = largest_free_block(); size > 0; size = largest_free_block())
        if (allocate(size) == 0)
            dos_exit(1);
    if (!block_call(0x4900, environment) || !block_call(0x4900, program))
        dos_exit(1);
    asm volatile("int $0x21" : : "a"(0x3100), "d"(own_paragraphs));
    __builtin_unreachable();
}
