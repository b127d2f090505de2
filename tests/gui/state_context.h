// A draw context that keeps only the kit's portable state and the filled
// rectangles, so state, font and paint rules can be tested on any backend.
#pragma once

#include <vector>

#include "platform/gui/cdrawcontext.h"

class StateContext : public CDrawContext {
 public:
  explicit StateContext(const CRect& clip = CRect(0, 0, 10, 10)) : CDrawContext(clip) {}
  std::vector<CRect> fills;

 protected:
  void fillRect(const CRect& rect) override { fills.push_back(rect); }
  void strokeRect(const CRect&) override {}
  void fillEllipse(const CRect&) override {}
  void strokeEllipse(const CRect&) override {}
  void fillArc(const CRect&, double, double) override {}
  void strokeArc(const CRect&, double, double) override {}
  void strokeLine(const CPoint&, const CPoint&) override {}
  void setPixel(int32, int32, const CColor&) override {}
  void blendPixels(const CBitmapPixels&, const CPoint&) override {}
  double measureText(const char*, CTextEncoding) override { return 0; }
  CFontMetrics fontMetrics() override { return {}; }
  void showText(const char*, CTextEncoding, const CPoint&, const CRect&, bool) override {}
};
