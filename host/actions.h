// The actions of vsthost's command line, one function each. Every action prints
// what it learned and answers false (after one error line) when it cannot run.
#pragma once

#include "host/session.h"

bool runAction(Session& session, const Action& action);
// What the host does when the actions are over: close the editor, then the plug-in.
void finishSession(Session& session);
void printActionList();

// lifecycle
bool actionOpen(Session& session, const Action& action);
bool actionClose(Session& session, const Action& action);
bool actionSampleRate(Session& session, const Action& action);
bool actionBlockSize(Session& session, const Action& action);
bool actionResume(Session& session, const Action& action);
bool actionSuspend(Session& session, const Action& action);
bool actionStartProcess(Session& session, const Action& action);
bool actionStopProcess(Session& session, const Action& action);
bool actionPrecision(Session& session, const Action& action);
bool actionProgram(Session& session, const Action& action);
bool actionProgramNames(Session& session, const Action& action);

// identity
bool actionInfo(Session& session, const Action& action);
bool actionCanDo(Session& session, const Action& action);

// parameters
bool actionSetParameter(Session& session, const Action& action);
bool actionGetParameter(Session& session, const Action& action);
bool actionParameters(Session& session, const Action& action);

// events and the host's log
bool actionMidi(Session& session, const Action& action);
bool actionSysEx(Session& session, const Action& action);
bool actionSendEvents(Session& session, const Action& action);
bool actionHostLog(Session& session, const Action& action);
// Hands the queued events to the plug-in; false when there were none.
bool sendPendingEvents(Session& session);

// audio and state
bool actionProcess(Session& session, const Action& action);
bool actionChunkSave(Session& session, const Action& action);
bool actionChunkLoad(Session& session, const Action& action);
bool actionLevels(Session& session, const Action& action);

// editor
bool actionEditorOpen(Session& session, const Action& action);
bool actionEditorClose(Session& session, const Action& action);
bool actionEditorIdle(Session& session, const Action& action);
bool actionEditorShot(Session& session, const Action& action);
bool actionEditorClick(Session& session, const Action& action);
bool actionEditorPress(Session& session, const Action& action);
bool actionEditorRelease(Session& session, const Action& action);
void closeEditorWindow(Session& session);
