// The state the drawing section needs besides the effect's own variables:
// fonts, images with the pen and the redraw rate, and the mouse.
#pragma once

#include <cstdint>
#include <map>

#include "runtime/vorpex_files.h"

class CVorpexFonts : public CVorpexFiles {
 public:
  std::map<std::int32_t, FontSlot> fontSlots;
  double textHeight = 0.0;

 protected:
  CVorpexFonts() = default;
  ~CVorpexFonts() = default;
};

class CVorpexGraphics : public CVorpexFonts {
 public:
  // The record of an image index, loaded on the first lookup after a data-file
  // name has been declared for it: from the embedded resource with that id, else
  // from the named file next to the module. A failed load is logged once and
  // not retried.
  ImageRecord& getImage(std::int32_t index);

  std::map<std::int32_t, ImageRecord> images;
  double penX = 0.0;
  double penY = 0.0;
  // Redraws per second; not above 0 means none. A resume sets it on the host's
  // thread while the editor's thread reads it, so it is shared.
  alignas(kSharedRealAlignment) double redrawRate = 0.0;

 protected:
  CVorpexGraphics() = default;
  ~CVorpexGraphics();
};

// Mouse button bits as the sections see them.
inline constexpr std::int32_t kMouseLeft = 1;
inline constexpr std::int32_t kMouseRight = 2;
inline constexpr std::int32_t kMouseControl = 4;
inline constexpr std::int32_t kMouseShift = 8;
inline constexpr std::int32_t kMouseAlt = 16;
inline constexpr std::int32_t kMouseMiddle = 64;

class CVorpexMouse : public CVorpexGraphics {
 public:
  double mouseButtons = 0.0;  // bits at the last press, 0 after a release
  double mouseX = 0.0;
  double mouseY = 0.0;

 protected:
  CVorpexMouse() = default;
  ~CVorpexMouse() = default;
};
