#include "platform/gui/aeffguieditor.h"

#include "platform/gui/backend.h"
#include "platform/gui/cframe.h"
#include "platform/vst/audioeffect.h"

AEffGUIEditor::AEffGUIEditor(AudioEffect* effect) : AEffEditor(effect) {
  if (effect) effect->setEditor(this);
}

AEffGUIEditor::~AEffGUIEditor() {
  // The plug-in deletes its editor at its own destruction, which a host may do
  // with the editor still open; the frame (and its window) must go with it.
  if (frame) frame->forget();
  frame = nullptr;
}

bool AEffGUIEditor::opensInHostWindow() const { return gui_backend::framesInHostWindows(); }

bool AEffGUIEditor::getRect(ERect** ppRect) {
  if (ppRect == nullptr) return false;
  *ppRect = &rect;
  return true;
}

bool AEffGUIEditor::open(void* parentWindow) {
  AEffEditor::open(parentWindow);
  return true;
}

void AEffGUIEditor::close() { AEffEditor::close(); }

void AEffGUIEditor::idle() {
  if (frame) frame->idle();
}

bool AEffGUIEditor::onKeyDown(VstKeyCode& keyCode) {
  return frame != nullptr && frame->onKeyDown(keyCode) == 1;
}

bool AEffGUIEditor::onKeyUp(VstKeyCode& keyCode) {
  return frame != nullptr && frame->onKeyUp(keyCode) == 1;
}
