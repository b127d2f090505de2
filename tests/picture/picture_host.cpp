/*
 * Drives one plug-in instance through its AEffect record, while drawings and mouse events go
 * straight to the editor's frame. A successful openEditor must come before painting or mouse
 * events, which use the frame without checking it. Each drawing replaces the stored image, which
 * tests compare row by row with decoded embedded images.
 */
#include "tests/picture/picture_host.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/gui/aeffguieditor.h"
#include "platform/gui/cbitmap.h"
#include "platform/gui/cframe.h"
#include "platform/gui/cresourcedescription.h"
#include "platform/gui/offscreen_render.h"
#include "tests/support/effect_of.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster);

namespace {
constexpr float kSampleRate = 44100.0f;
}  // namespace

// If the entry point returns null, both pointers stay null and the tests' set-up must check for
// it. The sample rate is set before processing is switched on.
PictureHost::PictureHost() {
  aeffect = VSTPluginMain(RecordingHost::callback);
  if (aeffect == nullptr) return;
  effect = effectOf(aeffect);
  dispatch(effOpen);
  dispatch(effSetSampleRate, 0, 0, nullptr, kSampleRate);
  dispatch(effMainsChanged, 0, 1);
}

// The editor close is sent even if no editor was opened, and comes before the plug-in itself is
// closed.
PictureHost::~PictureHost() {
  if (aeffect == nullptr) return;
  dispatch(effEditClose);
  dispatch(effClose);
}

VstIntPtr PictureHost::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt) {
  return aeffect->dispatcher(aeffect, opcode, index, value, ptr, opt);
}

// Without a parent window the kit makes a frame that paints only on request.
// The editor is opened as the host's open would open it, also where it is not
// offered to hosts.
bool PictureHost::openEditor() {
  AEffEditor* editor = pluxOf(aeffect)->getEditor();
  return editor && editor->open(nullptr);
}

CFrame* PictureHost::frame() const {
  AEffEditor* editor = pluxOf(aeffect)->getEditor();
  auto* guiEditor = dynamic_cast<AEffGUIEditor*>(editor);
  return guiEditor ? guiEditor->getFrame() : nullptr;
}

// The reference is to the member that the next drawing overwrites; copy it to compare two
// drawings.
const CBitmapPixels& PictureHost::paint() {
  image = renderToImage(*frame());
  return image;
}

void PictureHost::press(double x, double y, std::int32_t kitButtons) {
  CPoint where(x, y);
  frame()->onMouseDown(where, kitButtons);
}

void PictureHost::release(double x, double y, std::int32_t kitButtons) {
  CPoint where(x, y);
  frame()->onMouseUp(where, kitButtons);
}

void PictureHost::move(double x, double y, std::int32_t kitButtons) {
  CPoint where(x, y);
  frame()->onMouseMoved(where, kitButtons);
}

// The first drawing sees the button held and the second sees it up, so the next click counts as a
// new press.
void PictureHost::click(double x, double y) {
  press(x, y, kLButton);
  paint();
  release(x, y, kLButton);
  paint();
}

void PictureHost::processSilence(std::int32_t frames) {
  // The first vector is filled with zeros and the others copy it, so all four buffers have the
  // same length.
  std::vector<float> inL(static_cast<std::size_t>(frames)), inR(inL), outL(inL), outR(inL);
  float* inputs[] = {inL.data(), inR.data()};
  float* outputs[] = {outL.data(), outR.data()};
  aeffect->processReplacing(aeffect, inputs, outputs, frames);
}

const CBitmapPixels& embeddedImage(std::int32_t id) {
  // Each image is decoded once per process. Map entries do not move on insertion, so references
  // returned earlier stay valid.
  static std::map<std::int32_t, CBitmapPixels> decoded;
  auto found = decoded.find(id);
  if (found != decoded.end()) return found->second;
  auto* bitmap = new CBitmap(CResourceDescription(id));
  CBitmapPixels pixels = bitmap->getPixels();
  // The pixels are already held in a separate object when the bitmap's reference is given up.
  bitmap->forget();
  return decoded.emplace(id, std::move(pixels)).first->second;
}

// toX is exclusive, and the compared columns must lie inside both images, since nothing is clipped
// here. Alpha is ignored.
int rowDifferences(const CBitmapPixels& picture, const CBitmapPixels& source, int atX, int atY,
                   int y, int fromX, int toX) {
  int differences = 0;
  for (int x = fromX; x < toX; ++x)
    differences += rgb(picture.at(x, y)) != rgb(source.at(x - atX, y - atY));
  return differences;
}
