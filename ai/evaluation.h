// Card evaluation: the small functions every computer decision goes through.
//
// CardValue is the computer players' single scale of a card's worth (0..45): the cheapest card for
// a strategy is the one of lowest value, the stronger of two outstanding cards the one of higher value.
// The computer's every choice asks these many times, so they are inline.
#pragma once

#include <cstdint>

#include "core/judge.h"
#include "core/table.h"

namespace dw {

namespace evaluation_detail {

// The picture cards among the codes 0..63, as bits.
constexpr std::uint64_t PictureCodes() {
  std::uint64_t bits = std::uint64_t{1} << JokerCard;
  for (int c = 1; c <= 52; ++c)
    if (NumberOf(c) == 1 || NumberOf(c) >= 10) bits |= std::uint64_t{1} << c;
  return bits;
}
inline constexpr std::uint64_t PictureBits = PictureCodes();

}  // namespace evaluation_detail

// A, 10, J, Q, K, and the joker
inline bool IsPictureCard(int card) {
  if (card >= 0 && card < 64) return (evaluation_detail::PictureBits >> card) & 1;
  const int n = NumberOf(card);
  return n == 1 || n >= 10;
}

inline bool IsSpecialCard(const Table& t, int card) {
  return card == SpadeAce || card == JokerCard || card == TrumpJackOf(t.Trump) || card == UraJackOf(t.Trump);
}

namespace evaluation_detail {

// Spade and club are black, heart and diamond red.
constexpr bool SameColour(int a, int b) { return a % 2 == b % 2; }

// The value of a card by suit and number, when trump is a suit.
inline int ValueUnderTrump(const Table& t, int card, int s, int n) {
  // Twos count while their suit has been led at most twice and Same2 is on.
  const bool twoRule = t.Same2 > 0 && t.LeadCount[s] <= 2;
  if (s == t.Trump) {
    switch (n) {
      case 1: return 29;
      case 11: return 38;
      case 2: return twoRule && (t.Same2 & 1) ? 24 : 15;
      case 10: case 12: case 13: return t.TrickNo <= 7 ? n + 13 : 0;
      default: return t.TrickNo <= 5 ? n + 13 : 0;
    }
  }
  if (n == 1) return 18;
  if (card == UraJackOf(t.Trump)) return 30;
  if (n == 2) {
    if (!twoRule) return 2;
    return SameColour(s, t.Trump) && (t.Same2 & 2) ? 31 : 19;
  }
  if (n == 13) {
    if (s != Spade) return 13;
    return SameColour(Spade, t.Trump) ? 15 : 18;
  }
  return n;
}

inline int ValueWithoutTrump(const Table& t, int n) {
  switch (n) {
    case 1: return 16;
    case 11: return 25;
    case 2: return t.Same2 > 0 ? 11 : 2;
    case 10: case 12: case 13: return n;
    default: return 0;
  }
}

}  // namespace evaluation_detail

inline int CardValue(const Table& t, int card) {
  if (card < 1 || card > JokerCard) return 0;
  if (card == SpadeAce) return 40;
  if (card == HeartQueen && t.Yoromeki != 0) return t.Trump == Heart ? 30 : 20;
  if (card == JokerCard) {
    if (t.Joker == 2) return 45;
    if (t.Joker == 3) return 39;
    if (t.Joker == 1 && (t.JokerPass & 2)) return 29;
    return 11;
  }
  const int s = SuitOf(card), n = NumberOf(card);
  if (t.Trump >= 1 && t.Trump <= 4) return evaluation_detail::ValueUnderTrump(t, card, s, n);
  return evaluation_detail::ValueWithoutTrump(t, n);
}

int TopHeldCard(const Table& t, int suit, int exceptSeat);
// The cards in the hands of the seats other than exceptSeat, as bits of their codes; and TopHeldCard
// of a plain suit (1..4, or -1..-4 with the special cards aside) among such cards.
std::uint64_t HeldCards(const Table& t, int exceptSeat);
int TopCardOfSuit(const Table& t, std::uint64_t held, int suit);
bool HoldsCard(const Table& t, int seat, int card, int n);
int SuspectAide(const Table& t, int seat);
int PictureCardsOnTable(const Table& t);

}  // namespace dw
