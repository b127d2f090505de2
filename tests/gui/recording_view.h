// A view that notes the events it gets, answering mouse-downs as told.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cview.h"

// Keeps a log of what reaches a view: the mouse and key handlers append to events and draw appends
// the clip rectangle to drawClips, painting nothing. Nothing here empties the two vectors, so a
// test clears them between steps. Only the answer to a mouse-down can be chosen.
struct ViewEvent {
  std::string kind;
  CPoint where;
  int32 buttons = 0;
};

class RecordingView : public CView {
 public:
  explicit RecordingView(const CRect& area, CMouseEventResult answer = kMouseEventHandled)
      : CView(area), downAnswer(answer) {}

  std::vector<ViewEvent> events;
  std::vector<CRect> drawClips;

  void draw(CDrawContext* context) override { drawClips.push_back(context->getClipRect()); }
  CMouseEventResult onMouseDown(CPoint& where, const int32 buttons) override {
    events.push_back({"down", where, buttons});
    return downAnswer;
  }
  CMouseEventResult onMouseUp(CPoint& where, const int32 buttons) override {
    events.push_back({"up", where, buttons});
    return kMouseEventHandled;
  }
  CMouseEventResult onMouseMoved(CPoint& where, const int32 buttons) override {
    events.push_back({"moved", where, buttons});
    return kMouseEventHandled;
  }
  int32 onKeyDown(VstKeyCode& key) override {
    // Reuses the mouse fields: where holds the character as x and the virtual key as y, and
    // buttons holds the modifier.
    events.push_back({"key", CPoint(key.character, key.virt), key.modifier});
    return 1;
  }

 private:
  CMouseEventResult downAnswer;
};
