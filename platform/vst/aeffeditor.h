// The editor as the VST dispatcher sees it: the host asks for its rectangle,
// opens it into a parent window, closes it, idles it and forwards keys.
#pragma once

#include "platform/vst/aeffect.h"

class AudioEffect;

class AEffEditor {
 public:
  explicit AEffEditor(AudioEffect* effect = nullptr) : effect_(effect) {}
  virtual ~AEffEditor() = default;

  AEffEditor(const AEffEditor&) = delete;
  AEffEditor& operator=(const AEffEditor&) = delete;

  // Writes a pointer to the editor's rectangle into *rect; false when there is none.
  virtual bool getRect(ERect** rect) {
    if (rect) *rect = nullptr;
    return false;
  }
  // parentWindow is an HWND on Windows and an X11 window id on Linux.
  virtual bool open(void* parentWindow) {
    systemWindow_ = parentWindow;
    return false;
  }
  virtual void close() { systemWindow_ = nullptr; }
  virtual void idle() {}
  // True when the key was used, so the host does not handle it as well.
  virtual bool onKeyDown(VstKeyCode& /*keyCode*/) { return false; }
  virtual bool onKeyUp(VstKeyCode& /*keyCode*/) { return false; }

  // False for an editor that cannot be shown in the window a host gives it:
  // the plug-in then does not announce it, and the host's open gets 0.
  virtual bool opensInHostWindow() const { return true; }

  AudioEffect* getEffect() const { return effect_; }
  void* getSystemWindow() const { return systemWindow_; }

 protected:
  AudioEffect* effect_;
  void* systemWindow_ = nullptr;
};
