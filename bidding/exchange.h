// The widow exchange: the Vordane takes the widow (W cards: 3 with the joker in play, else 2) and
// puts back as many, the discards, which then lie in Widow(1..W).
//
// Slots of the cards the Vordane may discard: 1..10 are Hand(1..10), 11..10 + W are Widow(1..W);
// the human's slot k is shown by imgCard(k), raised (Top 4080, or 4070 under the pointer) when
// picked. ExchangedCardIndex is the list of the W slots chosen, in the order chosen. Widow card p
// lies face down at imgThrownCard(WidowPlace(p)).
#pragma once

#include <span>

#include "core/game_steps.h"
#include "core/table.h"

namespace dw {

// A computer Vordane's exchange: its re-stand chance, its discards, and ManageExchangedCard.
void ExchangeCards(Table& t, int cpNo);
// Puts the chosen cards out as the discards, shows them going to the middle, sorts the hand.
void ManageExchangedCard(Table& t, std::span<const int> exchangedCardIndex);
// The human confirms the raised cards as the discards (btnStand "捨てる"); with any other number of
// raised cards than W it is refused and nothing changes.
void ConfirmDiscard(Table& t);

}  // namespace dw
