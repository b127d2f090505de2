/*
 * Maps the verb of an action to the function that carries it out, and winds a session down at its
 * end. One constant table serves both the dispatch in runAction and the help text of
 * printActionList, so a new row makes a verb runnable and listed at once. The session passes by
 * reference through each handler, which is how one action's effects reach the next.
 */
#include "host/actions.h"

#include <cstdio>
#include <string_view>

#include "host/action_args.h"
#include "host/report.h"

namespace {

using Handler = bool (*)(Session&, const Action&);

// The views point at string literals, which live as long as the program, so a row owns nothing.
struct ActionEntry {
  std::string_view verb;
  Handler handler;
  std::string_view usage;
};

// The search takes the first row whose verb matches, so a second row with the same verb would be
// listed but never run. Row order is also the order of the printed list.
constexpr ActionEntry kActions[] = {
    {"open", actionOpen, "effOpen"},
    {"close", actionClose, "effClose (the host never touches the plug-in again)"},
    {"rate", actionSampleRate, "rate=HZ: effSetSampleRate, also the host's own answer"},
    {"block", actionBlockSize, "block=FRAMES: effSetBlockSize, also the host's own answer"},
    {"resume", actionResume, "effMainsChanged 1"},
    {"suspend", actionSuspend, "effMainsChanged 0"},
    {"start", actionStartProcess, "effStartProcess"},
    {"stop", actionStopProcess, "effStopProcess"},
    {"precision", actionPrecision, "precision=float|double: effSetProcessPrecision"},
    {"program", actionProgram, "[program=N]: effSetProgram, then the current program and name"},
    {"program-names", actionProgramNames, "program-names=COUNT: effGetProgramNameIndexed 0..COUNT-1"},
    {"info", actionInfo, "identity: magic, flags, channels, counts, names, versions, editor rect"},
    {"cando", actionCanDo, "cando=TEXT: effCanDo"},
    {"set", actionSetParameter, "set=INDEX,VALUE: setParameter"},
    {"get", actionGetParameter, "get=INDEX: getParameter with name, label and display"},
    {"params", actionParameters, "get for every parameter"},
    {"midi", actionMidi, "midi=DELTA,STATUS,DATA1,DATA2: queue a MIDI event"},
    {"sysex", actionSysEx, "sysex=DELTA,HEXBYTES: queue a SysEx event"},
    {"events", actionSendEvents, "effProcessEvents with the queued events"},
    {"host-log", actionHostLog, "what the plug-in asked of the host and sent to it"},
    {"process", actionProcess,
     "process=SOURCE[,KEY=VALUE...]: SOURCE sine|noise|constant|alternating|silence|impulse|demo|wav;"
     " keys frames, block, calls, amp, freq, seed, dc, in, out, precision=float|double,"
     " buffers=separate|inplace, fill, automate=INDEX, restore=CHUNKFILE, save-in=PATH"},
    {"levels", actionLevels, "levels=PATH[,NAME]: peak, RMS, DC and the part below 60 Hz of a WAV"},
    {"chunk-save", actionChunkSave, "chunk-save=PATH[,program]: effGetChunk into a file"},
    {"chunk-load", actionChunkLoad, "chunk-load=PATH[,program]: effSetChunk from a file"},
    {"editor-open", actionEditorOpen,
     "open the editor in a window of the host (without one: effEditOpen with no parent)"},
    {"editor-close", actionEditorClose, "effEditClose"},
    {"editor-idle", actionEditorIdle, "editor-idle=COUNT[,PER_SECOND][,audio]: effEditIdle"},
    {"editor-shot", actionEditorShot, "editor-shot=PATH: BMP of the window's client area"},
    {"editor-click", actionEditorClick, "editor-click=X,Y: left click into the plug-in's window"},
    {"editor-press", actionEditorPress, "editor-press=X,Y: left button down (held until a release)"},
    {"editor-release", actionEditorRelease, "editor-release=X,Y: left button up"},
};

}  // namespace

bool runAction(Session& session, const Action& action) {
  for (const ActionEntry& entry : kActions) {
    if (entry.verb != action.verb) continue;
    // Tested only after a verb has matched, so an unknown verb is reported as unknown even once
    // the plug-in is closed. The test covers every row, including those that only read a file:
    // levels after close is refused too.
    if (!session.plugin.isOpen()) return failAction(action, "the plug-in is already closed");
    return entry.handler(session, action);
  }
  return failAction(action, "unknown action");
}

void finishSession(Session& session) {
  // One effEditClose is sent however high the count is, and it must precede the close, after which
  // the plug-in takes no more calls.
  if (session.plugin.isOpen() && session.editorOpens > 0) {
    report("editor.close", session.plugin.dispatch(effEditClose));
    session.editorOpens = 0;
  }
  // Skipped when a close action has already run; the window is still taken down, last, so that the
  // plug-in is closed before it goes.
  if (session.plugin.isOpen()) report("close", session.plugin.close());
  closeEditorWindow(session);
}

void printActionList() {
  for (const ActionEntry& entry : kActions) {
    // A string_view need not end in a zero, so each length is passed as the precision, which
    // printf takes as an int. The width 14 fits the longest verb, editor-release, and keeps the
    // usage column aligned.
    std::printf("  %-14.*s %.*s\n", static_cast<int>(entry.verb.size()), entry.verb.data(),
                static_cast<int>(entry.usage.size()), entry.usage.data());
  }
}
