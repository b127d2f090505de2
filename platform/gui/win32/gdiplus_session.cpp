// GDI+ lives from the first frame or bitmap to the last (the portable kit
// counts them). Starting it from DllMain would deadlock on the loader lock, so
// this is reached only from the kit's objects.
#include <windows.h>
#include <gdiplus.h>

#include "platform/gui/backend.h"
#include "platform/gui/win32/gdiplus_session.h"

namespace gui_backend {
namespace {

ULONG_PTR sessionToken = 0;

}  // namespace

void start() {
  if (sessionToken != 0) return;
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok) sessionToken = token;
}

void stop() {
  if (sessionToken == 0) return;
  Gdiplus::GdiplusShutdown(sessionToken);
  sessionToken = 0;
}

bool started() { return sessionToken != 0; }

}  // namespace gui_backend
