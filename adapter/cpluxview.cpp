/*
 * Passes the view's paint, mouse and key events to the effect's callbacks. Each handler picks its
 * entry from the table in CPlux, and a shared helper makes the call if the entry is set. draw()
 * also publishes the context in CPlux, which is where the Plux_* drawing functions find it.
 */
#include "adapter/cpluxview.h"

#include "adapter/cplux.h"

namespace {
using MouseEntry = void (*)(CPlux*, double, double, std::int32_t);
using KeyEntry = void (*)(CPlux*, std::int32_t, std::uint8_t, std::uint8_t);

CMouseEventResult forwardMouse(MouseEntry entry, CPlux* plux, const CPoint& where, int32 buttons) {
  // Coordinates pass through as the kit delivers them, with no offset for the view's origin.
  if (entry) entry(plux, where.x, where.y, buttons);
  return kMouseEventHandled;
}

int32 forwardKey(KeyEntry entry, CPlux* plux, const VstKeyCode& key) {
  if (entry) entry(plux, key.character, key.modifier, key.virt);
  // A key counts as handled even when the effect has no entry for it.
  return 1;
}

// Clears the published context however onDraw ends.
class PublishedContext {
 public:
  PublishedContext(CPlux& owner, CDrawContext* context) : plux(owner) { plux.drawContext = context; }
  ~PublishedContext() { plux.drawContext = nullptr; }
  PublishedContext(const PublishedContext&) = delete;
  PublishedContext& operator=(const PublishedContext&) = delete;

 private:
  CPlux& plux;
};
}  // namespace

CPluxView::CPluxView(const CRect& area, CPlux* plux) : CView(area), pPlux(plux), rect(area) {}

void CPluxView::draw(CDrawContext* context) {
  const auto onDraw = pPlux->callbacks.onDraw;
  if (!onDraw || !context) return;
  // A named object lives to the end of the function; an unnamed temporary would clear the context
  // before onDraw ran.
  PublishedContext published(*pPlux, context);
  // The size is that of the area given at construction, so a 400 by 300 editor always reports 400
  // and 300.
  onDraw(pPlux, rect.getWidth(), rect.getHeight());
}

CMouseEventResult CPluxView::onMouseDown(CPoint& where, const int32 buttons) {
  return forwardMouse(pPlux->callbacks.onMouseDown, pPlux, where, buttons);
}

CMouseEventResult CPluxView::onMouseUp(CPoint& where, const int32 buttons) {
  return forwardMouse(pPlux->callbacks.onMouseUp, pPlux, where, buttons);
}

CMouseEventResult CPluxView::onMouseMoved(CPoint& where, const int32 buttons) {
  return forwardMouse(pPlux->callbacks.onMouseMoved, pPlux, where, buttons);
}

int32 CPluxView::onKeyDown(VstKeyCode& keyCode) {
  return forwardKey(pPlux->callbacks.onKeyDown, pPlux, keyCode);
}

int32 CPluxView::onKeyUp(VstKeyCode& keyCode) {
  return forwardKey(pPlux->callbacks.onKeyUp, pPlux, keyCode);
}
