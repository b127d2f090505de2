/*
 * Saves and restores the two parameters as a tagged block in the machine's own byte order.
 */
#include <cstring>

#include "tests/testmodule/recording_state.h"

namespace {

constexpr char kTag[4] = {'P', 'Q', 'T', 'M'};

}  // namespace

std::int32_t saveChunk(CPlux* plux, void** data, std::int32_t) {
  RecordingState& state = stateOf(plux);
  // The tag takes bytes 0 to 3, alpha 4 to 11 and beta 12 to 19.
  std::memcpy(state.chunk.data(), kTag, 4);
  std::memcpy(state.chunk.data() + 4, &state.alpha, 8);
  std::memcpy(state.chunk.data() + 12, &state.beta, 8);
  *data = state.chunk.data();
  return static_cast<std::int32_t>(state.chunk.size());
}

// Anything but a whole chunk of ours is ignored: foreign and truncated data alike.
std::int32_t loadChunk(CPlux* plux, void* data, std::int32_t byteSize, std::int32_t) {
  RecordingState& state = stateOf(plux);
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The size is compared before the tag, so short data is not read past its end.
  if (!bytes || byteSize != static_cast<std::int32_t>(state.chunk.size()) ||
      std::memcmp(bytes, kTag, 4) != 0)
    return 0;
  std::memcpy(&state.alpha, bytes + 4, 8);
  std::memcpy(&state.beta, bytes + 12, 8);
  return 1;
}
