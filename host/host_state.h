// What the host tells a plug-in that asks (its settings) and what it remembers
// of the plug-in's requests (its log). One host state serves the whole process,
// because the plug-in asks for the host's version before it has a record that
// could lead back to anything.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/vst/aeffect.h"

struct TransportSettings {
  bool answer = true;  // false: audioMasterGetTime gets a null record
  double tempo = 120.0;
  std::int32_t timeSigNumerator = 4;
  std::int32_t timeSigDenominator = 4;
  double ppqPos = 0.0;
  double barStartPos = 0.0;
  bool playing = false;
  bool recording = false;
};

struct HostSettings {
  VstIntPtr version = 2400;
  TransportSettings transport;
  std::string vendor = "quentarophonics";
  std::string product = "vsthost";
  VstIntPtr vendorVersion = 1000;
};

struct RecordedAutomation {
  VstInt32 index;
  float value;
};

struct RecordedEvent {
  VstInt32 type;
  VstInt32 deltaFrames;
  std::vector<unsigned char> bytes;  // the MIDI bytes or the SysEx dump
};

class HostLog {
 public:
  static constexpr int kOpcodes = 64;

  void countRequest(VstInt32 opcode);
  int requests(VstInt32 opcode) const;
  void recordAutomation(VstInt32 index, float value);
  void recordEvents(const VstEvents* events);
  std::vector<RecordedAutomation> automation() const;
  std::vector<RecordedEvent> events() const;

 private:
  std::array<std::atomic<int>, kOpcodes> counts_{};
  mutable std::mutex lock_;
  std::vector<RecordedAutomation> automation_;
  std::vector<RecordedEvent> events_;
};

struct HostState {
  HostSettings settings;
  HostLog log;
  std::atomic<double> sampleRate{44100.0};
  std::atomic<VstInt32> blockSize{1024};
  std::atomic<double> samplePosition{0.0};  // advanced by the audio run
};

HostState& hostState();

// Names of the host opcodes, for the log; "opcode N" for the rest.
std::string hostOpcodeName(VstInt32 opcode);
