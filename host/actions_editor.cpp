/*
 * Drives the plug-in's editor inside a window made by the host. The actions share session.window
 * and session.editorOpens: an open makes the window if there is none and raises the count, and the
 * window goes when a close brings the count to zero. Screenshots and mouse actions need that
 * window, while idling works without it. Where EditorWindow is not supported, the actions report
 * that and still succeed, so a sequence of actions can go on.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "host/action_args.h"
#include "host/actions.h"
#include "host/audio_run.h"
#include "host/host_callback.h"
#include "host/host_state.h"
#include "host/report.h"

namespace {

constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;

bool unsupported() {
  report("editor", "unsupported");
  return true;
}

// Each side falls back on its own: a rectangle 500 wide with no height gives 500x240. The
// rectangle is the plug-in's and is only read.
void windowSize(Session& session, int& width, int& height) {
  ERect* rect = nullptr;
  width = kDefaultWidth;
  height = kDefaultHeight;
  if (!session.plugin.dispatch(effEditGetRect, 0, 0, &rect) || !rect) return;
  if (rect->right > rect->left) width = rect->right - rect->left;
  if (rect->bottom > rect->top) height = rect->bottom - rect->top;
}

bool ensureWindow(Session& session, const Action& action) {
  if (session.window) return true;
  int width = 0;
  int height = 0;
  windowSize(session, width, height);
  auto window = std::make_unique<EditorWindow>();
  std::string error;
  if (!window->create(width, height, error)) return failAction(action, error);
  session.window = std::move(window);
  EditorWindow* raw = session.window.get();
  // The lambda holds a bare pointer, valid only while the session owns the window;
  // closeEditorWindow must therefore remove the resizer first.
  setWindowResizer([raw](int w, int h) { return raw->resize(w, h); });
  report("editor.window", std::to_string(width) + "x" + std::to_string(height));
  return true;
}

// Sleeps until fixed deadlines instead of for a fixed time, so the time spent in the plug-in does
// not add up: 60 calls at 30 per second take about two seconds. After a slow call the next sleeps
// return at once until the schedule is met again. perSecond must be above zero.
void idleLoop(Session& session, long long count, double perSecond) {
  auto period = std::chrono::duration<double>(1.0 / perSecond);
  auto next = std::chrono::steady_clock::now();
  for (long long i = 0; i < count; ++i) {
    session.plugin.dispatch(effEditIdle);
    if (session.window) session.window->pumpMessages();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

// Does nothing without a window, so it may be called repeatedly.
void closeEditorWindow(Session& session) {
  if (!session.window) return;
  setWindowResizer(nullptr);
  session.window->destroy();
  session.window.reset();
}

// Without a window of our own the plug-in is still asked, with no parent, as a
// host that does not look at the record's flags would ask: its answer says
// whether it would open at all.
bool openWithoutWindow(Session& session) {
  VstIntPtr result = session.plugin.dispatch(effEditOpen, 0, 0, nullptr);
  // Counted only on a nonzero answer, whereas an open with a window is counted whatever the
  // answer.
  if (result != 0) ++session.editorOpens;
  report("editor.open", result);
  return unsupported();
}

bool actionEditorOpen(Session& session, const Action& action) {
  if (!EditorWindow::supported()) return openWithoutWindow(session);
  if (!ensureWindow(session, action)) return false;
  // A second open without a close is sent as it comes: some hosts do that.
  VstIntPtr result = session.plugin.dispatch(effEditOpen, 0, 0, session.window->parentHandle());
  ++session.editorOpens;
  session.window->pumpMessages();
  report("editor.open", result);
  return true;
}

// After two opens the first close keeps the window and the second destroys it. The plug-in is told
// before its parent window goes away, and the count stops at zero when there are surplus closes.
bool actionEditorClose(Session& session, const Action&) {
  if (!EditorWindow::supported()) return unsupported();
  // Also sent when nothing is open, as careless hosts do.
  report("editor.close", session.plugin.dispatch(effEditClose));
  if (session.editorOpens > 0) --session.editorOpens;
  if (session.editorOpens == 0) closeEditorWindow(session);
  return true;
}

// The arguments are positional, so audio can be asked for only after a rate has been given.
bool actionEditorIdle(Session& session, const Action& action) {
  if (!EditorWindow::supported()) return unsupported();
  auto count = integerArg(action, 0, "idle count");
  if (!count) return false;
  double perSecond = 30.0;
  if (action.args.size() > 1) {
    auto rate = realArg(action, 1, "idle calls per second");
    if (!rate) return false;
    // Written as a negation so that NaN, which fails both comparisons, is refused too; 0 is out
    // and 1000 is allowed.
    if (!(*rate > 0 && *rate <= 1000)) return failAction(action, "idle rate must be 0..1000");
    perSecond = *rate;
  }
  bool withAudio = textArg(action, 2) == "audio";
  // The background thread uses this flag by reference, so it must outlive the join below.
  std::atomic<bool> stop{false};
  std::thread audio;
  if (withAudio) audio = startBackgroundAudio(session.plugin, hostState().blockSize.load(), stop);
  idleLoop(session, *count, perSecond);
  // Set before the join, which waits for the thread to end.
  stop = true;
  if (audio.joinable()) audio.join();
  report("editor.idle", *count);
  return true;
}

bool actionEditorShot(Session& session, const Action& action) {
  if (!EditorWindow::supported()) return unsupported();
  std::string path = textArg(action, 0);
  if (path.empty()) return failAction(action, "expected a file path");
  if (!session.window) return failAction(action, "no editor window is open");
  std::string error;
  if (!session.window->saveScreenshot(path, error)) return failAction(action, error);
  report("editor.shot", path);
  return true;
}

namespace {
using MouseAction = bool (EditorWindow::*)(int, int, std::string&);

// A mouse action at X,Y of the action's arguments, reported under key.
bool mouseAction(Session& session, const Action& action, MouseAction send, const char* key) {
  if (!EditorWindow::supported()) return unsupported();
  // y is read only when x was good, so a bad x gives one error line.
  auto x = integerArg(action, 0, "x");
  auto y = x ? integerArg(action, 1, "y") : std::nullopt;
  if (!y) return false;
  if (!session.window) return failAction(action, "no editor window is open");
  std::string error;
  if (!((*session.window).*send)(static_cast<int>(*x), static_cast<int>(*y), error))
    return failAction(action, error);
  report(key, std::to_string(*x) + "," + std::to_string(*y));
  return true;
}
}  // namespace

bool actionEditorClick(Session& session, const Action& action) {
  return mouseAction(session, action, &EditorWindow::click, "editor.click");
}

// A plug-in may look at the mouse only when it paints; a press held across
// idle calls lets it see the button down.
bool actionEditorPress(Session& session, const Action& action) {
  return mouseAction(session, action, &EditorWindow::press, "editor.press");
}

bool actionEditorRelease(Session& session, const Action& action) {
  return mouseAction(session, action, &EditorWindow::release, "editor.release");
}
