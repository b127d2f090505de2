/*
 * Drops one reference; at zero the object deletes itself, so it must come from new.
 */
#include "platform/gui/cbaseobject.h"

void CBaseObject::forget() {
  if (--nbReference == 0) delete this;
}
