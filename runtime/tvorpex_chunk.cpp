// The state chunk: little-endian 32-bit floats, the marker first, then what the
// serialise section exchanges with file handle 0.
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "runtime/tvorpex.h"

static_assert(std::endian::native == std::endian::little,
              "the chunk's floats are copied as they lie in memory");

namespace {
constexpr std::size_t kFloatBytes = sizeof(float);

std::size_t floatCount(const void* data, std::int32_t byteSize) {
  return (data == nullptr || byteSize < 0) ? 0 : static_cast<std::size_t>(byteSize) / kFloatBytes;
}

// True when the host's bytes lie in the handle's own storage: a host that
// hands back the pointer getChunk gave it, without a copy of its own.
bool inStorageOf(const FileHandleRecord& handle, const void* data, std::size_t count) {
  const auto first = reinterpret_cast<std::uintptr_t>(data);
  const auto last = first + count * kFloatBytes;
  const auto storage = reinterpret_cast<std::uintptr_t>(handle.data.data());
  const auto storageEnd = storage + handle.data.capacity() * sizeof(float);
  return count > 0 && first < storageEnd && storage < last;
}

// The host's bytes may sit at any address, so they are copied rather than read
// in place; bytes in the handle's own storage go through a copy first, since
// reopening the handle clears that storage.
void takeChunk(FileHandleRecord& handle, const void* data, std::int32_t byteSize) {
  const std::size_t count = floatCount(data, byteSize);
  if (inStorageOf(handle, data, count)) {
    std::vector<float> own(count);
    std::memcpy(own.data(), data, count * kFloatBytes);
    reopenFileHandle(handle, kFileRead);
    handle.data.assign(own.begin(), own.end());
    return;
  }
  reopenFileHandle(handle, kFileRead);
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
  takeChunk(handle, data, byteSize);
  if (handle.data.empty()) return byteSize;
  handle.position = 1;
  if (handle.data[0] != chunkMarker) return byteSize;
  doInitOnce();
  doSerialize();
  doSlider();
  return byteSize;
}
