// A host of the tests' own for the editor picture: it creates the plug-in
// through its entry point, opens it, resumes it at 44.1 kHz, opens its editor on
// the kit's windowless frame and paints that frame into an image, the way a
// window system would ask for it. Mouse events go to the frame with the kit's
// button bits.
#pragma once

#include <cstdint>
#include <string>

#include "effect/tvorpex_effect.h"
#include "platform/gui/cbitmappixels.h"
#include "platform/gui/cpoint.h"
#include "platform/vst/aeffect.h"
#include "tests/support/recording_host.h"

class CFrame;

class PictureHost {
 public:
  PictureHost();
  ~PictureHost();
  PictureHost(const PictureHost&) = delete;
  PictureHost& operator=(const PictureHost&) = delete;

  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                     void* ptr = nullptr, float opt = 0.0f);
  bool openEditor();
  CFrame* frame() const;

  // One drawing of the whole editor.
  const CBitmapPixels& paint();
  std::uint32_t at(int x, int y) const { return image.at(x, y); }

  void press(double x, double y, std::int32_t kitButtons);
  void release(double x, double y, std::int32_t kitButtons);
  void move(double x, double y, std::int32_t kitButtons);
  // A left press and release at one point, with a drawing while it is held.
  void click(double x, double y);

  // Frames of silence through processReplacing.
  void processSilence(std::int32_t frames);

  float parameter(VstInt32 index) const { return aeffect->getParameter(aeffect, index); }

  RecordingHost recording;  // before the plug-in, which it outlives
  AEffect* aeffect = nullptr;
  TVorpexEffect* effect = nullptr;
  CBitmapPixels image;
};

// The decoded pixels of the embedded image with that id.
const CBitmapPixels& embeddedImage(std::int32_t id);

// Colours as the image holds them, without alpha.
inline std::uint32_t rgb(std::uint32_t argb) { return argb & 0x00ffffffu; }
inline int red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xff); }
inline int green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xff); }
inline int blue(std::uint32_t argb) { return static_cast<int>(argb & 0xff); }

// Where the image lies in the picture, its first row and column clipped to
// what is compared; counts the pixels of row y (in the picture) that differ.
int rowDifferences(const CBitmapPixels& picture, const CBitmapPixels& source, int atX, int atY,
                   int y, int fromX, int toX);
