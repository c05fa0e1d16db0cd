#include "core/legality.h"

#include "core/judge.h"

namespace dw {

namespace {
constexpr int TrumpLeadForbidden = 1;  // DISABLERequest bit: no trump lead or request in the first trick
constexpr int AnySuitRequest = 1;      // JokerPass bit: the led joker may request any suit
}  // namespace

bool RequestsTrump(const Table& t, int card) {
  return card == JokerCard && t.Joker == 1 && (t.JokerPass & AnySuitRequest) == 0;
}

bool TrumpBarred(const Table& t) { return t.TrickNo == 1 && (t.DISABLERequest & TrumpLeadForbidden) != 0; }

bool CanFollow(const Table& t, int seat) {
  if (t.LedSuit == 0 || seat < 1 || seat > 5) return false;
  const int uraJack = UraJackOf(t.Trump);
  // A plain suit's cards are a range of codes.
  const bool plain = t.LedSuit >= 1 && t.LedSuit <= 4;
  const int lo = 13 * (t.LedSuit - 1) + 1, hi = 13 * t.LedSuit;
  for (int k = 1; k <= 10; ++k) {
    const int c = t.Player[seat].Hand[k];
    if (plain ? (c < lo || c > hi) : (c == NoCard || c == JokerCard || SuitOf(c) != t.LedSuit)) continue;
    if (c == uraJack && t.UraJackHiden != 0) continue;
    return true;
  }
  return false;
}

bool NoTrumpLead(const Table& t, int seat, RequestJoker joker) {
  if (!TrumpBarred(t) || t.LedSuit != 0) return false;
  if (seat < 1 || seat > 5) return false;
  for (int k = 1; k <= 10; ++k) {
    const int c = t.Player[seat].Hand[k];
    if (c == NoCard || IsTrumpCard(t, c)) continue;
    if (joker == RequestJoker::CountsAsTrump && RequestsTrump(t, c)) continue;
    return true;
  }
  return false;
}

}  // namespace dw
