// The computer's choice of a card, and playing it.
//
// A turn has three stages: the forced joker (a led spade 3 demands it under JokerPass bit 8), the
// special moves of ChooseSpecialCard, and the strategies: the character's play path, the seat's
// role (Vordane, aide or ally) and the situation name a first and a second strategy for PickCard,
// with strategy 0 as the last resort.
//
// Each character follows the play path of the roster (talk/roster.h); a seat without a character
// plays its cheapest card. A top-card test on a card x with a selector and an excepted seat holds when x is on the table and
// is worth more than the top card TopHeldCard finds: nobody still holds a card that beats it.
#pragma once

#include "core/table.h"
#include "talk/roster.h"

namespace dw {

// Chooses the seat's card by its character's play path and plays it with ThrowCard; nothing while
// the game is stopped.
void ComputerThrow(Table& t, int seat);

// How a turn came to its card: the forced joker, a special move, or the strategies.
enum class ChoiceStage : unsigned char { None, ForcedJoker, Special, Strategy };
struct CardChoice {
  int slot = 0;  // Hand slot 1..10; 0 for none
  ChoiceStage stage = ChoiceStage::None;
};
// The card the seat's character chooses from the table as it stands (by the given play path, or
// by its own); reads the table and changes nothing, so a caller may ask about any world it sets up.
CardChoice ChooseComputerCard(Table& t, int seat);
CardChoice ChooseComputerCard(Table& t, int seat, PlayPath path);

// The special moves: the Hand slot of a spade ace or jack to spend now, of the request joker to lead
// late in the game, or of the spade 3 the Vordane leads to draw the joker out; 0 for none.
int ChooseSpecialCard(Table& t, int seat, bool canFollow);

}  // namespace dw
