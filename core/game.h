// The game cycle: a series of five games, each dealt, bid for, played and scored.
#pragma once

#include "core/table.h"

namespace dw {

void StartGame(Table& t);
void InitNewGame(Table& t);
void DealCards(Table& t);
void StartPlay(Table& t);
// Plays the trick loop; returns when the human must play, when the game ends or on a stop.
void RunGame(Table& t);
void GatherCards(Table& t);
void Score(Table& t);
// Stops a series and returns the table to idle.
void ClearWindow(Table& t);

}  // namespace dw
