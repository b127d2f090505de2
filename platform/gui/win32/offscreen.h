// The frame's off-screen buffer: a top-down 32-bit DIB section that GDI+ draws
// into directly (as a premultiplied ARGB bitmap over the same bits) and that
// GDI then copies to the window in one BitBlt, so a paint never flickers.
#pragma once

#include <windows.h>

#include "platform/gui/cbitmappixels.h"
#include "platform/gui/crect.h"

class CFrame;

class COffscreen {
 public:
  COffscreen() = default;
  ~COffscreen();
  COffscreen(const COffscreen&) = delete;
  COffscreen& operator=(const COffscreen&) = delete;

  // Makes the buffer width by height, keeping its pixels when it already has
  // that size; false when it cannot.
  bool ensureSize(int32 width, int32 height);
  // Paints area of the frame into the buffer through a GDI+ draw context.
  void paint(CFrame& frame, const CRect& area);

  HDC deviceContext() const { return dc; }
  int32 getWidth() const { return width; }
  int32 getHeight() const { return height; }
  // The buffer as plain ARGB; and the reverse, for a paint over earlier pixels.
  CBitmapPixels pixels() const;
  void setPixels(const CBitmapPixels& image);

 private:
  void release();
  std::uint32_t* bitsAt(int32 y) const;

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  void* bits = nullptr;
  int32 width = 0;
  int32 height = 0;
};
