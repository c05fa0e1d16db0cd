/*
 * Runs scheduled callbacks in time order while pauses move a virtual clock on; callbacks due at
 * the same time run in the order they were scheduled.
 */
#include "tests/doubles/virtual_host.h"

namespace dw {

void VirtualHost::At(double time, std::function<void()> callback) { scheduled_.emplace(time, std::move(callback)); }

void VirtualHost::RunDue(double until) {
  while (!scheduled_.empty() && scheduled_.begin()->first <= until) {
    // Taken out before it runs, so a callback may schedule or pause again without being run twice.
    auto node = scheduled_.extract(scheduled_.begin());
    if (node.key() > now_) now_ = node.key();
    node.mapped()();
  }
}

void VirtualHost::Pause(double seconds) {
  ++pauses;
  if (seconds > 0) pausedTotal += seconds;
  const double deadline = now_ + (seconds > 0 ? seconds : 0);
  RunDue(deadline);
  if (now_ < deadline) now_ = deadline;
}

void VirtualHost::DoEvents() { RunDue(now_); }

}  // namespace dw
