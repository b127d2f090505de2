// A view that notes what reaches it: the mouse events, the keys and the clip
// of every drawing. It answers mouse-downs and key-ups as told (by default it
// takes the press and leaves the key-up to others), and draws with the
// painter it is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cview.h"

struct ViewEvent {
  std::string kind;  // "down", "up" or "moved"
  CPoint where;
  int32 buttons = 0;
};

class RecordingView : public CView {
 public:
  using Painter = std::function<void(CDrawContext&)>;

  explicit RecordingView(const CRect& area, CMouseEventResult answer = kMouseEventHandled)
      : CView(area), downAnswer(answer) {}

  std::vector<ViewEvent> events;
  std::vector<VstKeyCode> keysDown;
  std::vector<VstKeyCode> keysUp;
  std::vector<CRect> drawClips;
  Painter painter;
  int32 keyUpAnswer = -1;

  void draw(CDrawContext* context) override {
    drawClips.push_back(context->getClipRect());
    if (painter) painter(*context);
  }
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
    keysDown.push_back(key);
    return 1;
  }
  int32 onKeyUp(VstKeyCode& key) override {
    keysUp.push_back(key);
    return keyUpAnswer;
  }

 private:
  CMouseEventResult downAnswer;
};
