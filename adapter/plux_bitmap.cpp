// Bitmap handles: a slot holding at most one kit bitmap, with one reference
// of its own on it.
#include <cmath>

#include "adapter/cplux.h"
#include "adapter/plux_color.h"
#include "platform/boundary/boundary.h"
#include "platform/gui/cbitmap.h"

// The slot outlives the bitmaps put into it: a handle can be loaded again and again, and the
// effect's pointer to it stays valid until Plux_BitmapDelete.
struct PluxBitmap {
  CBitmap* bitmap = nullptr;
};

namespace {
// Nulling the pointer after forget() makes a second call harmless and keeps held() from returning
// a bitmap whose reference was given up.
void empty(PluxBitmap& handle) {
  if (handle.bitmap) handle.bitmap->forget();
  handle.bitmap = nullptr;
}

// Keeps a bitmap that decoded to a size; anything else leaves the handle empty.
std::int32_t keepIfSized(PluxBitmap& handle, CBitmap* bitmap) {
  // Stored before the size is checked, so that empty() can release it on failure. A bitmap of 0 by
  // 0 is thus dropped again and the answer is 0.
  handle.bitmap = bitmap;
  if (bitmap->getWidth() > 0 && bitmap->getHeight() > 0) return 1;
  empty(handle);
  return 0;
}

// The old bitmap goes before the new one is built, so a failed load does not bring the earlier
// picture back. If the constructor throws, the slot is already empty.
std::int32_t loadResource(PluxBitmap* handle, const CResourceDescription& resource) {
  if (!handle) return 0;
  empty(*handle);
  return keepIfSized(*handle, new CBitmap(resource));
}

// A load that runs out of memory is one that failed: the handle stays empty.
template <typename Load>
std::int32_t guardedLoad(Load&& load) {
  // The first argument is the answer when the load throws, the same 0 as for a null handle or a
  // bitmap without size.
  return boundary::guarded(std::int32_t{0}, load);
}

// Folds a null handle and an empty slot into one null, so callers need a single test.
CBitmap* held(PluxBitmap* handle) { return handle ? handle->bitmap : nullptr; }

// Null outside onDraw, because the view clears the field when painting ends; the drawing functions
// below then return 0.
CDrawContext* context(CPlux* plux) { return plux ? plux->drawContext : nullptr; }

CRect destination(double left, double top, double right, double bottom) {
  return CRect(left, top, right, bottom);
}
}  // namespace

PluxBitmap* Plux_BitmapNew() {
  return boundary::guarded(static_cast<PluxBitmap*>(nullptr), [] { return new PluxBitmap; });
}

std::int32_t Plux_BitmapDelete(PluxBitmap* bitmap) {
  if (!bitmap) return 0;
  // The struct has no destructor of its own, so deleting it without this would leak the reference
  // on the bitmap.
  empty(*bitmap);
  delete bitmap;
  return 1;
}

std::int32_t Plux_BitmapLoadResource(PluxBitmap* bitmap, std::int32_t id) {
  // The description is built inside the guarded call, so an exception from it also ends as 0.
  return guardedLoad([&] { return loadResource(bitmap, CResourceDescription(id)); });
}

std::int32_t Plux_BitmapLoadNamedResource(PluxBitmap* bitmap, const char* name) {
  // The description copies the name, so a temporary text is safe here.
  return guardedLoad([&] { return loadResource(bitmap, CResourceDescription(name)); });
}

// Whatever decodes is kept, whatever its size.
std::int32_t Plux_BitmapLoadFile(PluxBitmap* bitmap, const char* path) {
  if (!bitmap) return 0;
  // Done before the path is checked, so a null path still clears the slot.
  empty(*bitmap);
  if (!path) return 0;
  // The kit reads the path in the system's code page, so a non-ASCII name
  // still finds its file.
  bitmap->bitmap = boundary::guarded(static_cast<CBitmap*>(nullptr),
                                     [&] { return CBitmap::createFromFile(path); });
  return bitmap->bitmap ? 1 : 0;
}

double Plux_BitmapGetWidth(PluxBitmap* bitmap) {
  const CBitmap* b = held(bitmap);
  // Drops any fraction, so 12.9 is reported as 12. An empty handle gives 0.
  return b ? std::trunc(b->getWidth()) : 0.0;
}

double Plux_BitmapGetHeight(PluxBitmap* bitmap) {
  const CBitmap* b = held(bitmap);
  return b ? std::trunc(b->getHeight()) : 0.0;
}

std::int32_t Plux_BitmapGetTransparentColor(PluxBitmap* bitmap, std::int32_t* r, std::int32_t* g,
                                            std::int32_t* b, std::int32_t* a) {
  const CBitmap* kept = held(bitmap);
  if (!kept) return 0;
  // Reached only with a bitmap held; on a 0 answer the caller's variables keep their old values.
  unpackColor(kept->getTransparentColor(), r, g, b, a);
  return 1;
}

std::int32_t Plux_BitmapSetTransparentColor(PluxBitmap* bitmap, std::int32_t r, std::int32_t g,
                                            std::int32_t b, std::int32_t a) {
  CBitmap* kept = held(bitmap);
  if (!kept) return 0;
  // Only the low byte of each component is used: 255 stays 255, 256 becomes 0 and -1 becomes 255.
  kept->setTransparentColor(packColor(r, g, b, a));
  return 1;
}

std::int32_t Plux_BitmapGetNoAlpha(PluxBitmap* bitmap) {
  const CBitmap* b = held(bitmap);
  // 0 means either that the flag is off or that there is no bitmap, so the answer alone does not
  // tell them apart.
  return b && b->getNoAlpha() ? 1 : 0;
}

std::int32_t Plux_BitmapSetNoAlpha(PluxBitmap* bitmap, bool flag) {
  CBitmap* b = held(bitmap);
  if (!b) return 0;
  b->setNoAlpha(flag);
  return 1;
}

std::int32_t Plux_BitmapDraw(PluxBitmap* bitmap, CPlux* plux, double left, double top, double right,
                             double bottom, double sourceX, double sourceY) {
  CBitmap* b = held(bitmap);
  CDrawContext* dc = context(plux);
  if (!b || !dc) return 0;
  // The rectangle is in the view being painted, while the source point picks the position inside
  // the bitmap where copying starts.
  b->draw(dc, destination(left, top, right, bottom), CPoint(sourceX, sourceY));
  return 1;
}

std::int32_t Plux_BitmapDrawAlphaBlend(PluxBitmap* bitmap, CPlux* plux, double left, double top,
                                       double right, double bottom, double sourceX, double sourceY,
                                       std::int32_t opacity) {
  CBitmap* b = held(bitmap);
  CDrawContext* dc = context(plux);
  if (!b || !dc) return 0;
  b->drawAlphaBlend(dc, destination(left, top, right, bottom), CPoint(sourceX, sourceY),
                    colorByte(opacity));
  return 1;
}

std::int32_t Plux_BitmapDrawTransparent(PluxBitmap* bitmap, CPlux* plux, double left, double top,
                                        double right, double bottom, double sourceX,
                                        double sourceY) {
  CBitmap* b = held(bitmap);
  CDrawContext* dc = context(plux);
  if (!b || !dc) return 0;
  // Transparency depends on the colour kept in the bitmap, so Plux_BitmapSetTransparentColor has
  // to come before this call to have an effect on it.
  b->drawTransparent(dc, destination(left, top, right, bottom), CPoint(sourceX, sourceY));
  return 1;
}
