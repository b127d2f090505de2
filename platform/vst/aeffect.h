// The records, opcodes and constants that cross the VST 2.4 interface.
// Written from the published binary layout; every size and offset that a host
// relies on is checked below for both i686 and x86_64.
#pragma once

#include <cstddef>
#include <cstdint>

using VstInt16 = std::int16_t;
using VstInt32 = std::int32_t;
using VstIntPtr = std::intptr_t;

struct AEffect;

// Every function pointer of the interface is cdecl on 32-bit Windows, which is
// GCC's default there; nothing here may be declared stdcall.
using audioMasterCallback = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                          VstIntPtr value, void* ptr, float opt);
using AEffectDispatcherProc = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                            VstIntPtr value, void* ptr, float opt);
using AEffectProcessProc = void (*)(AEffect* effect, float** inputs, float** outputs,
                                    VstInt32 sampleFrames);
using AEffectProcessDoubleProc = void (*)(AEffect* effect, double** inputs, double** outputs,
                                          VstInt32 sampleFrames);
using AEffectSetParameterProc = void (*)(AEffect* effect, VstInt32 index, float parameter);
using AEffectGetParameterProc = float (*)(AEffect* effect, VstInt32 index);

// One character per byte, highest first: 0x56 'V', 0x73 's', 0x74 't', 0x50 'P'.
// AudioEffect::fromAeffect refuses a record with another value here.
inline constexpr VstInt32 kEffectMagic = 0x56737450;  // 'VstP'

// The record that host and plug-in share in memory. Both sides compile its layout in, so a field
// that is moved, widened or added breaks hosts already built. The AudioEffect constructor zeroes
// it and fills in the defaults, and installEntryPoints sets the function pointers.
struct AEffect {
  VstInt32 magic;
  // On x86_64 four bytes of padding follow magic, so this pointer is at 8 and not at 4.
  AEffectDispatcherProc dispatcher;
  AEffectProcessProc process;  // accumulating; deprecated but kept valid
  AEffectSetParameterProc setParameter;
  AEffectGetParameterProc getParameter;
  VstInt32 numPrograms;
  VstInt32 numParams;
  VstInt32 numInputs;
  VstInt32 numOutputs;
  // Bits of VstAEffectFlags; an AudioEffect starts with effFlagsCanReplacing alone.
  VstInt32 flags;
  // As wide as a pointer: on x86_64 flags ends at 60, so four bytes of padding put this at 64.
  VstIntPtr resvd1;
  VstIntPtr resvd2;
  VstInt32 initialDelay;
  VstInt32 realQualities;
  VstInt32 offQualities;
  float ioRatio;
  // The AudioEffect behind the record, which fromAeffect reads back on each call from the host.
  // The destructor sets it to null.
  void* object;
  void* user;  // some hosts overwrite it: nothing of ours is kept there
  VstInt32 uniqueID;
  VstInt32 version;
  AEffectProcessProc processReplacing;
  // Filled in even when effFlagsCanDoubleReplacing is clear; the flag, not a null pointer, tells
  // the host whether to use it.
  AEffectProcessDoubleProc processDoubleReplacing;
  // Brings the record to its full size: 88 + 56 = 144 bytes on i686, 136 + 56 = 192 on x86_64.
  char future[56];
};

// Single bits, combined in AEffect::flags. The positions are part of the interface, so the gaps
// between them must stay.
enum VstAEffectFlags : VstInt32 {
  // setEditor sets this when the editor can open in the host's window and clears it otherwise.
  effFlagsHasEditor = 1 << 0,
  effFlagsCanReplacing = 1 << 4,
  effFlagsProgramChunks = 1 << 5,
  effFlagsIsSynth = 1 << 8,
  effFlagsNoSoundInStop = 1 << 9,
  effFlagsCanDoubleReplacing = 1 << 12,
};

// What the host asks for through AEffect::dispatcher. The numbers are fixed by the interface, so a
// gap such as the one from 29 to 33 must not be closed. What index, value, ptr and opt carry
// depends on the opcode.
enum AEffectOpcodes : VstInt32 {
  effOpen = 0,
  // The last call for a record: dispatchEntry deletes the AudioEffect after it, and the record,
  // being a member, goes with it.
  effClose = 1,
  effSetProgram = 2,
  effGetProgram = 3,
  effSetProgramName = 4,
  effGetProgramName = 5,
  effGetParamLabel = 6,
  effGetParamDisplay = 7,
  effGetParamName = 8,
  effGetVu = 9,
  // The rate comes in opt as a float, while effSetBlockSize carries its size in value.
  effSetSampleRate = 10,
  effSetBlockSize = 11,
  effMainsChanged = 12,
  // ptr is an ERect**: the host receives a pointer, so the rectangle must outlive the call.
  effEditGetRect = 13,
  effEditOpen = 14,
  effEditClose = 15,
  effEditDraw = 16,
  effEditMouse = 17,
  effEditKey = 18,
  effEditIdle = 19,
  effEditTop = 20,
  effEditSleep = 21,
  effIdentify = 22,
  // ptr is a void** that receives the address of the data; the return value is its size in bytes.
  // The host does not free the data, so the plug-in must keep it after returning.
  effGetChunk = 23,
  // Here ptr is the data itself, not a pointer to its address, and value is its size in bytes.
  effSetChunk = 24,
  effProcessEvents = 25,
  effCanBeAutomated = 26,
  effString2Parameter = 27,
  effGetNumProgramCategories = 28,
  effGetProgramNameIndexed = 29,
  effGetInputProperties = 33,
  effGetOutputProperties = 34,
  effGetPlugCategory = 35,
  effSetSpeakerArrangement = 42,
  effSetBypass = 44,
  effGetEffectName = 45,
  effGetVendorString = 47,
  effGetProductString = 48,
  effGetVendorVersion = 49,
  effVendorSpecific = 50,
  effCanDo = 51,
  effGetTailSize = 52,
  effGetParameterProperties = 56,
  effGetVstVersion = 58,
  // The character comes in index, the virtual key in value and the modifier in opt, as a float.
  effEditKeyDown = 59,
  effEditKeyUp = 60,
  effSetEditKnobMode = 61,
  effBeginSetProgram = 67,
  effEndSetProgram = 68,
  effGetSpeakerArrangement = 69,
  effShellGetNextPlugin = 70,
  effStartProcess = 71,
  effStopProcess = 72,
  effSetTotalSampleToProcess = 73,
  effSetPanLaw = 74,
  effBeginLoadBank = 75,
  effBeginLoadProgram = 76,
  effSetProcessPrecision = 77,
  effGetNumMidiInputChannels = 78,
  effGetNumMidiOutputChannels = 79,
};

// What the plug-in asks of the host through audioMasterCallback. This is a series of its own: 7 is
// audioMasterGetTime here but effGetParamDisplay among the host's opcodes.
enum AudioMasterOpcodes : VstInt32 {
  // The parameter's number goes in index and its new value in opt.
  audioMasterAutomate = 0,
  audioMasterVersion = 1,
  audioMasterCurrentId = 2,
  audioMasterIdle = 3,
  audioMasterPinConnected = 4,
  audioMasterWantMidi = 6,
  audioMasterGetTime = 7,
  audioMasterProcessEvents = 8,
  audioMasterSetTime = 9,
  audioMasterTempoAt = 10,
  audioMasterIOChanged = 13,
  audioMasterNeedIdle = 14,
  audioMasterSizeWindow = 15,
  audioMasterGetSampleRate = 16,
  audioMasterGetBlockSize = 17,
  audioMasterGetInputLatency = 18,
  audioMasterGetOutputLatency = 19,
  audioMasterGetCurrentProcessLevel = 23,
  audioMasterGetAutomationState = 24,
  audioMasterGetVendorString = 32,
  audioMasterGetProductString = 33,
  audioMasterGetVendorVersion = 34,
  audioMasterVendorSpecific = 35,
  audioMasterCanDo = 37,
  audioMasterGetLanguage = 38,
  audioMasterGetDirectory = 41,
  audioMasterUpdateDisplay = 42,
  audioMasterBeginEdit = 43,
  audioMasterEndEdit = 44,
};

// Lengths in characters, without the terminating zero.
inline constexpr int kVstMaxProgNameLen = 24;
// A buffer needs one more: 9 bytes for 8 characters.
inline constexpr int kVstMaxParamStrLen = 8;
inline constexpr int kVstMaxVendorStrLen = 64;
inline constexpr int kVstMaxProductStrLen = 64;
inline constexpr int kVstMaxEffectNameLen = 32;

// The values of VstEvent::type. Read it before casting: 1 means the record is a VstMidiEvent, 6 a
// VstMidiSysexEvent.
inline constexpr VstInt32 kVstMidiType = 1;
inline constexpr VstInt32 kVstSysExType = 6;
// A bit for VstMidiEvent::flags, not another event type.
inline constexpr VstInt32 kVstMidiEventIsRealtime = 1;

// The common head of the events: type, byteSize, deltaFrames and flags have the same places in
// both records below, so they can be read before the kind is known.
struct VstEvent {
  VstInt32 type;
  VstInt32 byteSize;
  VstInt32 deltaFrames;
  VstInt32 flags;
  // With the 16 bytes before it this makes 32, enough for a VstMidiEvent. A VstMidiSysexEvent
  // takes 48 on x86_64, so copying one as a VstEvent would cut it.
  char data[16];
};

struct VstEvents {
  VstInt32 numEvents;
  VstIntPtr reserved;
  // Pointers, not the records themselves. A list of n needs offsetof(VstEvents, events) plus n
  // pointers: five events on x86_64 take 16 + 5 * 8 = 56 bytes.
  VstEvent* events[2];  // really numEvents long
};

struct VstMidiEvent {
  VstInt32 type;
  VstInt32 byteSize;
  VstInt32 deltaFrames;
  VstInt32 flags;
  VstInt32 noteLength;
  VstInt32 noteOffset;
  // A short MIDI message has at most three bytes, status first, so the fourth is spare.
  char midiData[4];
  char detune;
  char noteOffVelocity;
  char reserved1;
  char reserved2;
};

// The message is stored outside the record: sysexDump points at dumpBytes bytes, and copying the
// record copies only that pointer.
struct VstMidiSysexEvent {
  VstInt32 type;
  VstInt32 byteSize;
  VstInt32 deltaFrames;
  VstInt32 flags;
  VstInt32 dumpBytes;
  VstIntPtr resvd1;
  char* sysexDump;
  VstIntPtr resvd2;
};

// The bits named Valid tell which fields of VstTimeInfo the host has filled in; test
// kVstTempoValid, for example, before using tempo. samplePos and sampleRate have no such bit.
enum VstTimeInfoFlags : VstInt32 {
  kVstTransportChanged = 1,
  kVstTransportPlaying = 1 << 1,
  kVstTransportCycleActive = 1 << 2,
  kVstTransportRecording = 1 << 3,
  kVstAutomationWriting = 1 << 6,
  kVstAutomationReading = 1 << 7,
  kVstNanosValid = 1 << 8,
  kVstPpqPosValid = 1 << 9,
  kVstTempoValid = 1 << 10,
  kVstBarsValid = 1 << 11,
  kVstCyclePosValid = 1 << 12,
  kVstTimeSigValid = 1 << 13,
  kVstSmpteValid = 1 << 14,
  kVstClockValid = 1 << 15,
};

// Eight doubles, then six 32-bit integers: 8 * 8 + 6 * 4 = 88 bytes, without padding on either
// platform.
struct VstTimeInfo {
  double samplePos;
  double sampleRate;
  double nanoSeconds;
  double ppqPos;
  double tempo;
  double barStartPos;
  double cycleStartPos;
  double cycleEndPos;
  VstInt32 timeSigNumerator;
  VstInt32 timeSigDenominator;
  VstInt32 smpteOffset;
  VstInt32 smpteFrameRate;
  VstInt32 samplesToNextClock;
  VstInt32 flags;
};

// Not a Windows RECT, which starts with left and has 32-bit fields, so neither can be cast to the
// other. No coordinate can exceed 32767.
struct ERect {
  VstInt16 top;
  VstInt16 left;
  VstInt16 bottom;
  VstInt16 right;
};

// The fields end at byte 6, and two bytes of padding round the size up to 8.
struct VstKeyCode {
  VstInt32 character;
  unsigned char virt;
  unsigned char modifier;
};

namespace vst_layout {
inline constexpr bool wide = sizeof(void*) == 8;
// pick(144, 192) is 192 in a 64-bit build and 144 in a 32-bit one, so one assertion covers both.
constexpr std::size_t pick(std::size_t i686, std::size_t x64) { return wide ? x64 : i686; }

// wide treats every size but 8 as 32-bit, so other pointer sizes are refused here.
static_assert(sizeof(void*) == 4 || sizeof(void*) == 8);
static_assert(sizeof(AEffect) == pick(144, 192));
static_assert(offsetof(AEffect, magic) == 0);
static_assert(offsetof(AEffect, dispatcher) == pick(4, 8));
static_assert(offsetof(AEffect, process) == pick(8, 16));
static_assert(offsetof(AEffect, setParameter) == pick(12, 24));
static_assert(offsetof(AEffect, getParameter) == pick(16, 32));
static_assert(offsetof(AEffect, numPrograms) == pick(20, 40));
static_assert(offsetof(AEffect, numParams) == pick(24, 44));
static_assert(offsetof(AEffect, numInputs) == pick(28, 48));
static_assert(offsetof(AEffect, numOutputs) == pick(32, 52));
static_assert(offsetof(AEffect, flags) == pick(36, 56));
static_assert(offsetof(AEffect, resvd1) == pick(40, 64));
static_assert(offsetof(AEffect, resvd2) == pick(44, 72));
static_assert(offsetof(AEffect, initialDelay) == pick(48, 80));
static_assert(offsetof(AEffect, realQualities) == pick(52, 84));
static_assert(offsetof(AEffect, offQualities) == pick(56, 88));
static_assert(offsetof(AEffect, ioRatio) == pick(60, 92));
static_assert(offsetof(AEffect, object) == pick(64, 96));
static_assert(offsetof(AEffect, user) == pick(68, 104));
static_assert(offsetof(AEffect, uniqueID) == pick(72, 112));
static_assert(offsetof(AEffect, version) == pick(76, 116));
static_assert(offsetof(AEffect, processReplacing) == pick(80, 120));
static_assert(offsetof(AEffect, processDoubleReplacing) == pick(84, 128));
static_assert(offsetof(AEffect, future) == pick(88, 136));

static_assert(sizeof(VstEvent) == 32);
static_assert(offsetof(VstEvents, reserved) == pick(4, 8));
static_assert(offsetof(VstEvents, events) == pick(8, 16));
// Counts the two declared pointers: 8 + 2 * 4 = 16 and 16 + 2 * 8 = 32.
static_assert(sizeof(VstEvents) == pick(16, 32));

static_assert(sizeof(VstMidiEvent) == 32);
static_assert(offsetof(VstMidiEvent, deltaFrames) == 8);
static_assert(offsetof(VstMidiEvent, noteLength) == 16);
static_assert(offsetof(VstMidiEvent, noteOffset) == 20);
static_assert(offsetof(VstMidiEvent, midiData) == 24);
static_assert(offsetof(VstMidiEvent, detune) == 28);
static_assert(offsetof(VstMidiEvent, noteOffVelocity) == 29);

static_assert(offsetof(VstMidiSysexEvent, dumpBytes) == 16);
static_assert(offsetof(VstMidiSysexEvent, resvd1) == pick(20, 24));
static_assert(offsetof(VstMidiSysexEvent, sysexDump) == pick(24, 32));
static_assert(offsetof(VstMidiSysexEvent, resvd2) == pick(28, 40));
static_assert(sizeof(VstMidiSysexEvent) == pick(32, 48));

static_assert(sizeof(VstTimeInfo) == 88);
static_assert(offsetof(VstTimeInfo, ppqPos) == 24);
static_assert(offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, barStartPos) == 40);
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64);
static_assert(offsetof(VstTimeInfo, timeSigDenominator) == 68);
static_assert(offsetof(VstTimeInfo, smpteOffset) == 72);
static_assert(offsetof(VstTimeInfo, samplesToNextClock) == 80);
static_assert(offsetof(VstTimeInfo, flags) == 84);

static_assert(sizeof(ERect) == 8 && alignof(ERect) == 2);
static_assert(offsetof(ERect, left) == 2 && offsetof(ERect, bottom) == 4 && offsetof(ERect, right) == 6);

static_assert(sizeof(VstKeyCode) == 8);
static_assert(offsetof(VstKeyCode, virt) == 4 && offsetof(VstKeyCode, modifier) == 5);
}  // namespace vst_layout
