// Setting up positions in tests: a seat's hand, and the cards played so far in a trick.
#pragma once

#include <initializer_list>

#include "core/table.h"

namespace dw {

// The seat holds exactly these cards, from Hand(1) on.
inline void GiveHand(Table& t, int seat, std::initializer_list<Card> cards) {
  t.Player[seat].Hand = {};
  int k = 1;
  for (Card c : cards) t.Player[seat].Hand[k++] = c;
}

// The cards played so far, in turn order from `leader`; the first one sets the led suit, and the
// next play is CardsInTrick.
inline void LayTrick(Table& t, int leader, std::initializer_list<Card> cards) {
  t.TrickLeader = static_cast<i16>(leader);
  int seat = leader, n = 0;
  for (Card c : cards) {
    t.Player[seat].PlayedCard = c;
    if (n++ == 0) t.LedSuit = static_cast<i16>(SuitOf(c));
    seat = seat % 5 + 1;
  }
  t.CardsInTrick = static_cast<i16>(n + 1);
}

}  // namespace dw
