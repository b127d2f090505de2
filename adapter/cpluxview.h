// The one view of the editor: it covers the whole frame and hands drawing,
// mouse and keys to the effect's entries.
#pragma once

#include "platform/gui/crect.h"
#include "platform/gui/cview.h"

class CPlux;

class CPluxView : public CView {
 public:
  CPluxView(const CRect& area, CPlux* plux);
  ~CPluxView() override = default;

  // Publishes the context in the adapter for exactly as long as onDraw runs.
  void draw(CDrawContext* context) override;
  // Always handled, so the frame keeps the mouse for this view while a
  // button is held.
  CMouseEventResult onMouseDown(CPoint& where, const int32 buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const int32 buttons) override;
  CMouseEventResult onMouseMoved(CPoint& where, const int32 buttons) override;
  int32 onKeyDown(VstKeyCode& keyCode) override;
  int32 onKeyUp(VstKeyCode& keyCode) override;

  CPlux* pPlux;
  CRect rect;
};
