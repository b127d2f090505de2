// Text in the editor: the font of a slot, lines of text at the pen, and numbers
// written as text.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "adapter/plux.h"
#include "effect/tvorpex_effect.h"

using values::finiteOrZero;
using values::toInt;
using values::toColorByte;

namespace {
// The font's nominal size and the line height both pass through this factor;
// the height keeps the rounding of the trip (13 gives 12.999999999999998).
constexpr double kFontScale = 0.85;
constexpr double kLineGap = 2.0;
constexpr const char* kFallbackFace = "verdana";

// Room for any double in fixed notation with a few hundred decimals; longer
// results are cut. A precision beyond the room could not show anyway, and
// leaving it unbounded would make the C library format billions of digits.
constexpr std::size_t kNumberTextSize = 512;
constexpr std::int32_t kLargestPrecision = static_cast<std::int32_t>(kNumberTextSize);
}  // namespace

void TVorpexEffect::selectFont(std::int32_t slot, const std::string& face, double size) {
  const double scaled = size * kFontScale;
  textHeight = finiteOrZero(scaled / kFontScale);
  FontSlot& font = fontSlots[slot];
  font.face = face;
  font.size = finiteOrZero(scaled);
  font.flags = 0;
  const std::int32_t nominal = toInt(font.size);
  if (Plux_SetFont(pPlux, face.c_str(), nominal, kPluxNormalFace) == 0)
    Plux_SetFont(pPlux, kFallbackFace, nominal, kPluxNormalFace);
}

// Each line starts at the same x, one text height below the one before; the
// pen ends after the last line, as if the text went on from there.
void TVorpexEffect::drawText(const std::string& text) {
  Plux_SetFontColor(pPlux, toColorByte(drawing.colorRed), toColorByte(drawing.colorGreen),
                    toColorByte(drawing.colorBlue), toColorByte(drawing.colorAlpha));
  Plux_SetDrawMode(pPlux, kPluxAntiAliasing);
  std::string_view rest(text);
  for (;;) {
    const std::size_t end = rest.find('\n');
    const std::string line(rest.substr(0, end));
    const double width = Plux_GetStringWidth(pPlux, line.c_str());
    Plux_DrawString(pPlux, line.c_str(), penX, penY, penX + width, penY + textHeight + kLineGap,
                    false, kPluxLeftText);
    if (end == std::string_view::npos) {
      penX = penX + width;
      return;
    }
    penY = penY + textHeight;
    rest.remove_prefix(end + 1);
  }
}

// A negative precision formats as if none were given.
double TVorpexEffect::drawNumber(double n, double digits) {
  const std::int32_t precision = std::min(toInt(digits), kLargestPrecision);
  std::array<char, kNumberTextSize> text{};
  std::snprintf(text.data(), text.size(), "%.*f", static_cast<int>(precision), n);
  drawText(text.data());
  return 0.0;
}
