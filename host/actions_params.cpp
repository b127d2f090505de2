/*
 * Sets and reads plug-in parameters for script actions. An index argument passes through one check
 * that it fits the interface's 32-bit integer, and reading one parameter or all of them shares a
 * single report routine, so both print the same keys.
 */
#include <string>

#include "host/action_args.h"
#include "host/actions.h"
#include "host/report.h"

namespace {

std::optional<VstInt32> parameterIndex(const Action& action) {
  auto index = integerArg(action, 0, "parameter index");
  if (!index) return std::nullopt;
  // Out-of-range indices are allowed on purpose: a plug-in must survive them.
  if (*index < -(1LL << 31) || *index >= (1LL << 31)) {
    failAction(action, "parameter index out of range");
    return std::nullopt;
  }
  return static_cast<VstInt32>(*index);
}

void reportParameterText(Session& session, const std::string& key, VstInt32 opcode,
                         VstInt32 index) {
  TextAnswer answer = session.plugin.queryText(opcode, index);
  report(key, printable(answer.text));
  // The limit leaves room for the text and its terminating zero. With a limit of L characters, L +
  // 1 bytes written is fine, and L + 3 reports an overrun of 2.
  if (answer.bytesWritten > kVstMaxParamStrLen + 1)
    report(key + ".overrun", answer.bytesWritten - (kVstMaxParamStrLen + 1));
}

void reportParameter(Session& session, VstInt32 index) {
  std::string key = "param." + std::to_string(index);
  // Read once, so the float and double reports describe the same value even if the plug-in changes
  // it between calls.
  float value = session.plugin.getParameter(index);
  reportFloat(key + ".value", value);
  reportDouble(key + ".double", static_cast<double>(value));
  reportParameterText(session, key + ".name", effGetParamName, index);
  reportParameterText(session, key + ".label", effGetParamLabel, index);
  reportParameterText(session, key + ".display", effGetParamDisplay, index);
}

}  // namespace

bool actionSetParameter(Session& session, const Action& action) {
  auto index = parameterIndex(action);
  if (!index) return false;
  auto value = realArg(action, 1, "parameter value");
  if (!value) return false;
  // The interface carries a 32-bit float; the narrowing is part of what is tested.
  float narrowed = static_cast<float>(*value);
  session.plugin.setParameter(*index, narrowed);
  reportFloat("set." + std::to_string(*index), narrowed);
  return true;
}

bool actionGetParameter(Session& session, const Action& action) {
  auto index = parameterIndex(action);
  if (!index) return false;
  reportParameter(session, *index);
  return true;
}

bool actionParameters(Session& session, const Action&) {
  // The count is read from the record on each pass, so a change made by the plug-in takes effect
  // at once; a count of zero reports nothing.
  for (VstInt32 i = 0; i < session.plugin.record().numParams; ++i) reportParameter(session, i);
  return true;
}
