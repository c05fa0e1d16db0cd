// The game's own random generator: small, fast and the same on every platform, so a seed pins a deal.
#pragma once

#include <cstdint>

namespace dw {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { state_ = seed; }
  // A value in [0, 1) with 24 bits, like a single-precision Rnd.
  double Next() { return static_cast<double>(Bits() >> 40) / 16777216.0; }
  std::uint64_t Bits() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_ = 1;
};

}  // namespace dw
