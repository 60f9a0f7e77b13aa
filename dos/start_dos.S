# Entry of a .COM program: DOS has set CS = DS = ES = SS to the program
# segment prefix, IP = 100h and SP to the top of the segment.
	.code16
	.section .text.start, "ax"
	.globl _start
_start:
	cld
	# Offset 2 of the program segment prefix is the segment just past the
	# memory block. Where the block is smaller than 64 KB, the stack goes
	# to its top: some DOSes leave it at FFFEh, outside the block. Nothing
	# is written before that, and nothing of the block before the check.
	movw %cs, %ax
	negw %ax
	addw 2, %ax
	cmpw $0x1000, %ax
	jae 1f
	movw %ax, %bx
	movb $4, %cl
	shlw %cl, %bx
	movw %bx, %sp
1:	cmpw $paragraphs_needed, %ax
	jb short_of_memory
	# Only 8086 instructions until the processor is known to be a 386. The
	# flags' bits 12-15 always read as set on an 8086 or 80186 and bits
	# 12-14 as clear on a 286 in real mode; a 386 keeps what is written
	# there, but for bit 15, which stays clear.
	pushfw
	popw %bx
	movw %bx, %ax
	orb $0x70, %ah
	pushw %ax
	popfw
	pushfw
	popw %ax
	pushw %bx
	popfw
	testb $0x80, %ah
	jnz not_386
	testb $0x70, %ah
	jz not_386
	# gcc's code addresses the stack through ESP; its top half must be 0.
	movzwl %sp, %esp
	# DOS loads only the file; the memory behind it is not cleared.
	movw $__bss_start, %di
	movw $__bss_end, %cx
	subw %di, %cx
	xorb %al, %al
	rep stosb
	# A 32-bit call, matching the retl of gcc's functions. dos_main never
	# returns: it ends the process.
	calll dos_main

not_386:
	movw $cpu_message, %dx
	jmp refuse
short_of_memory:
	movw $memory_message, %dx
refuse:
	# A line on standard output and the exit code of a wrong call.
	movb $0x09, %ah
	int $0x21
	movw $0x4CFE, %ax
	int $0x21

cpu_message:
	.ascii "Needs a 386 or later.\r\n$"
memory_message:
	.ascii "Not enough memory.\r\n$"
