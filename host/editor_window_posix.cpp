#include "host/editor_window.h"

// An X11 parent window would need Xlib in the host; the Linux tests render the
// editor headless instead, so this side only says no.
struct EditorWindow::Native {};

bool EditorWindow::supported() { return false; }

EditorWindow::EditorWindow() = default;
EditorWindow::~EditorWindow() = default;

bool EditorWindow::create(int, int, std::string& error) {
  error = "unsupported";
  return false;
}

void* EditorWindow::parentHandle() const { return nullptr; }
bool EditorWindow::resize(int, int) { return false; }
void EditorWindow::pumpMessages() {}

bool EditorWindow::saveScreenshot(const std::string&, std::string& error) {
  error = "unsupported";
  return false;
}

bool EditorWindow::click(int, int, std::string& error) {
  error = "unsupported";
  return false;
}

bool EditorWindow::press(int, int, std::string& error) {
  error = "unsupported";
  return false;
}

bool EditorWindow::release(int, int, std::string& error) {
  error = "unsupported";
  return false;
}

void EditorWindow::destroy() {}
