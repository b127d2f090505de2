// The fuzzer's bytes read front to back as the choices of one session. Past the
// end every read answers 0, so any input, however short, is a whole session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return position_ >= size_; }

  std::uint8_t byte() { return empty() ? 0 : data_[position_++]; }

  std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }

  std::uint32_t u32() {
    std::uint32_t low = u16();
    return low | static_cast<std::uint32_t>(u16()) << 16;
  }

  // Uniform enough in [low, high]; one or two bytes, as the span needs.
  std::int32_t range(std::int32_t low, std::int32_t high) {
    const auto span = static_cast<std::uint32_t>(high - low) + 1;
    const std::uint32_t draw = span <= 256 ? byte() : span <= 65536 ? u16() : u32();
    return low + static_cast<std::int32_t>(span == 0 ? draw : draw % span);
  }

  bool flag() { return byte() & 1; }

  // Any bit pattern: NaNs, infinities and subnormals included.
  float anyFloat() {
    const std::uint32_t bits = u32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  double anyDouble() {
    const std::uint64_t bits = u32() | static_cast<std::uint64_t>(u32()) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // Up to `limit` bytes of text, NUL never among them.
  std::string text(std::size_t limit) {
    std::string result;
    const std::size_t length = static_cast<std::size_t>(range(0, static_cast<std::int32_t>(limit)));
    for (std::size_t i = 0; i < length && !empty(); ++i) {
      const auto c = static_cast<char>(byte());
      result.push_back(c == '\0' ? ' ' : c);
    }
    return result;
  }

  // Copies up to `count` bytes into `out`; what the input lacks stays as it was.
  std::size_t bytes(void* out, std::size_t count) {
    const std::size_t taken = count < size_ - position_ ? count : size_ - position_;
    if (taken == 0) return 0;
    std::memcpy(out, data_ + position_, taken);
    position_ += taken;
    return taken;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};
