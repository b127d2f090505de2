// The editor the host opens: a frame of fixed size inside the host's window,
// holding one CPluxView.
#pragma once

#include <cstdint>

#include "platform/gui/aeffguieditor.h"

class CPlux;
class CPluxView;

class CPluxEditor : public AEffGUIEditor {
 public:
  // Registers itself as the plug-in's editor.
  CPluxEditor(CPlux* plux, std::int32_t width, std::int32_t height);
  // Closes first, so an editor deleted while open takes its frame with it.
  ~CPluxEditor() override;

  // A second open without a close replaces the frame rather than leaking it.
  bool open(void* parentWindow) override;
  void close() override;
  // onIdle only while the frame and view exist; the kit's idle always.
  void idle() override;

  CPlux* pPlux;
  CPluxView* view = nullptr;  // owned by the frame
  std::int32_t editorWidth;
  std::int32_t editorHeight;
};
