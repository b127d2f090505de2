// What a backend (cairo on Linux, Win32 with GDI+ on Windows) supplies to the
// portable kit. The portable code calls only these functions and the virtual
// operations of CDrawContext and CFrameBackend; everything platform-specific
// lives in the backend's folder.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/gui/cbitmappixels.h"
#include "platform/gui/crect.h"

class CFrame;

namespace gui_backend {

// Called by the portable kit when the first frame or bitmap is built and when
// the last one is gone (counted in the portable code, never from a static
// constructor or from DllMain). GDI+ starts and stops here.
void start();
void stop();

// Decodes an image (PNG at least) into 32-bit ARGB pixels; false, with out
// left empty, when the bytes do not decode.
bool decodeImage(const void* bytes, std::size_t size, CBitmapPixels& out);
// Decodes an image file. The path is 8-bit text in the system's code page
// (the ANSI code page on Windows); separators may be '\' or '/'.
bool decodeImageFile(const char* path, CBitmapPixels& out);

// Whether two face names are the same, compared without regard to case as the
// system compares 8-bit text of its ANSI code page.
bool sameFaceName(const char* a, const char* b);

// The frame's presence on the platform: a child window of the host's window,
// or nothing at all for a headless frame that paints on request.
class CFrameBackend {
 public:
  virtual ~CFrameBackend() = default;
  // The portable frame has noted the rectangle as invalid; a window asks for
  // a paint of it.
  virtual void invalidate(const CRect& rect) = 0;
  // The editor's idle; a window may paint what is pending.
  virtual void idle() = 0;
};

// True when a frame can live in the window a host gives the editor. Where it
// cannot, the editor is not offered to the host at all; its frames still paint
// on request.
bool framesInHostWindows();

// Made once per frame, at the end of the frame's construction. parentWindow is
// the host's window (an HWND on Windows); it may be null.
std::unique_ptr<CFrameBackend> createFrameBackend(CFrame& frame, void* parentWindow);

}  // namespace gui_backend
