// A headless frame with one view that runs the test's drawing, rendered to an
// image whose pixels the tests read.
#pragma once

#include <functional>
#include <utility>

#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cframe.h"
#include "platform/gui/offscreen_render.h"

class PaintView : public CView {
 public:
  using Painter = std::function<void(CDrawContext&)>;
  PaintView(const CRect& area, Painter paint) : CView(area), painter(std::move(paint)) {}
  void draw(CDrawContext* context) override { painter(*context); }

 private:
  Painter painter;
};

class HeadlessCanvas {
 public:
  static constexpr std::uint32_t kBackground = 0xffffffff;

  HeadlessCanvas(int width, int height)
      : frame(new CFrame(CRect(0, 0, width, height), nullptr, nullptr)) {
    frame->setBackgroundColor(kWhiteCColor);
  }
  ~HeadlessCanvas() { frame->forget(); }
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  // Renders the frame with painter drawing over the whole of it.
  const CBitmapPixels& paint(PaintView::Painter painter) {
    frame->removeAll();
    frame->addView(new PaintView(frame->getLocalArea(), std::move(painter)));
    image = renderToImage(*frame);
    return image;
  }
  std::uint32_t at(int x, int y) const { return image.at(x, y); }
  // Pixels that are not the background colour, inside [0, width) x [0, height).
  int countChanged() const {
    int changed = 0;
    for (const std::uint32_t p : image.argb) changed += p != kBackground;
    return changed;
  }
  CFrame& getFrame() { return *frame; }

 private:
  CFrame* frame;
  CBitmapPixels image;
};
