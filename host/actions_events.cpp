/*
 * Queues MIDI and SysEx events, hands them to the plug-in and prints what the host's log recorded.
 * The queueing actions only add to session.pending; sendPendingEvents moves that list to
 * session.sent and dispatches it. The process action calls the same function before its audio, so
 * queued events go out with the next run even without a send action.
 */
#include <cstdio>
#include <string>

#include "host/action_args.h"
#include "host/actions.h"
#include "host/host_state.h"
#include "host/parse.h"
#include "host/report.h"

namespace {

// Two digits per byte with no separator: 0x90, 0x3c, 0x40 become "903c40".
std::string hexBytes(const std::vector<unsigned char>& bytes) {
  std::string text;
  for (unsigned char b : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02x", b);
    text += digits;
  }
  return text;
}

// Allows the whole byte range for status and data alike, so data values above MIDI's 127 pass as
// well.
std::optional<int> byteArg(const Action& action, std::size_t position, const char* what) {
  auto value = integerArg(action, position, what);
  if (!value) return std::nullopt;
  if (*value < 0 || *value > 255) {
    failAction(action, std::string(what) + " must be 0..255");
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

}  // namespace

// Each argument is read only if the one before was good, so the first bad one gives the only error
// and nothing is queued.
bool actionMidi(Session& session, const Action& action) {
  auto delta = integerArg(action, 0, "delta frames");
  auto status = delta ? byteArg(action, 1, "status") : std::nullopt;
  auto data1 = status ? byteArg(action, 2, "data 1") : std::nullopt;
  auto data2 = data1 ? byteArg(action, 3, "data 2") : std::nullopt;
  if (!data2) return false;
  session.pending.addMidi(static_cast<VstInt32>(*delta), *status, *data1, *data2);
  report("midi.queued", static_cast<std::int64_t>(session.pending.size()));
  return true;
}

bool actionSysEx(Session& session, const Action& action) {
  auto delta = integerArg(action, 0, "delta frames");
  if (!delta) return false;
  auto dump = parseHexBytes(textArg(action, 1));
  if (!dump || dump->empty()) return failAction(action, "expected the dump as hexadecimal bytes");
  session.pending.addSysEx(static_cast<VstInt32>(*delta), std::move(*dump));
  report("midi.queued", static_cast<std::int64_t>(session.pending.size()));
  return true;
}

bool sendPendingEvents(Session& session) {
  if (session.pending.empty()) return false;
  // Moved before build, so the list handed over outlives the dispatch and stays in the session
  // until the next send replaces it.
  session.sent = std::move(session.pending);
  // A moved-from list has no state to count on, so the queue starts again from a fresh one.
  session.pending = EventList{};
  report("events.sent", static_cast<std::int64_t>(session.sent.size()));
  report("events.result", session.plugin.dispatch(effProcessEvents, 0, 0, session.sent.build()));
  return true;
}

bool actionSendEvents(Session& session, const Action&) {
  // An empty list is a legal call too; hosts send one every block.
  if (!sendPendingEvents(session)) {
    EventList empty;
    report("events.sent", 0);
    report("events.result", session.plugin.dispatch(effProcessEvents, 0, 0, empty.build()));
  }
  return true;
}

bool actionHostLog(Session&, const Action&) {
  const HostLog& log = hostState().log;
  for (VstInt32 op = 0; op < HostLog::kOpcodes; ++op) {
    // Opcodes the plug-in did not ask for are left out, while the automation and event counts
    // below are printed even at zero.
    if (int count = log.requests(op)) report("host.asked." + hostOpcodeName(op), count);
  }
  auto automation = log.automation();
  report("host.automate.count", static_cast<std::int64_t>(automation.size()));
  for (std::size_t i = 0; i < automation.size(); ++i) {
    std::string key = "host.automate." + std::to_string(i);
    report(key + ".index", automation[i].index);
    reportFloat(key + ".value", automation[i].value);
  }
  auto events = log.events();
  report("host.events.count", static_cast<std::int64_t>(events.size()));
  for (std::size_t i = 0; i < events.size(); ++i) {
    const RecordedEvent& event = events[i];
    // Other types keep their number, so type 3 is shown as "type3".
    std::string kind = event.type == kVstMidiType    ? "midi"
                       : event.type == kVstSysExType ? "sysex"
                                                     : "type" + std::to_string(event.type);
    report("host.event." + std::to_string(i),
           kind + " " + std::to_string(event.deltaFrames) + " " + hexBytes(event.bytes));
  }
  return true;
}
