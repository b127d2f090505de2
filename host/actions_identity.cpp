/*
 * Prints what the plug-in says about itself and puts canDo questions to it. The first lines come
 * straight from the AEffect record; the texts, versions, category and editor rectangle need calls
 * into the plug-in. Odd answers are reported rather than judged, and both actions return true.
 */
#include <string>
#include <utility>

#include "host/actions.h"
#include "host/plugin_calls.h"
#include "host/report.h"

namespace {

// The order here is the order of the printed names. A bit without a row shows up only in the
// hexadecimal flags line.
constexpr std::pair<VstInt32, const char*> kFlagNames[] = {
    {effFlagsHasEditor, "HasEditor"},          {2, "HasClip"},
    {4, "HasVu"},                              {8, "CanMono"},
    {effFlagsCanReplacing, "CanReplacing"},    {effFlagsProgramChunks, "ProgramChunks"},
    {effFlagsIsSynth, "IsSynth"},              {effFlagsNoSoundInStop, "NoSoundInStop"},
    {1024, "ExtIsAsync"},                      {2048, "ExtHasBuffer"},
    {effFlagsCanDoubleReplacing, "CanDoubleReplacing"}};

// An editor flag together with a replacing flag gives "HasEditor,CanReplacing". "none" means that
// no listed bit is set, even if others are.
std::string flagNames(VstInt32 flags) {
  std::string names;
  for (const auto& [bit, name] : kFlagNames) {
    if (!(flags & bit)) continue;
    if (!names.empty()) names += ',';
    names += name;
  }
  return names.empty() ? "none" : names;
}

// Four printable characters, as IDs are usually chosen; otherwise nothing.
std::string idText(VstInt32 id) {
  std::string text;
  // Takes the highest byte first, so 0x41626364 reads "Abcd".
  for (int shift = 24; shift >= 0; shift -= 8) {
    // The shift binds tighter than the mask, which drops the sign bits that a negative ID would
    // bring in.
    char c = static_cast<char>(id >> shift & 0xff);
    // One unprintable byte blanks the whole text. Bytes above 0x7f are caught whether char is
    // signed or not: they are either negative or above 0x7e.
    if (c < 0x20 || c > 0x7e) return "";
    text += c;
  }
  return text;
}

// limit leaves out the terminator, so limit + 1 bytes are in order. With a limit of 64, 70 written
// bytes give an overrun of 5, and 65 give no overrun line.
void reportText(Session& session, const char* key, VstInt32 opcode, int limit) {
  TextAnswer answer = session.plugin.queryText(opcode);
  report(key, printable(answer.text));
  report(std::string(key) + ".result", answer.result);
  if (answer.bytesWritten > limit + 1)
    report(std::string(key) + ".overrun", answer.bytesWritten - (limit + 1));
}

void reportEditorRect(Session& session) {
  ERect* rect = nullptr;
  VstIntPtr result = session.plugin.dispatch(effEditGetRect, 0, 0, &rect);
  if (!result || !rect) {
    report("editor.rect", "none");
    return;
  }
  report("editor.rect", std::to_string(rect->top) + "," + std::to_string(rect->left) + "," +
                            std::to_string(rect->bottom) + "," + std::to_string(rect->right));
  // Width and height are printed as the plug-in gave them, even when zero or negative; the editor
  // window's fallback sizes play no part here.
  report("editor.width", rect->right - rect->left);
  report("editor.height", rect->bottom - rect->top);
}

}  // namespace

bool actionInfo(Session& session, const Action&) {
  const AEffect& record = session.plugin.record();
  reportHex("magic", static_cast<std::uint32_t>(record.magic));
  reportHex("flags", static_cast<std::uint32_t>(record.flags));
  report("flags.names", flagNames(record.flags));
  report("inputs", record.numInputs);
  report("outputs", record.numOutputs);
  report("params", record.numParams);
  report("programs", record.numPrograms);
  report("unique.id", record.uniqueID);
  reportHex("unique.id.hex", static_cast<std::uint32_t>(record.uniqueID));
  report("unique.id.text", idText(record.uniqueID));
  report("version", record.version);
  report("initial.delay", record.initialDelay);
  // The std::string makes the + join text instead of adding pointers. With neither entry present
  // the value is empty.
  report("entry.points", std::string(record.processReplacing ? "processReplacing " : "") +
                             (record.processDoubleReplacing ? "processDoubleReplacing" : ""));
  reportText(session, "effect.name", effGetEffectName, kVstMaxEffectNameLen);
  reportText(session, "vendor.string", effGetVendorString, kVstMaxVendorStrLen);
  reportText(session, "product.string", effGetProductString, kVstMaxProductStrLen);
  report("vendor.version", session.plugin.dispatch(effGetVendorVersion));
  report("vst.version", session.plugin.dispatch(effGetVstVersion));
  report("category", session.plugin.dispatch(effGetPlugCategory));
  report("tail.size", session.plugin.dispatch(effGetTailSize));
  report("host.misalign", callMisalignmentName());
  reportEditorRect(session);
  return true;
}

// The question is copied because the action is const and dispatch is given a writable pointer.
bool actionCanDo(Session& session, const Action& action) {
  // The text goes as written, commas and all; "cando=" asks about the empty text.
  std::string text = action.text;
  report("cando." + printable(text), session.plugin.dispatch(effCanDo, 0, 0, text.data()));
  return true;
}
