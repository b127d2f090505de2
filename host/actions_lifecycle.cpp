/*
 * Turns script actions about a plug-in's life and setup into dispatcher calls and reports what
 * comes back. An action first checks its arguments and returns false if they are unusable; after
 * that it returns true whatever the plug-in answers, because the answer is output to compare, not
 * a verdict. Sample rate and block size are also stored in the shared host state, which audio runs
 * read later. No action checks that another ran before it, so the script decides the order.
 */
#include "host/action_args.h"
#include "host/actions.h"
#include "host/host_state.h"
#include "host/report.h"

namespace {

bool reportDispatch(Session& session, const Action& action, VstInt32 opcode, VstIntPtr value = 0,
                    float opt = 0.0f) {
  report(action.verb, session.plugin.dispatch(opcode, 0, value, nullptr, opt));
  return true;
}

}  // namespace

bool actionOpen(Session& session, const Action& action) {
  return reportDispatch(session, action, effOpen);
}

bool actionClose(Session& session, const Action& action) {
  // Deliberately no effEditClose first: hosts that close with the editor open exist.
  report(action.verb, session.plugin.close());
  // The plug-in is closed before its window goes away, so the open count is reset here and not by
  // an editor close.
  session.editorOpens = 0;
  closeEditorWindow(session);
  return true;
}

bool actionSampleRate(Session& session, const Action& action) {
  auto rate = realArg(action, 0, "sample rate");
  if (!rate) return false;
  // Written as a negated comparison so that NaN is refused along with zero and negative rates.
  if (!(*rate > 0)) return failAction(action, "the sample rate must be positive");
  // The host state keeps the full double and changes before the call; the plug-in gets the rate
  // narrowed to float.
  hostState().sampleRate = *rate;
  reportDouble("host.rate", *rate);
  return reportDispatch(session, action, effSetSampleRate, 0, static_cast<float>(*rate));
}

bool actionBlockSize(Session& session, const Action& action) {
  auto frames = integerArg(action, 0, "block size");
  if (!frames) return false;
  // Zero is a legal size and 16777216 the largest, so the cast to VstInt32 below keeps the value.
  if (*frames < 0 || *frames > (1 << 24)) return failAction(action, "block size out of range");
  hostState().blockSize = static_cast<VstInt32>(*frames);
  report("host.block", *frames);
  return reportDispatch(session, action, effSetBlockSize, static_cast<VstIntPtr>(*frames));
}

bool actionResume(Session& session, const Action& action) {
  return reportDispatch(session, action, effMainsChanged, 1);
}

bool actionSuspend(Session& session, const Action& action) {
  return reportDispatch(session, action, effMainsChanged, 0);
}

bool actionStartProcess(Session& session, const Action& action) {
  return reportDispatch(session, action, effStartProcess);
}

bool actionStopProcess(Session& session, const Action& action) {
  return reportDispatch(session, action, effStopProcess);
}

bool actionPrecision(Session& session, const Action& action) {
  std::string which = textArg(action, 0);
  if (which != "float" && which != "double") return failAction(action, "expected float or double");
  return reportDispatch(session, action, effSetProcessPrecision, which == "double" ? 1 : 0);
}

// With an argument the program is changed first; without one this only queries. The number is not
// compared with the plug-in's program count.
bool actionProgram(Session& session, const Action& action) {
  if (!action.args.empty()) {
    auto program = integerArg(action, 0, "program number");
    if (!program) return false;
    report("program.set", session.plugin.dispatch(effSetProgram, 0, static_cast<VstIntPtr>(*program)));
  }
  // Asked back from the plug-in, so the report shows the program it really took.
  report("program", session.plugin.dispatch(effGetProgram));
  report("program.name", printable(session.plugin.queryText(effGetProgramName).text));
  return true;
}

bool actionProgramNames(Session& session, const Action& action) {
  auto count = integerArg(action, 0, "count");
  if (!count) return false;
  // A count of 3 asks for indices 0, 1 and 2; zero or a negative count reports nothing and still
  // succeeds.
  for (long long i = 0; i < *count; ++i) {
    TextAnswer answer = session.plugin.queryText(effGetProgramNameIndexed, static_cast<VstInt32>(i));
    std::string key = "program.indexed." + std::to_string(i);
    report(key, answer.result);
    report(key + ".name", printable(answer.text));
  }
  return true;
}
