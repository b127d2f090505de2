// The CycleLeaderList of a size N = 2^n, n = 2..15: in ascending order the
// smallest position of every cycle of the scramble table T_N that has more
// than one element, ended by a 0 (position 0 is always a cycle of its own and
// never listed). The reorders walk each listed cycle once from its leader, so
// they need neither scratch memory nor a search for the cycles at run time.
#pragma once

#include <cstdint>

class CycleLeaderList {
 public:
  // `leaders` ends with its 0 and outlives the list.
  constexpr explicit CycleLeaderList(const std::int32_t* leaders) : leaders_(leaders) {}

  struct End {};

  class Iterator {
   public:
    constexpr explicit Iterator(const std::int32_t* at) : at_(at) {}
    constexpr std::int32_t operator*() const { return *at_; }
    constexpr Iterator& operator++() {
      ++at_;
      return *this;
    }
    constexpr bool operator==(End) const { return *at_ == 0; }

   private:
    const std::int32_t* at_;
  };

  // The leaders in order, the ending 0 left out.
  constexpr Iterator begin() const { return Iterator(leaders_); }
  constexpr End end() const { return {}; }

  // The stored list, ending 0 included; sizes may share one.
  constexpr const std::int32_t* data() const { return leaders_; }

 private:
  const std::int32_t* leaders_;
};
