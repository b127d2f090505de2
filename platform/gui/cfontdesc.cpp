#include "platform/gui/cfontdesc.h"

CFontDesc::CFontDesc(const char* name_, CCoord size_, int32 style_)
    : name(name_ ? name_ : ""), size(size_), style(style_) {}
