// The host: what the game asks of the program that runs it besides the view.
//
// Pause(seconds) waits while the program's events keep being processed (menus, clicks and timer
// ticks run inside it); DoEvents processes the pending events once. Rnd is the game's random
// number in [0, 1); Randomize reseeds it from the clock, except under a fixed seed, where the
// seeded sequence simply goes on so that a run repeats exactly.
#pragma once

#include <cstdint>
#include <optional>

#include "core/random.h"

namespace dw {

class Host {
 public:
  virtual ~Host() = default;

  virtual void Pause(double seconds) = 0;
  virtual void DoEvents() = 0;
  virtual void Beep() = 0;
  // Seconds on a monotonic clock.
  virtual double Clock() = 0;

  double Rnd() { return random_.Next(); }
  // Int(Rnd * n): a whole number in 0..n-1.
  int RandomBelow(int n) {
    // Rnd is a 24-bit fraction, so for such n the product is the whole number (bits * n) / 2^24.
    if (n >= 0 && n <= (1 << 24)) return static_cast<int>(((random_.Bits() >> 40) * static_cast<std::uint64_t>(n)) >> 24);
    return static_cast<int>(Rnd() * n);
  }
  void Randomize() {
    if (!fixedSeed_) random_.Seed(ClockEntropy());
  }
  void SetFixedSeed(std::uint64_t seed) {
    fixedSeed_ = seed;
    random_.Seed(seed);
  }
  bool HasFixedSeed() const { return fixedSeed_.has_value(); }

 protected:
  // Entropy for Randomize: the program uses the wall clock, a virtual host its virtual time.
  virtual std::uint64_t ClockEntropy() = 0;

 private:
  Random random_;
  std::optional<std::uint64_t> fixedSeed_;
};

}  // namespace dw
