// File handles: buffers of 32-bit floats that section code fills or drains one
// value at a time. Handle 0 carries the plug-in's state chunk.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/vorpex_layers.h"

inline constexpr float chunkMarker = -1000.0f;

// Flushes a write-mode handle that names a file, then empties it and gives it the
// new mode. The buffer keeps its storage, so a chunk of the same size as the
// last needs no allocation.
void reopenFileHandle(FileHandleRecord& handle, std::int32_t mode);

// Writes one byte per value (the low 8 bits of its integer) to the named data
// file next to the module; a file that cannot be opened is skipped.
void flushFileHandle(const FileHandleRecord& handle);

class CVorpexFiles : public CVorpexStrings {
 public:
  // Write mode appends the variable as a float; read mode replaces the variable
  // with the next float while one remains; a closed handle, an unknown handle or
  // a null variable do nothing. The variable is one the audio thread may be
  // reading (a slider value): it is exchanged through a shared access.
  void fileExchange(std::int32_t fileHandle, double* variable);

  std::vector<FileHandleRecord> files = std::vector<FileHandleRecord>(1);

 protected:
  CVorpexFiles() = default;
  ~CVorpexFiles();
};
