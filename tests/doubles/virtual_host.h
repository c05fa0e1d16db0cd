// A host whose clock is virtual: a pause returns at once and moves the time on. Callbacks can be
// scheduled at a virtual time; they run inside the pause (or DoEvents) that reaches that time, as a
// menu command or a click arriving during a real pause would.
#pragma once

#include <functional>
#include <map>

#include "core/host.h"

namespace dw {

class VirtualHost : public Host {
 public:
  explicit VirtualHost(std::uint64_t seed = 1) { SetFixedSeed(seed); }

  void Pause(double seconds) override;
  void DoEvents() override;
  void Beep() override { ++beeps; }
  double Clock() override { return now_; }

  void At(double time, std::function<void()> callback);
  void After(double delay, std::function<void()> callback) { At(now_ + delay, std::move(callback)); }

  double now() const { return now_; }
  double pausedTotal = 0;  // sum of all pause lengths
  int pauses = 0;
  int beeps = 0;

 protected:
  std::uint64_t ClockEntropy() override { return static_cast<std::uint64_t>(now_ * 1000.0) + 1; }

 private:
  void RunDue(double until);
  double now_ = 0;
  std::multimap<double, std::function<void()>> scheduled_;
};

}  // namespace dw
