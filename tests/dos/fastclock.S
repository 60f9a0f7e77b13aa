# FASTCLK: sets the BIOS clock to 23:58:00 and stays resident, adding 200
# ticks to the BIOS tick count at every timer interrupt, so that five
# minutes of DOS time pass in about 1.5 seconds. For the tests of the
# time-out; it is never removed.
# DOSBox lets the tick count run on past midnight and tells the hour as 24
# and more, with the date unchanged; a wait begun at 23:58 goes through that.
	.code16
	.section .text.start, "ax"
	.globl _start
_start:
	jmp install

extra_ticks = 200
bios_data_segment = 0x40
tick_count = 0x6C
# 23:58:00 at 1193180 / 65536 ticks a second.
start_ticks = 1570855

old_timer_vector:
	.long 0

timer_interrupt:
	pushw %ds
	pushw %ax
	movw $bios_data_segment, %ax
	movw %ax, %ds
	addw $extra_ticks, tick_count
	adcw $0, tick_count + 2
	popw %ax
	popw %ds
	ljmp *%cs:old_timer_vector

install:
	movb $0x01, %ah
	movw $(start_ticks >> 16), %cx
	movw $(start_ticks & 0xFFFF), %dx
	int $0x1A
	movw $0x3508, %ax
	int $0x21
	movw %bx, old_timer_vector
	movw %es, old_timer_vector + 2
	movw $0x2508, %ax
	movw $timer_interrupt, %dx
	int $0x21
	# Keep the program segment prefix and everything up to install.
	movw $install + 15, %dx
	shrw $4, %dx
	movw $0x3100, %ax
	int $0x21
