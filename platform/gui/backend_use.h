// Counts the kit objects that need the backend started (frames and bitmaps):
// the first one starts it, the last one stops it.
#pragma once

namespace gui_backend {

void acquire();
void release();

// Held as a member, it keeps the backend started for the owner's lifetime.
class CBackendUse {
 public:
  CBackendUse() { acquire(); }
  ~CBackendUse() { release(); }
  CBackendUse(const CBackendUse&) = delete;
  CBackendUse& operator=(const CBackendUse&) = delete;
};

}  // namespace gui_backend
