#include "platform/gui/cviewcontainer.h"

#include <algorithm>

#include "platform/boundary/boundary.h"
#include "platform/gui/cdrawcontext.h"

namespace {

// The views as they are when an event starts, each held by one reference, so
// that a handler may add or remove views (itself included) while the event
// goes round.
class CHeldViews {
 public:
  explicit CHeldViews(const std::vector<CView*>& current) : views(current) {
    for (CView* view : views) view->remember();
  }
  ~CHeldViews() {
    for (CView* view : views) view->forget();
  }
  CHeldViews(const CHeldViews&) = delete;
  CHeldViews& operator=(const CHeldViews&) = delete;

  const std::vector<CView*>& all() const { return views; }

 private:
  std::vector<CView*> views;
};

}  // namespace

CViewContainer::CViewContainer(const CRect& size_) : CView(size_) {}

CViewContainer::~CViewContainer() { removeAll(); }

void CViewContainer::addView(CView* view) {
  if (view == nullptr || isChild(view)) return;
  views.push_back(view);
  if (pParentFrame) view->attached(pParentFrame);
  view->invalid();
}

void CViewContainer::removeView(CView* view, bool withForget) {
  const auto found = std::find(views.begin(), views.end(), view);
  if (found == views.end()) return;
  views.erase(found);
  if (mouseDownView == view) mouseDownView = nullptr;
  view->invalid();
  view->removed();
  if (withForget) view->forget();
}

void CViewContainer::removeAll(bool withForget) {
  mouseDownView = nullptr;
  // Taken out first: a view's destructor may look at the container.
  std::vector<CView*> leaving;
  leaving.swap(views);
  for (CView* view : leaving) {
    view->removed();
    if (withForget) view->forget();
  }
}

CView* CViewContainer::getView(int32 index) const {
  if (index < 0 || index >= getNbViews()) return nullptr;
  return views[static_cast<std::size_t>(index)];
}

bool CViewContainer::isChild(const CView* view) const {
  return std::find(views.begin(), views.end(), view) != views.end();
}

CView* CViewContainer::getViewAt(const CPoint& where) const {
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if ((*it)->getViewSize().pointInside(where)) return *it;
  return nullptr;
}

void CViewContainer::draw(CDrawContext* context) { drawRect(context, size); }

void CViewContainer::drawRect(CDrawContext* context, const CRect& area) {
  if (context == nullptr) return;
  const CRect outerClip = context->getClipRect();
  const CHeldViews held(views);
  for (CView* view : held.all()) {
    if (!isChild(view)) continue;
    CRect part = view->getViewSize();
    part.bound(area);
    part.bound(outerClip);
    if (part.isEmpty()) continue;
    context->setClipRect(part);
    // The kit's paint is where a view's own drawing code runs: one that fails
    // leaves the others to draw and the context's clip as the paint found it.
    boundary::guarded([&] { view->draw(context); });
  }
  context->setClipRect(outerClip);
}

CMouseEventResult CViewContainer::onMouseDown(CPoint& where, const int32 buttons) {
  mouseDownView = nullptr;
  CView* view = getViewAt(where);
  if (view == nullptr) return kMouseEventNotHandled;
  const CHeldViews held({view});
  const CMouseEventResult result = view->onMouseDown(where, buttons);
  // A view that left the container while handling the press keeps no capture.
  if (result == kMouseEventHandled && isChild(view)) mouseDownView = view;
  return result;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint& where, const int32 buttons) {
  CView* view = mouseDownView ? mouseDownView : getViewAt(where);
  mouseDownView = nullptr;
  if (view == nullptr) return kMouseEventNotHandled;
  const CHeldViews held({view});
  return view->onMouseUp(where, buttons);
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint& where, const int32 buttons) {
  CView* view = mouseDownView ? mouseDownView : getViewAt(where);
  if (view == nullptr) return kMouseEventNotHandled;
  const CHeldViews held({view});
  return view->onMouseMoved(where, buttons);
}

int32 CViewContainer::onKeyDown(VstKeyCode& keyCode) {
  const CHeldViews held(views);
  for (auto it = held.all().rbegin(); it != held.all().rend(); ++it)
    if (isChild(*it) && (*it)->onKeyDown(keyCode) != -1) return 1;
  return -1;
}

int32 CViewContainer::onKeyUp(VstKeyCode& keyCode) {
  const CHeldViews held(views);
  for (auto it = held.all().rbegin(); it != held.all().rend(); ++it)
    if (isChild(*it) && (*it)->onKeyUp(keyCode) != -1) return 1;
  return -1;
}

void CViewContainer::attached(CFrame* frame) {
  CView::attached(frame);
  for (CView* view : views) view->attached(frame);
}

void CViewContainer::removed() {
  for (CView* view : views) view->removed();
  CView::removed();
}
