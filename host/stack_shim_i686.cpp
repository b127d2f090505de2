#include "host/stack_shim_i686.h"

// Frame: 8(%ebp) function, 12 args, 16 count, 20 offset. The argument block starts
// `offset` bytes above a 16-byte boundary, with 16 bytes spare so it still fits
// below our saved registers. The callee may do what it likes with ESP; the frame
// pointer brings it back.
asm(R"(
    .text
    .globl _pqShimCallWord
    .globl _pqShimCallFloat
    .p2align 4
_pqShimCallWord:
_pqShimCallFloat:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    leal 0(,%ecx,4), %edx
    movl %esp, %eax
    subl %edx, %eax
    andl $-16, %eax
    subl $16, %eax
    addl 20(%ebp), %eax
    movl %eax, %esp
    movl %eax, %edi
    cld
    rep movsl
    call *8(%ebp)
    leal -8(%ebp), %esp
    popl %edi
    popl %esi
    popl %ebp
    ret
)");
