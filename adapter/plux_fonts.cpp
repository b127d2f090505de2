// The font cache: one description per face, found newest first and without
// regard to case, so selecting a face on every paint creates nothing new.
#include <cmath>
#include <limits>
#include <memory>

#include "adapter/cplux.h"
#include "platform/boundary/boundary.h"
#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cfontdesc.h"

static_assert(kPluxNormalFace == kNormalFace && kPluxBoldFace == kBoldFace &&
              kPluxItalicFace == kItalicFace && kPluxUnderlineFace == kUnderlineFace);

namespace {
CFontDesc* cachedFont(CPlux& plux, const char* face) {
  for (auto it = plux.fonts.rbegin(); it != plux.fonts.rend(); ++it)
    if (*it && (*it)->hasFace(face)) return *it;
  return nullptr;
}

struct Forget {
  void operator()(CFontDesc* font) const { font->forget(); }
};

// A cache that cannot grow releases the new description again.
CFontDesc* addFont(CPlux& plux, const char* face) {
  std::unique_ptr<CFontDesc, Forget> font(new CFontDesc(face, 0, 0));
  plux.fonts.push_back(font.get());
  return font.release();
}

void selectFont(CPlux& plux, CDrawContext& dc, const char* face, std::int32_t size,
                std::int32_t style) {
  CFontDesc* font = cachedFont(plux, face);
  if (!font) font = addFont(plux, face);
  dc.setFont(font, size, style);
}

std::int32_t truncated(double value) {
  if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<std::int32_t>::max()))) return 0;
  return static_cast<std::int32_t>(value);
}

CDrawContext* context(CPlux* plux) { return plux ? plux->drawContext : nullptr; }
}  // namespace

void releaseFontCache(CPlux& plux) {
  for (CFontDesc*& font : plux.fonts) {
    if (font) font->forget();
    font = nullptr;
  }
}

std::int32_t Plux_SetFont(CPlux* plux, const char* face, std::int32_t size, std::int32_t style) {
  CDrawContext* dc = context(plux);
  if (!dc || !face) return 0;
  // Out of memory the font stays as it was, and the caller learns of it.
  return boundary::guarded(std::int32_t{0}, [&] {
    selectFont(*plux, *dc, face, size, style);
    return std::int32_t{1};
  });
}

std::int32_t Plux_GetFontSize(CPlux* plux) {
  CDrawContext* dc = context(plux);
  return dc ? truncated(dc->getFontSize()) : 0;
}

double Plux_GetStringWidth(CPlux* plux, const char* text) {
  CDrawContext* dc = context(plux);
  return dc && text ? dc->getStringWidth(text) : 0.0;
}
