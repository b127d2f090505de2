/*
 * Paints the fixed test picture and notes paints and mouse events in a PatternState.
 * createPatternPlugin allocates that state and hands it over as the plug-in's user data; the
 * callbacks reach it through stateOf, and onDestroy frees it. The host reads the notes back
 * through getParameter.
 */
#include "tests/screenshot/pattern_picture.h"

#include <new>

namespace {

PatternState& stateOf(CPlux* plux) { return *static_cast<PatternState*>(Plux_GetUserData(plux)); }

void onCreate(CPlux* plux) {
  Plux_SetNumInputs(plux, 2);
  Plux_SetNumOutputs(plux, 2);
  Plux_CreateEditor(plux, kPatternWidth, kPatternHeight);
}

void onDestroy(CPlux* plux) {
  PatternState* state = &stateOf(plux);
  Plux_BitmapDelete(state->bitmap);
  delete state;
}

// The last argument of DrawRect selects fill (1), outline (0) or both (2). The background fill has
// to come first because it covers the whole editor. fixedPixels() repeats these coordinates and
// colours, so a change here needs the same change there.
void drawShapes(CPlux* plux) {
  Plux_SetFillColor(plux, 16, 32, 48, 255);
  Plux_DrawRect(plux, 0, 0, kPatternWidth, kPatternHeight, 1);
  Plux_SetFillColor(plux, 200, 30, 40, 255);
  Plux_DrawRect(plux, 10, 10, 50, 30, 1);
  Plux_SetFrameColor(plux, 20, 220, 60, 255);
  Plux_DrawRect(plux, 60, 10, 90, 40, 0);
  Plux_SetFillColor(plux, 240, 240, 240, 255);
  Plux_SetFrameColor(plux, 0, 0, 0, 255);
  Plux_DrawRect(plux, 100, 10, 130, 40, 2);
  Plux_SetFillColor(plux, 90, 90, 250, 255);
  Plux_DrawRect(plux, 150, 60, 140, 50, 1);  // corners in the other order
  Plux_SetFrameColor(plux, 250, 200, 0, 255);
  Plux_MoveTo(plux, 10, 50);
  Plux_LineTo(plux, 80, 50);
  Plux_MoveTo(plux, 5, 60);
  Plux_LineTo(plux, 5, 100);
  Plux_MoveTo(plux, 20, 95);
  // 20 across and 20 down, exactly 45 degrees, so the pixels of the line are known.
  Plux_LineTo(plux, 40, 115);
}

void drawText(CPlux* plux) {
  Plux_SetFont(plux, "Courier New", 14, 0);
  Plux_SetFontColor(plux, 255, 255, 255, 255);
  Plux_DrawString(plux, "PATTERN", 10, 70, 90, 90, false, 0);
  // A box of no width and height: the checks expect no ink around it.
  Plux_DrawString(plux, "ERROR", 95, 100, 95, 100, false, 0);
}

void drawBitmap(CPlux* plux, PatternState& state) {
  // Loaded at the first paint and kept for later ones until onDestroy deletes it.
  if (!state.bitmap) {
    state.bitmap = Plux_BitmapNew();
    Plux_BitmapLoadResource(state.bitmap, kPatternBitmapId);
  }
  Plux_BitmapDraw(state.bitmap, plux, 100, 60, 106, 64, 0, 0);
  // A 3 by 2 part of the bitmap, taken from its point (2, 1).
  Plux_BitmapDraw(state.bitmap, plux, 110, 60, 113, 62, 2, 1);
}

void onDraw(CPlux* plux, double, double) {
  PatternState& state = stateOf(plux);
  state.values[kDraws] += 1;
  drawShapes(plux);
  drawText(plux);
  drawBitmap(plux, state);
}

// Relies on the enum keeping count, x, y and buttons next to each other. With kUpCount, which is
// 4, a release raises value 4 and stores its details in 5, 6 and 7.
void record(CPlux* plux, PatternParameter first, double x, double y, std::int32_t buttons) {
  double* values = stateOf(plux).values;
  values[first] += 1;
  values[first + 1] = x;
  values[first + 2] = y;
  values[first + 3] = buttons;
}

double getParameter(CPlux* plux, std::int32_t index) {
  // The index comes from the host and is checked before it reaches the array.
  if (index < 0 || index >= kPatternParameterCount) return 0;
  return stateOf(plux).values[index];
}

PluxCallbacks makeTable() {
  // The braces set every callback to null, so those not assigned below stay unset.
  PluxCallbacks table{};
  table.onCreate = onCreate;
  table.onDestroy = onDestroy;
  table.onDraw = onDraw;
  table.onMouseDown = [](CPlux* p, double x, double y, std::int32_t b) {
    record(p, kDownCount, x, y, b);
  };
  table.onMouseUp = [](CPlux* p, double x, double y, std::int32_t b) {
    record(p, kUpCount, x, y, b);
  };
  table.getParameter = getParameter;
  return table;
}

}  // namespace

const PluxCallbacks& patternCallbacks() {
  // Built once on first use and static, so the address given to Plux_Create stays valid after this
  // call.
  static const PluxCallbacks table = makeTable();
  return table;
}

CPlux* createPatternPlugin(audioMasterCallback host) {
  auto* state = new (std::nothrow) PatternState;
  if (!state) return nullptr;
  CPlux* plux = Plux_Create(state, &patternCallbacks(), host, 1, kPatternParameterCount);
  // A created plug-in frees its state in onDestroy; without a plug-in it has to be freed here.
  if (!plux) delete state;
  return plux;
}
