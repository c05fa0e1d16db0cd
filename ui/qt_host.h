// The host of the Qt program: pauses are nested event loops on a monotonic clock.
#pragma once

#include <QElapsedTimer>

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

 protected:
  std::uint64_t ClockEntropy() override;

 private:
  QElapsedTimer clock_;
};

}  // namespace dw
