#include "platform/gui/cframe.h"

#include "platform/gui/backend.h"
#include "platform/gui/backend_use.h"
#include "platform/gui/cdrawcontext.h"

CFrame::CFrame(const CRect& size_, void* systemWindow_, VSTGUIEditorInterface* editor_)
    : CViewContainer(CRect(size_).normalize()), systemWindow(systemWindow_), editor(editor_) {
  gui_backend::acquire();
  pParentFrame = this;
  backend = gui_backend::createFrameBackend(*this, systemWindow);
}

CFrame::~CFrame() {
  backend.reset();
  removeAll();
  pParentFrame = nullptr;
  gui_backend::release();
}

void CFrame::paint(CDrawContext* context, const CRect& area) {
  if (context == nullptr) return;
  CRect part = area;
  part.bound(getLocalArea());
  if (part.isEmpty()) return;
  // Settled before the views draw, so that what they invalidate while drawing
  // stays pending. A paint that covers only some of the pending area leaves
  // all of it pending: it is kept as one covering rectangle.
  CRect covered = invalidArea;
  covered.bound(part);
  if (covered == invalidArea) invalidArea = CRect();
  const CRect outerClip = context->getClipRect();
  CRect clip = part;
  clip.bound(outerClip);
  if (!clip.isEmpty()) {
    context->setClipRect(clip);
    const CColor fill = context->getFillColor();
    context->setFillColor(backgroundColor);
    context->drawRect(part, kDrawFilled);
    context->setFillColor(fill);
    drawRect(context, part);
    context->setClipRect(outerClip);
  }
}

void CFrame::invalidRect(const CRect& rect) {
  CRect part = rect;
  part.normalize().bound(getLocalArea());
  if (part.isEmpty()) return;
  invalidArea.unite(part);
  if (backend) backend->invalidate(part);
}

void CFrame::idle() {
  if (backend) backend->idle();
}
