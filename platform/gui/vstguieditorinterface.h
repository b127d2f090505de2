// What the frame knows of the editor that owns it.
#pragma once

class CFrame;

class VSTGUIEditorInterface {
 public:
  virtual ~VSTGUIEditorInterface() = default;
  virtual CFrame* getFrame() const = 0;
};
