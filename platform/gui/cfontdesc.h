// A font description: face name, size in pixels and style bits (CTxtFace).
// The face is only a name; whether the system has such a font is up to the
// backend, which falls back to a face it has.
#pragma once

#include <string>

#include "platform/gui/cbaseobject.h"
#include "platform/gui/guitypes.h"

class CFontDesc : public CBaseObject {
 public:
  explicit CFontDesc(const char* name = "", CCoord size = 0, int32 style = kNormalFace);

  const char* getName() const { return name.c_str(); }
  // True when face names this description's face, whatever the case of its
  // letters (the system's rules for 8-bit text).
  bool hasFace(const char* face) const;
  CCoord getSize() const { return size; }
  int32 getStyle() const { return style; }

  void setName(const char* newName) { name = newName ? newName : ""; }
  void setSize(CCoord newSize) { size = newSize; }
  void setStyle(int32 newStyle) { style = newStyle; }

 private:
  std::string name;
  CCoord size;
  int32 style;
};

using CFontRef = CFontDesc*;
