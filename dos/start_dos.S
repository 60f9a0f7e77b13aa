# Entry of a .COM program: DOS has set CS = DS = ES = SS to the program
# segment prefix, IP = 100h and SP to the top of the segment.
	.code16
	.section .text.start, "ax"
	.globl _start
_start:
	cld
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
