// The VST editor on top of the kit: it holds the rectangle the host reads and
// the frame that open() builds. Derived editors build the frame in open() and
// release it in close().
#pragma once

#include "platform/gui/vstguieditorinterface.h"
#include "platform/vst/aeffeditor.h"

class AudioEffect;
class CFrame;

class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
 public:
  // Registers itself as the plug-in's editor (the plug-in then owns it).
  explicit AEffGUIEditor(AudioEffect* effect);
  // Releases a frame that a derived close() left behind.
  ~AEffGUIEditor() override;

  // What the backend's frames can do.
  bool opensInHostWindow() const override;
  bool getRect(ERect** ppRect) override;
  bool open(void* parentWindow) override;
  void close() override;
  // Lets the frame do its idle work.
  void idle() override;
  bool onKeyDown(VstKeyCode& keyCode) override;
  bool onKeyUp(VstKeyCode& keyCode) override;

  CFrame* getFrame() const override { return frame; }

 protected:
  ERect rect{};
  CFrame* frame = nullptr;
};
