// The plug-in adapter's flat interface: the callback table through which host
// operations reach an effect, and the Plux_* services through which an effect
// reaches the host, the editor, drawing and bitmaps. Nothing here needs the
// VST base or the GUI kit; both stay behind the adapter.
#pragma once

#include <cstdint>

#include "platform/vst/aeffect.h"

class CPlux;        // the adapter handle
struct PluxBitmap;  // a bitmap handle: a slot holding at most one bitmap

// 29 entries in this order. Every entry takes the adapter handle first; an empty
// (null) entry makes the adapter answer a neutral value.
struct PluxCallbacks {
  void (*onCreate)(CPlux* plux);
  void (*onDestroy)(CPlux* plux);
  void (*onOpen)(CPlux* plux);
  void (*onSuspend)(CPlux* plux);
  void (*onResume)(CPlux* plux);
  void (*onIdle)(CPlux* plux);
  void (*onClose)(CPlux* plux);
  void (*onDraw)(CPlux* plux, double width, double height);
  void (*onMouseDown)(CPlux* plux, double x, double y, std::int32_t buttons);
  void (*onMouseUp)(CPlux* plux, double x, double y, std::int32_t buttons);
  void (*onMouseMoved)(CPlux* plux, double x, double y, std::int32_t buttons);
  void (*onKeyDown)(CPlux* plux, std::int32_t character, std::uint8_t modifier, std::uint8_t virt);
  void (*onKeyUp)(CPlux* plux, std::int32_t character, std::uint8_t modifier, std::uint8_t virt);
  std::int32_t (*getVendorVersion)(CPlux* plux);
  bool (*getVendorString)(CPlux* plux, char* text);
  bool (*getProductString)(CPlux* plux, char* text);
  bool (*getEffectName)(CPlux* plux, char* text);
  void (*getProgramName)(CPlux* plux, char* text);
  void (*setProgramName)(CPlux* plux, char* text);
  bool (*getProgramNameIndexed)(CPlux* plux, std::int32_t category, std::int32_t index, char* text);
  double (*getParameter)(CPlux* plux, std::int32_t index);
  void (*setParameter)(CPlux* plux, std::int32_t index, double value);
  void (*getParameterName)(CPlux* plux, std::int32_t index, char* text);
  void (*getParameterLabel)(CPlux* plux, std::int32_t index, char* text);
  void (*getParameterDisplay)(CPlux* plux, std::int32_t index, char* text);
  void (*processReplacing)(CPlux* plux, float** inputs, float** outputs, std::int32_t sampleFrames);
  void (*processDoubleReplacing)(CPlux* plux, double** inputs, double** outputs,
                                 std::int32_t sampleFrames);
  std::int32_t (*getChunk)(CPlux* plux, void** data, std::int32_t isPreset);
  std::int32_t (*setChunk)(CPlux* plux, void* data, std::int32_t byteSize, std::int32_t isPreset);
};

static_assert(sizeof(PluxCallbacks) == 29 * sizeof(void*));

// ---- creation and accessors ----
CPlux* Plux_Create(void* userData, const PluxCallbacks* callbacks, audioMasterCallback audioMaster,
                   std::int32_t numPrograms, std::int32_t numParams);
AEffect* Plux_GetAEffect(CPlux* plux);
void* Plux_GetUserData(CPlux* plux);

// ---- host services ----
std::int32_t Plux_GetNumInputs(CPlux* plux);
std::int32_t Plux_GetNumOutputs(CPlux* plux);
std::int32_t Plux_SetNumInputs(CPlux* plux, std::int32_t count);
std::int32_t Plux_SetNumOutputs(CPlux* plux, std::int32_t count);
std::int32_t Plux_SetUniqueID(CPlux* plux, std::int32_t id);
std::int32_t Plux_SetIsSynth(CPlux* plux, bool flag);
std::int32_t Plux_ProgramsAreChunks(CPlux* plux, bool flag);
std::int32_t Plux_SetInitialDelay(CPlux* plux, std::int32_t samples);
float Plux_GetSampleRate(CPlux* plux);
std::int32_t Plux_GetBlockSize(CPlux* plux);
double Plux_GetTempo(CPlux* plux);
double Plux_GetPpqPos(CPlux* plux);
double Plux_GetBarStartPos(CPlux* plux);
std::int32_t Plux_IsPlaying(CPlux* plux);
std::int32_t Plux_IsRecording(CPlux* plux);
std::int32_t Plux_GetTempoAndTimeSig(CPlux* plux, double* tempo, double* numerator,
                                     double* denominator);
bool Plux_UpdateDisplay(CPlux* plux);
std::int32_t Plux_SetParameterAutomated(CPlux* plux, std::int32_t index, double value);
bool Plux_SendMidi(CPlux* plux, std::int32_t deltaFrames, std::int32_t status, std::int32_t data1,
                   std::int32_t data2);
bool Plux_SendSysEx(CPlux* plux, std::int32_t deltaFrames, char* dump, std::int32_t length);
std::int32_t Plux_ReceiveMidi(CPlux* plux, std::int32_t* deltaFrames, std::int32_t* status,
                              std::int32_t* data1, std::int32_t* data2);
std::int32_t Plux_GetHostLanguage(CPlux* plux);
bool Plux_GetHostVendorString(CPlux* plux, char* text);
bool Plux_GetHostProductString(CPlux* plux, char* text);
std::int32_t Plux_GetHostVendorVersion(CPlux* plux);
std::int32_t Plux_GetMasterVersion(CPlux* plux);
std::int32_t Plux_GetCurrentUniqueId(CPlux* plux);
std::int32_t Plux_MasterIdle(CPlux* plux);

// ---- editor ----
std::int32_t Plux_CreateEditor(CPlux* plux, std::int32_t width, std::int32_t height);
std::int32_t Plux_GetEditorSize(CPlux* plux, std::int32_t* width, std::int32_t* height);
std::int32_t Plux_RedrawEditor(CPlux* plux);

// ---- drawing and fonts (only while onDraw runs; 0 otherwise) ----
// The values the drawing functions take for a draw mode, a shape's style, the
// placement of text and a font's style. They are the GUI kit's own and reach it
// unchanged; the adapter holds them to the kit's at compile time.
// Draw modes: anti-aliased smooths edges, every other mode draws pixel-exact.
inline constexpr std::int32_t kPluxCopyMode = 0;
inline constexpr std::int32_t kPluxAntiAliasing = 3;
// Styles of rectangles, ellipses and arcs.
inline constexpr std::int32_t kPluxDrawStroked = 0;  // outline in the frame colour
inline constexpr std::int32_t kPluxDrawFilled = 1;   // filled with the fill colour
inline constexpr std::int32_t kPluxDrawFilledAndStroked = 2;
// Horizontal placement of text in its rectangle.
inline constexpr std::int32_t kPluxLeftText = 0;
inline constexpr std::int32_t kPluxCenterText = 1;
inline constexpr std::int32_t kPluxRightText = 2;
// Font style bits.
inline constexpr std::int32_t kPluxNormalFace = 0;
inline constexpr std::int32_t kPluxBoldFace = 1 << 0;
inline constexpr std::int32_t kPluxItalicFace = 1 << 1;
inline constexpr std::int32_t kPluxUnderlineFace = 1 << 2;

std::int32_t Plux_SetDrawMode(CPlux* plux, std::int32_t mode);
std::int32_t Plux_SetFontColor(CPlux* plux, std::int32_t r, std::int32_t g, std::int32_t b,
                               std::int32_t a);
std::int32_t Plux_SetFillColor(CPlux* plux, std::int32_t r, std::int32_t g, std::int32_t b,
                               std::int32_t a);
std::int32_t Plux_SetFrameColor(CPlux* plux, std::int32_t r, std::int32_t g, std::int32_t b,
                                std::int32_t a);
double Plux_GetStringWidth(CPlux* plux, const char* text);
std::int32_t Plux_GetFontSize(CPlux* plux);
std::int32_t Plux_MoveTo(CPlux* plux, double x, double y);
std::int32_t Plux_LineTo(CPlux* plux, double x, double y);
std::int32_t Plux_DrawArc(CPlux* plux, double left, double top, double right, double bottom,
                          double startAngle, double endAngle, std::int32_t style);
std::int32_t Plux_DrawRect(CPlux* plux, double left, double top, double right, double bottom,
                           std::int32_t style);
std::int32_t Plux_DrawEllipse(CPlux* plux, double left, double top, double right, double bottom,
                              std::int32_t style);
std::int32_t Plux_DrawString(CPlux* plux, const char* text, double left, double top, double right,
                             double bottom, bool opaque, std::int32_t align);
std::int32_t Plux_DrawStringAt(CPlux* plux, const char* text, double x, double y, bool antiAlias);
std::int32_t Plux_DrawStringInRect(CPlux* plux, const char* text, double left, double top,
                                   double right, double bottom, std::int32_t align, bool antiAlias);
std::int32_t Plux_DrawPoint(CPlux* plux, double x, double y, std::int32_t r, std::int32_t g,
                            std::int32_t b, std::int32_t a);
std::int32_t Plux_GetPoint(CPlux* plux, double x, double y, std::int32_t* r, std::int32_t* g,
                           std::int32_t* b, std::int32_t* a);
std::int32_t Plux_SetFont(CPlux* plux, const char* face, std::int32_t size, std::int32_t style);

// ---- bitmaps (the bitmap handle first; drawing takes the adapter handle second) ----
PluxBitmap* Plux_BitmapNew();
std::int32_t Plux_BitmapDelete(PluxBitmap* bitmap);
std::int32_t Plux_BitmapLoadResource(PluxBitmap* bitmap, std::int32_t id);
std::int32_t Plux_BitmapLoadNamedResource(PluxBitmap* bitmap, const char* name);
std::int32_t Plux_BitmapLoadFile(PluxBitmap* bitmap, const char* path);
double Plux_BitmapGetWidth(PluxBitmap* bitmap);
double Plux_BitmapGetHeight(PluxBitmap* bitmap);
std::int32_t Plux_BitmapGetTransparentColor(PluxBitmap* bitmap, std::int32_t* r, std::int32_t* g,
                                            std::int32_t* b, std::int32_t* a);
std::int32_t Plux_BitmapSetTransparentColor(PluxBitmap* bitmap, std::int32_t r, std::int32_t g,
                                            std::int32_t b, std::int32_t a);
std::int32_t Plux_BitmapGetNoAlpha(PluxBitmap* bitmap);
std::int32_t Plux_BitmapSetNoAlpha(PluxBitmap* bitmap, bool flag);
std::int32_t Plux_BitmapDraw(PluxBitmap* bitmap, CPlux* plux, double left, double top,
                             double right, double bottom, double sourceX, double sourceY);
std::int32_t Plux_BitmapDrawAlphaBlend(PluxBitmap* bitmap, CPlux* plux, double left, double top,
                                       double right, double bottom, double sourceX,
                                       double sourceY, std::int32_t opacity);
std::int32_t Plux_BitmapDrawTransparent(PluxBitmap* bitmap, CPlux* plux, double left, double top,
                                        double right, double bottom, double sourceX,
                                        double sourceY);
