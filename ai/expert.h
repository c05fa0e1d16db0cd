// The expert: card play by Perfect Information Monte Carlo.
//
// For each card the seat may play it draws worlds from what the seat has seen (ai/worlds.h), plays
// each world to the end of the game — the card, then the characters' own choices for the other
// seats (fair ones when the table plays fair, any card for a seat without a character, as the
// built-in player plays) and a fast policy for its own later cards, every line of them once it
// holds few cards — and takes the card with the best mean points for the seat, which is the best
// result for its side; the picture cards its side took count a little too (0.3 points each), so
// that a close result is told from a clear one. Every card gets the same worlds. Ties go to the
// card of lower value, then to the lower slot.
//
// Among all-seeing characters the worlds are weighed by the cards played so far: it draws several
// times as many, replays the game from its first card in each (ai/rollout.h) and keeps worlds in
// proportion to how seldom a character would have played otherwise there. The worlds also keep with
// a character Vordane the cards its naming of the aide shows it held. It never reads a card the
// seat cannot see: the worlds, the open play and the contract are all it looks at.
#pragma once

#include "ai/computer_throw.h"
#include "ai/rollout.h"
#include "core/random.h"
#include "core/table.h"

namespace dw {

// Worlds per expert decision when the table's ExpertWorlds is 0.
inline constexpr int DefaultExpertWorlds = 150;
// The play path the expert plays its own later cards by in the worlds, and the seats without a
// character.
inline constexpr PlayPath ExpertFastPath = PathA;
// Worlds per decision of a fair character inside the expert's worlds.
inline constexpr int FairWorldsInRollouts = 3;
// How the expert plays its own cards in the worlds: by the fast path, every line of them once it
// holds this many cards or fewer.
inline constexpr RolloutPlan ExpertPlan{ExpertFastPath, 3, 30};
// Among all-seeing characters: worlds drawn for each one kept, and the weight of a world for each
// card of the game so far that a character would have played otherwise there (counted up to the cap).
inline constexpr int ExpertWorldsDrawn = 8;
inline constexpr double MismatchLikelihood = 0.2;
inline constexpr int MismatchCap = 4;

// The cards a character Vordane (not the seat itself) must have held among its hand and the widow
// when it named the aide card, as a mask (bit c for card c): it names the first card of its naming
// order (AideNamingOrderOf) it does not hold, so it held every card of the order before the one it
// named. 0 when the Vordane is the seat or the human, or when a card of the order turns up elsewhere
// (the seat holds it, another seat played it).
std::uint64_t CardsTheVordaneHeld(const Table& t, int seat);

// The expert's card for the seat (computer rules for seats 1..4, the human's for seat 5) under the
// table's ExpertWorlds and SampleRandom.
CardChoice ExpertCard(Table& t, int seat);
CardChoice ExpertChoice(Table& t, int seat, int worlds, Random& r);

}  // namespace dw
