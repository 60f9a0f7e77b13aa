/* A .COM file: one segment, loaded at offset 100h behind the program
   segment prefix, stored as a flat image. */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)

program_segment_prefix = 0;

SECTIONS
{
    . = 0x100;
    .text : { *(.text.start) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    .bss : {
        __bss_start = .;
        *(.bss .bss.*) *(COMMON)
        __bss_end = .;
    }
    /* What the start-up checks its memory block against: the image, its
       uninitialised data and a stack for the program (its deepest calls take
       about 250 bytes) and for the BIOS, DOS and interrupts that run on it. */
    stack_size = 1024;
    paragraphs_needed = (__bss_end + stack_size + 15) / 16;
    /* Nothing runs static constructors. */
    .init_array : { *(.init_array .init_array.* .ctors .ctors.*) }
    ASSERT(SIZEOF(.init_array) == 0, "static constructors are not supported")
    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
