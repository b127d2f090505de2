// Face names of the Win32 backend compare as the system compares 8-bit text
// without regard to case, in its ANSI code page.
#include <windows.h>

#include "platform/gui/backend.h"

namespace gui_backend {

bool sameFaceName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return lstrcmpiA(a, b) == 0;
}

}  // namespace gui_backend
