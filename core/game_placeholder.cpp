// Placeholder bodies until the game cycle lands.
#include "core/game.h"
#include "core/throw.h"

namespace dw {

void StartGame(Table&) {}
void InitNewGame(Table&) {}
void DealCards(Table&) {}
void StartPlay(Table&) {}
void RunGame(Table&) {}
void GatherCards(Table&) {}
void Score(Table&) {}
void ClearWindow(Table& t) { t.GameStopped = True; }

}  // namespace dw
