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
// MOUSE COUNTING hides [OLD]: the same driver, reporting nothing, its
//                     show/hide count at -hides; OLD: without function 2Ah,
//                     which answers the count.
// MOUSE COUNT:        the exit code is -(the count of that driver).
// MOUSE SEEN:         the exit code is -(the count when the buttons were
//                     last asked for, function 5), 127 if they never were.
// These drivers count as a driver does: a hide (function 2) down from 0,
// a show (function 1) up to 0 and no further; the pointer shows at 0.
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
	.globl fake_count, fake_answers_count
fake_mouse:
	cmpw $1, %ax
	jne 5f
	cmpb $0, %cs:fake_count
	je 2f
	incb %cs:fake_count
	iret
5:	cmpw $2, %ax
	jne 6f
	decb %cs:fake_count
	iret
6:	cmpw $0x2A, %ax
	jne 7f
	cmpb $0, %cs:fake_answers_count
	je 2f
	movb %cs:fake_count, %al
	cbw
	iret
7:	cmpw $0x5043, %ax
	jne 8f
	movb %cs:fake_count, %bl
	movb %cs:fake_seen, %cl
	iret
8:	cmpw $0x11, %ax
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
	pushw %ax
	movb %cs:fake_count, %al
	movb %al, %cs:fake_seen
	popw %ax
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
fake_count: .byte -1
fake_seen: .byte 0x81
fake_answers_count: .byte 1
	.text
)");

extern "C" {
extern volatile uint16_t fake_press_x, fake_press_y, fake_press_tick;
extern volatile uint8_t fake_reported, fake_wheel, fake_answers_count;
extern volatile int8_t fake_count;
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

// The fake driver's count, or the one it saw at the last function 5.
[[noreturn]] void exit_with_count(bool seen)
{
    int ax = 0x5043;
    int bx = 0;
    int cx = 0;
    asm volatile("int $0x33" : "+a"(ax), "+b"(bx), "+c"(cx) : : "dx", "cc", "memory");
    dos_exit(-static_cast<int8_t>(seen ? cx : bx));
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
    if ((argc == 3 || argc == 4) && same_text(argv[1], "COUNTING")) {
        fake_count = static_cast<int8_t>(-text_to_number(argv[2]));
        fake_answers_count = argc == 3;
        stay_resident();
    }
    if (argc == 2 && same_text(argv[1], "COUNT"))
        exit_with_count(false);
    if (argc == 2 && same_text(argv[1], "SEEN"))
        exit_with_count(true);
    if (argc == 2 && same_text(argv[1], "OFF")) {
        asm volatile("movw %w0, %%fs\n\tmovl %0, %%fs:0xCC" : : "r"(0) : "memory");
        dos_exit(0);
    }
    dos_exit(1);
}
