#include "platform/gui/backend_use.h"

#include <mutex>

#include "platform/gui/backend.h"

namespace gui_backend {
namespace {

// Bitmaps may be made or released away from the GUI thread (at the effect's
// destruction), so the count is guarded.
std::mutex& useMutex() {
  static std::mutex mutex;
  return mutex;
}
int useCount = 0;

}  // namespace

void acquire() {
  std::lock_guard<std::mutex> lock(useMutex());
  if (useCount++ == 0) start();
}

void release() {
  std::lock_guard<std::mutex> lock(useMutex());
  if (useCount > 0 && --useCount == 0) stop();
}

}  // namespace gui_backend
