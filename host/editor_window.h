// The top-level window that hosts a plug-in's editor, and what a test does with
// it: pump its messages, take a picture of its client area, click into the
// plug-in's child window. Where the platform has no such window, every
// operation fails with "unsupported".
#pragma once

#include <memory>
#include <string>

class EditorWindow {
 public:
  static bool supported();

  EditorWindow();
  ~EditorWindow();
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  // Creates and shows the window with a client area of the given size.
  bool create(int width, int height, std::string& error);
  // What effEditOpen receives as its parent.
  void* parentHandle() const;
  bool resize(int width, int height);
  void pumpMessages();
  bool saveScreenshot(const std::string& path, std::string& error);
  // (x, y) in the client area; the click goes to the deepest child window there.
  bool click(int x, int y, std::string& error);
  // The two halves of a click, for a button held across idle calls.
  bool press(int x, int y, std::string& error);
  bool release(int x, int y, std::string& error);
  void destroy();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};
