/*
 * Counts each plug-in request, then routes it by opcode to a fixed answer, a setting, the log or a
 * helper. Most of what it reads sits in the process-wide HostState; the audio-thread flag is kept
 * per thread, and the window resizer has its own mutex. The settings are read without a lock, so
 * they must be in place before the first request and stay unchanged while requests can arrive.
 */
#include "host/host_callback.h"

#include <array>
#include <cstring>
#include <mutex>
#include <string_view>

#include "host/host_state.h"

namespace {

// Starts false in every thread and is set only by markAudioThread, so a thread that never calls it
// gets the user level.
thread_local bool onAudioThread = false;

constexpr VstIntPtr kProcessLevelUser = 1;
constexpr VstIntPtr kProcessLevelRealtime = 2;
constexpr VstIntPtr kLanguageEnglish = 1;

constexpr std::array<std::string_view, 8> kHostCanDo = {
    "sendVstEvents",     "sendVstMidiEvent",    "sendVstTimeInfo", "receiveVstEvents",
    "receiveVstMidiEvent", "startStopProcess", "sizeWindow",      "supplyIdle"};

std::mutex resizerLock;
std::function<bool(int, int)> windowResizer;

VstIntPtr copyText(void* ptr, const std::string& text, int limit) {
  if (!ptr) return 0;
  auto* out = static_cast<char*>(ptr);
  std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(limit));
  std::memcpy(out, text.data(), length);
  out[length] = 0;
  return 1;
}

// The returned pointer leads to a record that the same thread's next request overwrites, so a
// caller that needs the values longer must copy them.
VstIntPtr answerTime(HostState& host) {
  const TransportSettings& transport = host.settings.transport;
  if (!transport.answer) return 0;
  // One record per thread: the audio thread and a GUI thread may ask at once.
  thread_local VstTimeInfo info;
  // Fields not filled below read as zero instead of keeping values from an earlier request.
  info = VstTimeInfo{};
  double rate = host.sampleRate.load();
  info.samplePos = host.samplePosition.load();
  info.sampleRate = rate;
  // Seconds played times beats per second: 88200 samples at 44100 Hz and tempo 120 give 2 * 120 /
  // 60 = 4 beats past the configured ppqPos. A stopped transport adds none, and neither does a
  // zero rate, which must not become a divisor.
  double beats = rate > 0 && transport.playing ? info.samplePos / rate * transport.tempo / 60 : 0;
  info.ppqPos = transport.ppqPos + beats;
  info.tempo = transport.tempo;
  info.barStartPos = transport.barStartPos;
  info.timeSigNumerator = transport.timeSigNumerator;
  info.timeSigDenominator = transport.timeSigDenominator;
  info.flags = kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid;
  if (transport.playing) info.flags |= kVstTransportPlaying;
  if (transport.recording) info.flags |= kVstTransportRecording;
  return reinterpret_cast<VstIntPtr>(&info);
}

// The match is exact and case-sensitive. Unknown text gets 0, which in VST means "don't know"
// rather than a refusal.
VstIntPtr answerCanDo(const void* ptr) {
  if (!ptr) return 0;
  std::string_view text(static_cast<const char*>(ptr));
  for (std::string_view known : kHostCanDo) {
    if (text == known) return 1;
  }
  return 0;
}

VstIntPtr resizeWindow(int width, int height) {
  std::lock_guard<std::mutex> guard(resizerLock);
  // The resizer runs with the lock held, so it cannot be replaced in mid-call. It must not call
  // setWindowResizer itself: the mutex is not recursive.
  return windowResizer && windowResizer(width, height) ? 1 : 0;
}

VstIntPtr answer(HostState& host, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                 float opt) {
  switch (opcode) {
    case audioMasterVersion: return host.settings.version;
    case audioMasterAutomate: host.log.recordAutomation(index, opt); return 0;
    case audioMasterGetTime: return answerTime(host);
    case audioMasterProcessEvents: host.log.recordEvents(static_cast<VstEvents*>(ptr)); return 1;
    // These are only acknowledged; the count made in hostCallback is their whole record.
    case audioMasterWantMidi:
    case audioMasterIOChanged:
    case audioMasterUpdateDisplay:
    case audioMasterBeginEdit:
    case audioMasterEndEdit: return 1;
    // The width travels in index and the height in value.
    case audioMasterSizeWindow: return resizeWindow(index, static_cast<int>(value));
    // The answer is an integer, so a fractional rate loses its fraction: 44100.5 becomes 44100.
    case audioMasterGetSampleRate: return static_cast<VstIntPtr>(host.sampleRate.load());
    case audioMasterGetBlockSize: return host.blockSize.load();
    case audioMasterGetCurrentProcessLevel:
      return onAudioThread ? kProcessLevelRealtime : kProcessLevelUser;
    case audioMasterGetVendorString: return copyText(ptr, host.settings.vendor, kVstMaxVendorStrLen);
    case audioMasterGetProductString:
      return copyText(ptr, host.settings.product, kVstMaxProductStrLen);
    case audioMasterGetVendorVersion: return host.settings.vendorVersion;
    case audioMasterCanDo: return answerCanDo(ptr);
    case audioMasterGetLanguage: return kLanguageEnglish;
    default: return 0;
  }
}

}  // namespace

VstIntPtr hostCallback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                       float opt) {
  HostState& host = hostState();
  host.log.countRequest(opcode);
  return answer(host, opcode, index, value, ptr, opt);
}

void markAudioThread() { onAudioThread = true; }

void setWindowResizer(std::function<bool(int, int)> resizer) {
  std::lock_guard<std::mutex> guard(resizerLock);
  windowResizer = std::move(resizer);
}
