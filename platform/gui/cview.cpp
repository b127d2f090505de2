#include "platform/gui/cview.h"

#include "platform/gui/cframe.h"

CView::CView(const CRect& size_) : size(size_) {}

void CView::draw(CDrawContext* /*context*/) {}

CMouseEventResult CView::onMouseDown(CPoint& /*where*/, const int32 /*buttons*/) {
  return kMouseEventNotHandled;
}

CMouseEventResult CView::onMouseUp(CPoint& /*where*/, const int32 /*buttons*/) {
  return kMouseEventNotHandled;
}

CMouseEventResult CView::onMouseMoved(CPoint& /*where*/, const int32 /*buttons*/) {
  return kMouseEventNotHandled;
}

int32 CView::onKeyDown(VstKeyCode& /*keyCode*/) { return -1; }

int32 CView::onKeyUp(VstKeyCode& /*keyCode*/) { return -1; }

void CView::invalidRect(const CRect& rect) {
  if (pParentFrame) pParentFrame->invalidRect(rect);
}

void CView::setViewSize(const CRect& newSize) {
  // Both the old and the new place need repainting.
  invalid();
  size = newSize;
  invalid();
}
