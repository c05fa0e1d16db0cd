#include "ai/evaluation.h"

#include <array>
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
    for (int k = 1; k <= 10; ++k) held |= std::uint64_t{1} << (t.Player[i].Hand[k] & 63);  // codes 0..53
  }
  return held & ~std::uint64_t{1};  // no card
}

int TopCardOfSuit(const Table& t, std::uint64_t held, int suit) {
  const int wanted = std::abs(suit);
  if (wanted < 1 || wanted > 4) return 0;
  // No two cards of one suit are worth the same (unless nothing), so the top card of a suit is
  // the one of highest value among the suit's cards held, whoever holds it. It is the ace, the two,
  // the jack, the heart queen or the highest of the others: those rise in value with their number.
  const int lo = 13 * (wanted - 1) + 1;
  std::uint32_t cards = static_cast<std::uint32_t>(held >> lo) & 0x1FFF;  // bit n - 1: the number n
  if (suit < 0) {
    for (const int special : {int{SpadeAce}, TrumpJackOf(t.Trump), UraJackOf(t.Trump)})
      if (special >= lo && special < lo + 13) cards &= ~(std::uint32_t{1} << (special - lo));
  }
  const std::uint32_t irregular = (1u << 0) | (1u << 1) | (1u << 10) | (wanted == Heart ? 1u << 11 : 0u);
  int best = 0, result = 0;
  const auto offer = [&](int c) {
    const int v = CardValue(t, c);
    if (v > best) result = c, best = v;
  };
  for (std::uint32_t odd = cards & irregular; odd != 0; odd &= odd - 1) offer(lo + std::countr_zero(odd));
  if (const std::uint32_t others = cards & ~irregular; others != 0) offer(lo + 31 - std::countl_zero(others));
  return result;
}

int TopHeldCard(const Table& t, int suit, int exceptSeat) {
  const int wanted = std::abs(suit);
  if (wanted >= 1 && wanted <= 4) return TopCardOfSuit(t, HeldCards(t, exceptSeat), suit);
  if (suit != 0) return 0;  // no card is of another suit
  // Any suit, special cards aside: the best of the suits' top cards; between cards of two suits
  // worth the same, the one found first in the hands.
  const std::uint64_t held = HeldCards(t, exceptSeat);
  std::array<int, 4> tops{};
  int best = 0, ties = 0;
  for (int s = 1; s <= 4; ++s) {
    const int top = TopCardOfSuit(t, held, -s);
    const int v = CardValue(t, top);
    if (v == 0) continue;
    if (v > best) best = v, ties = 0;
    if (v == best) tops[static_cast<std::size_t>(ties++)] = top;
  }
  if (ties <= 1) return ties == 1 ? tops[0] : 0;
  for (int i = 1; i <= 5; ++i) {
    if (i == exceptSeat) continue;
    for (int k = 1; k <= 10; ++k)
      for (int j = 0; j < ties; ++j)
        if (t.Player[i].Hand[k] == tops[static_cast<std::size_t>(j)]) return tops[static_cast<std::size_t>(j)];
  }
  return 0;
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
  for (int i = 1; i <= 5; ++i) n += IsPictureCard(t.Player[i].PlayedCard) ? 1 : 0;
  return n;
}

}  // namespace dw
