// The character roster: who talks in a game.
#pragma once

#include "core/table.h"

namespace dw {

// Sets the Talkative flags of seats 1..4 for a new game (the game-start scene may run first).
void ChooseTalkative(Table& t);

}  // namespace dw
