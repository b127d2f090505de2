// pq_render_editor: plays a signal through the plug-in, then paints its editor
// on the kit's windowless frame and writes the picture as a PNG, for the
// README. The plug-in is created through its entry point and driven through
// its AEffect record, as a host does.
//
//   pq_render_editor OUT.png [SECONDS [AMPLITUDE]]
//
// A sine of 440 Hz at the amplitude (0.25) plays for the seconds (1) at
// 44.1 kHz before the picture is taken.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/gui/aeffguieditor.h"
#include "platform/gui/cairo/headless.h"
#include "platform/gui/cframe.h"
#include "platform/gui/offscreen_render.h"
#include "tests/support/effect_of.h"
#include "tests/support/recording_host.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster);

namespace {
constexpr float kSampleRate = 44100.0f;
constexpr int kBlock = 512;
constexpr double kFrequency = 440.0;

VstIntPtr dispatch(AEffect* effect, VstInt32 opcode, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.0f) {
  return effect->dispatcher(effect, opcode, 0, value, ptr, opt);
}

void playSine(AEffect* effect, double seconds, double amplitude) {
  std::vector<float> left(kBlock), right(kBlock), outLeft(kBlock), outRight(kBlock);
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  const long frames = std::lround(seconds * kSampleRate);
  const double step = 2.0 * std::numbers::pi * kFrequency / kSampleRate;
  for (long done = 0; done < frames; done += kBlock) {
    for (int i = 0; i < kBlock; ++i) {
      left[i] = right[i] = static_cast<float>(amplitude * std::sin(step * double(done + i)));
    }
    effect->processReplacing(effect, inputs, outputs, kBlock);
  }
}

CFrame* editorFrame(AEffect* effect) {
  auto* editor = dynamic_cast<AEffGUIEditor*>(pluxOf(effect)->getEditor());
  return editor ? editor->getFrame() : nullptr;
}

bool render(AEffect* effect, const char* path) {
  // No parent window: the kit's frame paints only when asked. The editor is
  // opened directly, since the Linux module offers no editor to its host.
  AEffEditor* editor = pluxOf(effect)->getEditor();
  if (editor == nullptr || !editor->open(nullptr)) return false;
  CFrame* frame = editorFrame(effect);
  const bool written = frame != nullptr && writePng(renderToImage(*frame), path);
  dispatch(effect, effEditClose);
  return written;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [SECONDS [AMPLITUDE]]\n", argv[0]);
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 1.0;
  const double amplitude = argc > 3 ? std::atof(argv[3]) : 0.25;
  RecordingHost host;
  AEffect* effect = VSTPluginMain(RecordingHost::callback);
  if (effect == nullptr) {
    std::fprintf(stderr, "the plug-in refused to start\n");
    return 1;
  }
  dispatch(effect, effOpen);
  dispatch(effect, effSetSampleRate, 0, nullptr, kSampleRate);
  dispatch(effect, effSetBlockSize, kBlock);
  dispatch(effect, effMainsChanged, 1);
  playSine(effect, seconds, amplitude);
  const bool written = render(effect, argv[1]);
  dispatch(effect, effClose);
  releaseProcessFontCaches();
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("editor: %s\n", argv[1]);
  return 0;
}
