// MOUSE SHOW row col: the mouse driver's pointer reset, put on that cell of
//                     the text screen and shown.
// MOUSE HIDE:         the pointer hidden; the driver puts back the cell it
//                     saved when it last drew the pointer.
// MOUSE OFF:          the mouse interrupt vector cleared, as where no driver
//                     is loaded; it cannot be undone.
// MOUSE PRESS row col: a driver of its own stays resident in place of the
//                     one there, with a wheel (function 11h): half a second
//                     on, it reports one press of the left button on that
//                     cell (function 5), once; every other call it takes and
//                     leaves as it is.
// MOUSE WHEEL steps:  the same driver, reporting no press but that many
//                     steps of the wheel (function 3), downward counted up.
// Exit code 1 on a wrong call.
#include <cstdint>

#include "cli/arguments_dos.h"
#include "dos/process_dos.h"
#include "popup/text_to_number.h"
#include "tests/dos/same_text.h"

// The resident driver: its code and the press it is to report, which the
// tool fills in before it stays.
asm(R"(
	.code16
	.section .text.fake_mouse, "ax"
	.globl fake_mouse, fake_press_x, fake_press_y, fake_press_tick, fake_reported, fake_wheel
fake_mouse:
	cmpw $0x11, %ax
	jne 3f
	movw $0x574D, %ax
	movw $1, %cx
	iret
3:	cmpw $3, %ax
	jne 4f
	xorw %bx, %bx
	call fake_due
	jc 2f
	movb %cs:fake_wheel, %bh
	movb $0, %cs:fake_wheel
	iret
4:	cmpw $5, %ax
	jne 2f
	testw %bx, %bx
	jne 2f
	xorw %ax, %ax
	call fake_due
	jc 2f
	cmpb $0, %cs:fake_reported
	jne 2f
	movb $1, %cs:fake_reported
	movw %cs:fake_press_x, %cx
	movw %cs:fake_press_y, %dx
	movw $1, %bx
2:	iret
# Carry set while the half second has not passed since the tool ran.
fake_due:
	pushw %ax
	pushw %ds
	movw $0x40, %ax
	movw %ax, %ds
	movw 0x6C, %ax
	popw %ds
	subw %cs:fake_press_tick, %ax
	cmpw $9, %ax
	popw %ax
	ret
fake_press_x: .word 0
fake_press_y: .word 0
fake_press_tick: .word 0
fake_reported: .byte 1
fake_wheel: .byte 0
	.text
)");

extern "C" {
extern volatile uint16_t fake_press_x, fake_press_y, fake_press_tick;
extern volatile uint8_t fake_reported, fake_wheel;
void fake_mouse();
}

namespace {

// In place of the driver for good: the program keeps its memory.
[[noreturn]] void stay_resident()
{
    uint16_t ticks;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:0x6C, %0" : "=r"(ticks) : "r"(0x40) : "memory");
    fake_press_tick = ticks;
    asm volatile("int $0x21"
                 :
                 : "a"(0x2533), "d"(reinterpret_cast<uintptr_t>(&fake_mouse))
                 : "cc", "memory");
    asm volatile("movw $paragraphs_needed, %%dx\n\tint $0x21" : : "a"(0x3100) : "dx");
    __builtin_unreachable();
}

void mouse(int function, int cx = 0, int dx = 0)
{
    asm volatile("int $0x33" : "+a"(function), "+c"(cx), "+d"(dx) : : "bx", "cc", "memory");
}

}  // namespace

extern "C" [[noreturn]] void dos_main()
{
    int argc = 0;
    char* const* argv = dos_arguments("MOUSE", argc);
    if (argc == 4 && same_text(argv[1], "SHOW")) {
        // In the text modes the driver counts 8 positions to a cell.
        mouse(0);
        mouse(4, text_to_number(argv[3]) * 8, text_to_number(argv[2]) * 8);
        mouse(1);
        dos_exit(0);
    }
    if (argc == 2 && same_text(argv[1], "HIDE")) {
        mouse(2);
        dos_exit(0);
    }
    if (argc == 4 && same_text(argv[1], "PRESS")) {
        fake_press_x = static_cast<uint16_t>(text_to_number(argv[3]) * 8);
        fake_press_y = static_cast<uint16_t>(text_to_number(argv[2]) * 8);
        fake_reported = 0;
        stay_resident();
    }
    if (argc == 3 && same_text(argv[1], "WHEEL")) {
        fake_wheel = static_cast<uint8_t>(text_to_number(argv[2]));
        stay_resident();
    }
    if (argc == 2 && same_text(argv[1], "OFF")) {
        asm volatile("movw %w0, %%fs\n\tmovl %0, %%fs:0xCC" : : "r"(0) : "memory");
        dos_exit(0);
    }
    dos_exit(1);
}
