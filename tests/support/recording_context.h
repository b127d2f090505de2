// A draw context that puts no pixels down: it notes what the kit asked of it,
// and keeps the kit's portable state, so drawing and the state, font and paint
// rules can be checked the same way on every platform and backend. Text is
// 7 units a character, 9 up and 3 down.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/cdrawcontext.h"

struct DrawnShape {
  std::string kind;  // "fillRect", "strokeRect", "fillArc", "text", ...
  CRect rect;
  double start = 0.0;
  double sweep = 0.0;
  CColor color;
  std::string text;
};

class RecordingContext : public CDrawContext {
 public:
  explicit RecordingContext(const CRect& clip = CRect(0, 0, 10, 10)) : CDrawContext(clip) {}

  std::vector<DrawnShape> shapes;

  // The filled rectangles, in order.
  std::vector<CRect> fills() const {
    std::vector<CRect> rects;
    for (const DrawnShape& shape : shapes)
      if (shape.kind == "fillRect") rects.push_back(shape.rect);
    return rects;
  }

 protected:
  void fillRect(const CRect& rect) override { note("fillRect", rect, getFillColor()); }
  void strokeRect(const CRect& rect) override { note("strokeRect", rect, getFrameColor()); }
  void fillEllipse(const CRect& rect) override { note("fillEllipse", rect, getFillColor()); }
  void strokeEllipse(const CRect& rect) override { note("strokeEllipse", rect, getFrameColor()); }
  void fillArc(const CRect& rect, double start, double sweep) override {
    note("fillArc", rect, getFillColor(), start, sweep);
  }
  void strokeArc(const CRect& rect, double start, double sweep) override {
    note("strokeArc", rect, getFrameColor(), start, sweep);
  }
  void strokeLine(const CPoint& from, const CPoint& to) override {
    note("line", CRect(from.x, from.y, to.x, to.y), getFrameColor());
  }
  void setPixel(int32 x, int32 y, const CColor& color) override {
    note("pixel", CRect(x, y, x + 1, y + 1), color);
  }
  void blendPixels(const CBitmapPixels& pixels, const CPoint& topLeft) override {
    note("pixels", CRect(topLeft.x, topLeft.y, topLeft.x + pixels.width, topLeft.y + pixels.height),
         CColor{});
  }
  double measureText(const char* text, CTextEncoding) override {
    return 7.0 * static_cast<double>(std::string(text).size());
  }
  CFontMetrics fontMetrics() override { return {9.0, 3.0}; }
  void showText(const char* text, CTextEncoding, const CPoint& origin, const CRect& clip,
                bool) override {
    DrawnShape shape{"text", clip, origin.x, origin.y, getFontColor(), text};
    shapes.push_back(shape);
  }

 private:
  void note(const char* kind, const CRect& rect, const CColor& color, double start = 0.0,
            double sweep = 0.0) {
    shapes.push_back(DrawnShape{kind, rect, start, sweep, color, {}});
  }
};
