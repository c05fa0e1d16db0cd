#include "core/game_steps.h"

#include <cmath>

namespace dw {

bool SlideCard(Table& t, Ctl c, int i, layout::Point from, layout::Point to) {
  const auto step = [](int a, int b) { return static_cast<int>(std::nearbyint((b - a) / 10.0)); };
  // A view that reads no position of the control sees only the pauses.
  const bool shown = t.view.Reads(c, Prop::Position);
  const int dx = shown ? step(from.left, to.left) : 0, dy = shown ? step(from.top, to.top) : 0;
  for (int j = 1; j <= 10; ++j) {
    if (shown) t.view.Move(c, i, from.left + j * dx, from.top + j * dy);
    t.host.Pause(t.AnimStepWait);
    if (t.GameStopped) return false;
  }
  return true;
}

}  // namespace dw
