// Fair play: a character that does not look at the cards its seat cannot see.
//
// Each decision draws worlds from what the seat has seen (ai/worlds.h), lets the character choose
// in each of them exactly as it would at an open table, and takes the card chosen most often (ties
// go to the card that reached the count first). The worlds come from the table's SampleRandom, so a
// seeded game repeats exactly.
#pragma once

#include "ai/computer_throw.h"
#include "core/random.h"
#include "core/table.h"

namespace dw {

// Worlds per fair decision when the table's FairWorlds is 0.
inline constexpr int DefaultFairWorlds = 9;

// The fair choice of the seat's character under the table's FairWorlds and SampleRandom.
CardChoice FairComputerCard(Table& t, int seat);
// The same with the count of worlds, the random stream and the play path given.
CardChoice FairChoice(Table& t, int seat, int worlds, Random& r, PlayPath path);

// The Hand slots of the cards a computer seat may play now (the joker alone when a led spade 3
// demands it); the count is returned and the slots fill `slots` from index 0.
int ComputerCandidates(const Table& t, int seat, std::array<int, 10>& slots);

}  // namespace dw
