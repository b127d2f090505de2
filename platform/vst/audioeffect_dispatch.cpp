// Opcodes of the 1.x interface. A pointer the host may leave null is checked
// here, once, so the virtual operations can rely on it.
#include <cmath>

#include "platform/vst/aeffeditor.h"
#include "platform/vst/audioeffect.h"

namespace {
// index 0 asks for the whole bank, any other value for the current program alone.
constexpr bool isPreset(VstInt32 index) { return index != 0; }
char* textBuffer(void* ptr) { return static_cast<char*>(ptr); }
}  // namespace

// Unpacks the arguments for each opcode and makes the matching virtual call. Operations without a
// result return 0, so 0 does not tell the host that something failed. An override that adds
// opcodes should pass the rest on to this one, or the basic operations and the editor stop
// working.
VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                  float opt) {
  switch (opcode) {
    case effOpen: open(); return 0;
    case effClose: close(); return 0;
    case effSetProgram: setProgram(static_cast<VstInt32>(value)); return 0;
    case effGetProgram: return getProgram();
    case effSetProgramName:
      // No size comes with the buffer, here or for the other texts, so the length is the
      // override's to limit.
      if (ptr) setProgramName(textBuffer(ptr));
      return 0;
    case effGetProgramName:
      if (ptr) getProgramName(textBuffer(ptr));
      return 0;
    case effGetParamLabel:
      if (ptr) getParameterLabel(index, textBuffer(ptr));
      return 0;
    case effGetParamDisplay:
      if (ptr) getParameterDisplay(index, textBuffer(ptr));
      return 0;
    case effGetParamName:
      if (ptr) getParameterName(index, textBuffer(ptr));
      return 0;
    case effSetSampleRate: setSampleRate(opt); return 0;
    case effSetBlockSize: setBlockSize(static_cast<VstInt32>(value)); return 0;
    case effMainsChanged:
      if (value == 0)
        suspend();
      else
        resume();
      return 0;
    case effGetChunk: return ptr ? getChunk(static_cast<void**>(ptr), isPreset(index)) : 0;
    case effSetChunk:
      // setChunk sees neither a null pointer nor a negative size, but a size of 0 does reach it.
      if (!ptr || value < 0) return 0;
      return setChunk(ptr, static_cast<VstInt32>(value), isPreset(index));
    case effCanBeAutomated: return canParameterBeAutomated(index) ? 1 : 0;
    // Whatever is not listed goes on to the editor's opcodes, the unknown ones included.
    default: return dispatchEditor(opcode, index, value, ptr, opt);
  }
}

VstIntPtr AudioEffect::dispatchEditor(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                      float opt) {
  if (!editor) return 0;
  switch (opcode) {
    case effEditGetRect: return ptr && editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
    // ptr is the parent window. An editor that cannot use it gets no open call, and the host sees
    // 0.
    case effEditOpen: return editor->opensInHostWindow() && editor->open(ptr) ? 1 : 0;
    case effEditClose: editor->close(); return 0;
    case effEditIdle: editor->idle(); return 0;
    case effEditKeyDown:
    case effEditKeyUp: {
      VstKeyCode key{};
      key.character = index;
      key.virt = static_cast<unsigned char>(value);
      // The modifier bits come as a float, so 2.0 becomes 2. Rounding a NaN or an infinity has no
      // defined result; both count as no modifier.
      key.modifier = static_cast<unsigned char>(std::lround(std::isfinite(opt) ? opt : 0.0f));
      const bool used = opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key);
      return used ? 1 : 0;
    }
    default: return 0;
  }
}
