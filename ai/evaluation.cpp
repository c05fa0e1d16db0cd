#include "ai/evaluation.h"

#include <cstdlib>

#include "core/judge.h"

namespace dw {

namespace {

bool ValidSeat(int seat) { return seat >= 1 && seat <= 5; }

// Spade and club are black, heart and diamond red.
bool SameColour(int a, int b) { return a % 2 == b % 2; }

// The value of a card by suit and number, when trump is a suit.
int ValueUnderTrump(const Table& t, int card, int s, int n) {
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

int ValueWithoutTrump(const Table& t, int n) {
  switch (n) {
    case 1: return 16;
    case 11: return 25;
    case 2: return t.Same2 > 0 ? 11 : 2;
    case 10: case 12: case 13: return n;
    default: return 0;
  }
}

}  // namespace

bool IsPictureCard(int card) {
  const int n = NumberOf(card);
  return card == JokerCard || n == 1 || n >= 10;
}

bool IsSpecialCard(const Table& t, int card) {
  return card == SpadeAce || card == JokerCard || card == TrumpJackOf(t.Trump) || card == UraJackOf(t.Trump);
}

int CardValue(const Table& t, int card) {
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
  if (t.Trump >= 1 && t.Trump <= 4) return ValueUnderTrump(t, card, s, n);
  return ValueWithoutTrump(t, n);
}

int TopHeldCard(const Table& t, int suit, int exceptSeat) {
  const int wanted = std::abs(suit);
  int best = 0, result = 0;
  for (int i = 1; i <= 5; ++i) {
    if (i == exceptSeat) continue;
    for (int k = 1; k <= 10; ++k) {
      const int c = t.Player[i].Hand[k];
      if (suit != 0 && SuitOf(c) != wanted) continue;
      if (suit <= 0 && IsSpecialCard(t, c)) continue;
      const int v = CardValue(t, c);
      if (v > best) result = c, best = v;
    }
  }
  return result;
}

bool HoldsCard(const Table& t, int seat, int card, int n) {
  if (!ValidSeat(seat)) return false;
  for (int k = 1; k <= 10; ++k)
    if (t.Player[seat].Hand[k] == card) return true;
  const int widowCards = n - 10 < 3 ? n - 10 : 3;
  for (int k = 1; k <= widowCards; ++k)
    if (t.Widow[k] == card) return true;
  return false;
}

int SuspectAide(const Table& t, int seat) {
  int best = 3, result = 0;
  for (int i = 1; i <= 5; ++i) {
    if (i == seat || i == t.VordaneSeat) continue;
    if (t.Player[i].AideSuspicion > best) result = i, best = t.Player[i].AideSuspicion;
  }
  return result;
}

int PictureCardsOnTable(const Table& t) {
  int n = 0;
  for (int i = 1; i <= 5; ++i)
    if (IsPictureCard(t.Player[i].PlayedCard)) ++n;
  return n;
}

}  // namespace dw
