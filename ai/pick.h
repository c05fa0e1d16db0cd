// The strategy card pickers: a strategy number turned into a card of the seat's hand.
//
// PickCard answers the Hand slot (1..10) of the card the strategy selects, or 0 when it finds none;
// strategy 0 finds a card whenever the hand holds one. Every strategy keeps the follow rule and the
// first-trick rule (IsCandidate). "Cheapest" is the lowest CardValue, the first slot winning among
// equal values. A card "would win" when, put into the seat's own PlayedCard, it makes the judge name
// the seat; such tentative plays change nothing else and the seat's PlayedCard is empty again on
// return.
//
//   0 the cheapest candidate
//   1 the cheapest sure win: would win and is the top card still held of its suit or plays last;
//     never the aide card before trick 6
//   2, 3 the cheapest candidate that would win and is no special card
//   4 a low ruff: free of the follow rule, the first trump 2..9 that would win
//   5 give a picture card: the cheapest non-trump, non-special picture card that leaves the trick
//     to whoever is winning it
//   6 the cheapest card that is neither trump nor picture card, with a suit favoured for Yoromeki
//   7 lead a top card: the first card that is the top non-special card still held of its suit, no
//     trump unless the seat is the Vordane from trick 4 on
//   8 shed a singleton: free of the follow rule, the lone low card of the highest such plain suit
//   9 a card worth more than any non-special card the others still hold
// Any other number behaves as strategy 0.
#pragma once

#include "core/table.h"

namespace dw {

int PickCard(Table& t, int seat, int strategy, bool canFollow);

}  // namespace dw
