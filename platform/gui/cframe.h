// The editor's frame: the top container of the views, tied to the platform
// through a backend (a child window of the host's window on Windows, a
// headless surface painted on request on Linux).
//
// The backend calls paint() when the platform wants pixels and hands mouse
// and key events to the CView handlers below with CButton bits. A view that
// answers a mouse-down with kMouseEventHandled keeps the mouse: moves and the
// release reach it while a button is held, even outside the frame.
#pragma once

#include <memory>

#include "platform/gui/ccolor.h"
#include "platform/gui/cviewcontainer.h"

class CDrawContext;
class VSTGUIEditorInterface;
namespace gui_backend {
class CFrameBackend;
}

class CFrame : public CViewContainer {
 public:
  CFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);
  // Takes the platform window down first, then releases the views.
  ~CFrame() override;

  // Paints the background, then each view that meets area, the context
  // clipped to area. What was invalid inside area is no longer.
  void paint(CDrawContext* context, const CRect& area);

  // Notes the rectangle (clipped to the frame) for the next paint and asks the
  // platform for one.
  void invalidRect(const CRect& rect);
  // The union of what was invalidated since the last paint that covered it;
  // empty when nothing is pending.
  const CRect& getInvalidRect() const { return invalidArea; }

  // The editor's idle work: lets the platform paint what is pending.
  void idle();

  // The frame in its own pixels: from (0, 0) to its width and height. Views
  // and paints use these coordinates, wherever the frame sits in its parent.
  CRect getLocalArea() const { return CRect(0, 0, size.getWidth(), size.getHeight()); }

  bool hasMouseCapture() const { return getMouseDownView() != nullptr; }

  void setBackgroundColor(const CColor& color) { backgroundColor = color; }
  const CColor& getBackgroundColor() const { return backgroundColor; }

  void* getSystemWindow() const { return systemWindow; }
  VSTGUIEditorInterface* getEditor() const { return editor; }
  gui_backend::CFrameBackend* getBackend() const { return backend.get(); }

 private:
  void* systemWindow;
  VSTGUIEditorInterface* editor;
  CColor backgroundColor = kBlackCColor;
  CRect invalidArea;
  std::unique_ptr<gui_backend::CFrameBackend> backend;
};
