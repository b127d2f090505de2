// A view that holds other views: it draws them in the order they were added and
// hands each mouse event to the topmost view under the point.
#pragma once

#include <vector>

#include "platform/gui/cview.h"

class CViewContainer : public CView {
 public:
  explicit CViewContainer(const CRect& size);
  // Releases every view it still holds.
  ~CViewContainer() override;

  // Takes over the caller's reference: the container forgets the view when it
  // is removed or when the container is deleted. A null view or one already
  // held is ignored.
  void addView(CView* view);
  // Forgets the view too unless withForget is false.
  void removeView(CView* view, bool withForget = true);
  void removeAll(bool withForget = true);

  int32 getNbViews() const { return static_cast<int32>(views.size()); }
  CView* getView(int32 index) const;
  bool isChild(const CView* view) const;
  // The topmost view whose rectangle holds the point, or null.
  CView* getViewAt(const CPoint& where) const;

  void draw(CDrawContext* context) override;
  // Draws the views that meet area, each with the clip narrowed to its part.
  virtual void drawRect(CDrawContext* context, const CRect& area);

  CMouseEventResult onMouseDown(CPoint& where, const int32 buttons) override;
  CMouseEventResult onMouseUp(CPoint& where, const int32 buttons) override;
  CMouseEventResult onMouseMoved(CPoint& where, const int32 buttons) override;
  int32 onKeyDown(VstKeyCode& keyCode) override;
  int32 onKeyUp(VstKeyCode& keyCode) override;

  void attached(CFrame* frame) override;
  void removed() override;

  // The view that took the last mouse-down and gets the moves and the release
  // until then; null when none holds the mouse.
  CView* getMouseDownView() const { return mouseDownView; }

 protected:
  std::vector<CView*> views;
  CView* mouseDownView = nullptr;
};
