// Legality of a card play: the follow rule and the first-trick rule, kept alike by the referee of
// the human's play and by the computer players.
//
// CanFollow: a suit has been led and the seat holds a card of it; the ura jack does not oblige its
// holder while UraJackHiden is on. A seat that can follow must play the led suit.
// NoTrumpLead: in the first trick under "切り札請求不可" (DISABLERequest bit 1) the seat leads and
// holds a card that is no trump; it may then lead no trump. Whether the joker that would request
// trump counts as a trump here is the caller's choice: the human's check counts it (so a hand of
// trumps and that joker is never stuck), the computer players do not.
#pragma once

#include "core/table.h"

namespace dw {

// A card of the trump suit; the joker and an empty slot are none.
inline bool IsTrumpCard(const Table& t, int card) {
  return card != NoCard && card != JokerCard && SuitOf(card) == t.Trump;
}
// The joker under Joker 1 without "任意のマーク請求": led, it requests trump.
bool RequestsTrump(const Table& t, int card);

// The first trick under "切り札請求不可": no trump may be led or requested.
bool TrumpBarred(const Table& t);

bool CanFollow(const Table& t, int seat);

enum class RequestJoker : bool { NotTrump, CountsAsTrump };
bool NoTrumpLead(const Table& t, int seat, RequestJoker joker = RequestJoker::NotTrump);

// The follow rule for a card of effective suit `suit`.
inline bool KeepsFollowRule(const Table& t, int suit, bool canFollow) { return !canFollow || suit == t.LedSuit; }

// A card the computer players may choose: a card (not an empty slot) that keeps the follow rule by
// its own suit (so the joker only when the seat cannot follow) and is no trump while NoTrumpLead.
inline bool IsCandidate(const Table& t, int card, bool canFollow, bool noTrumpLead) {
  if (card == NoCard) return false;
  if (canFollow && (card == JokerCard || SuitOf(card) != t.LedSuit)) return false;
  return !(noTrumpLead && IsTrumpCard(t, card));
}

}  // namespace dw
