/*
 * Checks that a plug-in record is present, then passes the call on through plugin_calls. Closing
 * drops the record, after which these methods do nothing or return zero.
 */
#include "host/plugin.h"

#include <cstring>
#include <vector>

#include "host/plugin_calls.h"

namespace {

constexpr int kTextBufferSize = 512;
constexpr char kUnwritten = static_cast<char>(0xa5);

}  // namespace

VstIntPtr Plugin::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                           float opt) {
  if (!effect_) return 0;
  return callDispatcher(effect_, opcode, index, value, ptr, opt);
}

TextAnswer Plugin::queryText(VstInt32 opcode, VstInt32 index) {
  std::vector<char> buffer(kTextBufferSize, kUnwritten);
  buffer[0] = 0;  // a plug-in that writes nothing leaves an empty text
  TextAnswer answer;
  answer.result = dispatch(opcode, index, 0, buffer.data(), 0.0f);
  // Ends the text inside the buffer even when the plug-in filled it completely.
  buffer.back() = 0;
  answer.text = buffer.data();
  // Searches backwards from index 510, since 511 was just overwritten. "abc" with its terminator
  // ends at index 3 and gives 4; bytes written beyond a terminator count as well, though the text
  // stops there.
  for (int i = kTextBufferSize - 2; i >= 0; --i) {
    if (buffer[i] != kUnwritten) {
      answer.bytesWritten = i + 1;
      break;
    }
  }
  return answer;
}

void Plugin::setParameter(VstInt32 index, float value) {
  if (effect_) callSetParameter(effect_, index, value);
}

float Plugin::getParameter(VstInt32 index) {
  return effect_ ? callGetParameter(effect_, index) : 0.0f;
}

void Plugin::processReplacing(float** inputs, float** outputs, VstInt32 frames) {
  // The record may leave this pointer null, so it is tested as well as the record.
  if (effect_ && effect_->processReplacing) callProcessReplacing(effect_, inputs, outputs, frames);
}

void Plugin::processDoubleReplacing(double** inputs, double** outputs, VstInt32 frames) {
  if (effect_ && effect_->processDoubleReplacing)
    callProcessDoubleReplacing(effect_, inputs, outputs, frames);
}

VstIntPtr Plugin::close() {
  // The plug-in must get effClose while the record is still held; a second close finds none and
  // returns 0.
  VstIntPtr result = dispatch(effClose);
  effect_ = nullptr;
  return result;
}
