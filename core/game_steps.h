// Small steps the game cycle's parts share: pauses in units of WaitUnit, the sound effects and the
// widow's places on the table.
#pragma once

#include <string_view>

#include "core/table.h"

namespace dw {

inline void PauseUnits(Table& t, double units) { t.host.Pause(units * t.WaitUnit); }

inline void PlayEffect(Table& t, std::string_view file) {
  if (t.Sound != 0) t.media.PlaySound(t.ProgramFile(file));
}

// The widow's cards (and later the discards) lie at imgThrownCard(1), (4) and (5).
constexpr int WidowPlace(int p) { return p == 3 ? 5 : 3 * p - 2; }

}  // namespace dw
