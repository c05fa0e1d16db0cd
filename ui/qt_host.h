// The host of the Qt program: pauses are nested event loops on a monotonic clock.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "core/host.h"

namespace dw {

class QtHost : public Host {
 public:
  QtHost();
  // Processes events, sleeping until the next event or the deadline; never spins.
  void Pause(double seconds) override;
  void DoEvents() override;
  void Beep() override;
  double Clock() override;
  // Once this answers true (the program is closing) every pause returns at once.
  void SetInterrupted(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }

 protected:
  std::uint64_t ClockEntropy() override;

 private:
  QElapsedTimer clock_;
  std::function<bool()> interrupted_;
};

}  // namespace dw
