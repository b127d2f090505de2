// The state chunk: little-endian 32-bit floats, the marker first, then what the
// serialise section exchanges with file handle 0.
#include <bit>
#include <cstring>
#include <limits>

#include "runtime/tvorpex.h"

static_assert(std::endian::native == std::endian::little,
              "the chunk's floats are copied as they lie in memory");

namespace {
constexpr std::size_t kFloatBytes = sizeof(float);

// The host's bytes may sit at any address, so they are copied rather than read
// in place.
void copyChunk(FileHandleRecord& handle, const void* data, std::int32_t byteSize) {
  const std::size_t count =
      (data == nullptr || byteSize < 0) ? 0 : static_cast<std::size_t>(byteSize) / kFloatBytes;
  handle.data.resize(count);
  if (count > 0) std::memcpy(handle.data.data(), data, count * kFloatBytes);
}
}  // namespace

std::int32_t TVorpex::getChunk(void** data, std::int32_t /*isPreset*/) {
  FileHandleRecord& handle = files[0];
  reopenFileHandle(handle, kFileWrite);
  handle.data.push_back(chunkMarker);
  handle.position = 1;
  doSerialize();
  constexpr std::size_t largest = std::numeric_limits<std::int32_t>::max() / kFloatBytes;
  if (handle.data.size() <= 1 || handle.data.size() > largest || data == nullptr) return 0;
  *data = handle.data.data();
  return static_cast<std::int32_t>(handle.data.size() * kFloatBytes);
}

std::int32_t TVorpex::setChunk(const void* data, std::int32_t byteSize, std::int32_t /*isPreset*/) {
  FileHandleRecord& handle = files[0];
  reopenFileHandle(handle, kFileRead);
  copyChunk(handle, data, byteSize);
  if (handle.data.empty()) return byteSize;
  handle.position = 1;
  if (handle.data[0] != chunkMarker) return byteSize;
  doInitOnce();
  doSerialize();
  doSlider();
  return byteSize;
}
