#include "tests/testmodule/stack_probe.h"

extern "C" {
// Written by the probes below; the caller's ESP at its call instruction, mod 16.
int pqEntryMisalignment = -1;
int pqGetParameterMisalignment = -1;
// Where the getParameter probe goes on to.
void* pqOriginalGetParameter = nullptr;
float pqProbeGetParameter(AEffect* effect, VstInt32 index);
}

// Each probe reads ESP before any prologue could realign it, then jumps on with
// the stack exactly as the host left it. ESP + 4 undoes the return address.
asm(R"(
    .text
    .globl _VSTPluginMain
_VSTPluginMain:
    movl %esp, %eax
    addl $4, %eax
    andl $15, %eax
    movl %eax, _pqEntryMisalignment
    jmp _testEntry

    .globl _pqProbeGetParameter
_pqProbeGetParameter:
    movl %esp, %eax
    addl $4, %eax
    andl $15, %eax
    movl %eax, _pqGetParameterMisalignment
    jmp *_pqOriginalGetParameter
)");

int entryMisalignment() { return pqEntryMisalignment; }
int getParameterMisalignment() { return pqGetParameterMisalignment; }

void installStackProbes(AEffect& effect) {
  pqOriginalGetParameter = reinterpret_cast<void*>(effect.getParameter);
  effect.getParameter = pqProbeGetParameter;
}
