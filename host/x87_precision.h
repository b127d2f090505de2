// The precision the x87 unit rounds to on the host's audio thread. Windows
// hosts differ here (and under Wine the main thread runs at 64 bits, other
// threads at 53), and a plug-in whose sound depends on it is at their mercy;
// the option lets a test pick either. Only the 32-bit Windows build has an x87
// unit in play.
#pragma once

#include <string>

// 0 leaves the thread as it starts; 53 or 64 sets that many bits of mantissa.
void setAudioX87Precision(int bits);
int audioX87Precision();
// On the audio thread, before the first call into the plug-in.
void applyAudioX87Precision();
// The calling thread's x87 control word as "0x037f", or "unsupported".
std::string x87ControlWord();
