/*
 * Stores a null name as empty text and leaves comparing face names to the backend.
 */
#include "platform/gui/cfontdesc.h"

#include "platform/gui/backend.h"

CFontDesc::CFontDesc(const char* name_, CCoord size_, int32 style_)
    : name(name_ ? name_ : ""), size(size_), style(style_) {}

bool CFontDesc::hasFace(const char* face) const {
  return gui_backend::sameFaceName(name.c_str(), face);
}
