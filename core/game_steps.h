// Small steps the parts of a game share: pauses in units of WaitUnit, the sound effects, the
// widow's places on the table and the card movements.
#pragma once

#include <string_view>

#include "core/layout.h"
#include "core/table.h"
#include "core/text.h"

namespace dw {

inline void PauseUnits(Table& t, double units) { t.host.Pause(units * t.WaitUnit); }

// Plays a sound of the program folder (the path as Table::ProgramFile makes it, without allocating).
inline void PlayEffect(Table& t, std::string_view file) {
  if (t.Sound == 0) return;
  if (t.AppPath.empty()) return t.media.PlaySound(file);  // a table without a program folder
  ComposedText<256> path;
  t.AddProgramFile(path, file);
  t.media.PlaySound(path.view());
}

// The widow's cards (and later the discards) lie at imgThrownCard(1), (4) and (5).
constexpr int WidowPlace(int p) { return p == 3 ? 5 : 3 * p - 2; }

// Moves a control from `from` to `to` in ten equal steps (each step rounded to whole twips once)
// with an animation pause after each. The slide ends after the pause a stop came in, and then
// answers false; the control is left where that step put it.
bool SlideCard(Table& t, Ctl c, int i, layout::Point from, layout::Point to);

}  // namespace dw
