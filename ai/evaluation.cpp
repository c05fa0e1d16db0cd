#include "ai/evaluation.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace dw {

namespace {

bool ValidSeat(int seat) { return seat >= 1 && seat <= 5; }

}  // namespace

std::uint64_t HeldCards(const Table& t, int exceptSeat) {
  std::uint64_t held = 0;
  for (int i = 1; i <= 5; ++i) {
    if (i == exceptSeat) continue;
    for (int k = 1; k <= 10; ++k) {
      const int c = t.Player[i].Hand[k];
      if (c >= 1 && c < 64) held |= std::uint64_t{1} << c;
    }
  }
  return held;
}

int TopCardOfSuit(const Table& t, std::uint64_t held, int suit) {
  const int wanted = std::abs(suit);
  if (wanted < 1 || wanted > 4) return 0;
  // No two cards of one suit are worth the same (unless nothing), so the top card of a suit is
  // the one of highest value among the suit's cards held, whoever holds it.
  const int lo = 13 * (wanted - 1) + 1;
  int best = 0, result = 0;
  for (std::uint64_t cards = (held >> lo) & 0x1FFF; cards != 0; cards &= cards - 1) {
    const int c = lo + std::countr_zero(cards);
    if (suit < 0 && IsSpecialCard(t, c)) continue;
    const int v = CardValue(t, c);
    if (v > best) result = c, best = v;
  }
  return result;
}

int TopHeldCard(const Table& t, int suit, int exceptSeat) {
  const int wanted = std::abs(suit);
  if (wanted >= 1 && wanted <= 4) return TopCardOfSuit(t, HeldCards(t, exceptSeat), suit);
  // A plain suit's cards are a range of codes.
  const bool plain = wanted >= 1 && wanted <= 4;
  const int lo = 13 * (wanted - 1) + 1, hi = 13 * wanted;
  int best = 0, result = 0;
  for (int i = 1; i <= 5; ++i) {
    if (i == exceptSeat) continue;
    for (int k = 1; k <= 10; ++k) {
      const int c = t.Player[i].Hand[k];
      if (c == NoCard) continue;  // worth nothing
      if (suit != 0 && (plain ? c < lo || c > hi : SuitOf(c) != wanted)) continue;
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
