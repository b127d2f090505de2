// A view: a rectangle of the frame that draws itself and answers mouse and key
// events. Views are reference counted and owned by the container they are
// added to.
#pragma once

#include "platform/gui/cbaseobject.h"
#include "platform/gui/cpoint.h"
#include "platform/gui/crect.h"
#include "platform/gui/guitypes.h"
#include "platform/vst/aeffect.h"

class CDrawContext;
class CFrame;

class CView : public CBaseObject {
 public:
  explicit CView(const CRect& size);
  ~CView() override = default;

  // Called with a context already clipped to the part of the view to paint.
  virtual void draw(CDrawContext* context);

  // where is in frame pixels; buttons holds CButton bits. Answering
  // kMouseEventHandled to a mouse-down captures the mouse for this view until
  // the release.
  virtual CMouseEventResult onMouseDown(CPoint& where, const int32 buttons);
  virtual CMouseEventResult onMouseUp(CPoint& where, const int32 buttons);
  virtual CMouseEventResult onMouseMoved(CPoint& where, const int32 buttons);

  // 1 when the key was used, -1 when not.
  virtual int32 onKeyDown(VstKeyCode& keyCode);
  virtual int32 onKeyUp(VstKeyCode& keyCode);

  // Marks a rectangle (frame pixels) for the next paint; does nothing while
  // the view is in no frame.
  void invalidRect(const CRect& rect);
  void invalid() { invalidRect(size); }

  const CRect& getViewSize() const { return size; }
  void setViewSize(const CRect& newSize);
  CFrame* getFrame() const { return pParentFrame; }

  // Containers call these when the view joins or leaves a frame.
  virtual void attached(CFrame* frame) { pParentFrame = frame; }
  virtual void removed() { pParentFrame = nullptr; }

 protected:
  CRect size;
  CFrame* pParentFrame = nullptr;
};
