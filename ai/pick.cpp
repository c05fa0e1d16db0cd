/*
 * Turns a strategy number into a hand slot. HandScan finds the candidates once and works out
 * values, tentative winners and top cards when first asked; the pickers below combine those
 * answers, and PickCard dispatches to them. Cached answers are not refreshed, so a scan must be
 * dropped once a hand or the trick changes.
 */
#include "ai/pick.h"

#include <array>

#include "ai/evaluation.h"
#include "ai/tentative.h"
#include "core/judge.h"
#include "core/legality.h"

namespace dw {

HandScan::HandScan(Table& table, int seatNo, bool follows)
    : t(table), seat(seatNo), canFollow(follows), noTrumpLead(NoTrumpLead(table, seatNo)),
      hand_(table.Player[seatNo].Hand) {
  // Unknown is -1, so a cached answer must not itself be -1, or it would be worked out again at
  // each question.
  value_.fill(Unknown);
  winnerWith_.fill(Unknown);
  top_.fill(Unknown);
  topPlain_.fill(Unknown);
  std::uint64_t cards = 0;
  SlotSet candidates;
  for (int k = 1; k <= 10; ++k) {
    const int c = Card(k);
    // The range test leaves out empty slots (code 0) and keeps the shift below 64, beyond which it
    // would be undefined.
    if (c >= 1 && c < 64) cards |= std::uint64_t{1} << c;
    if (IsCandidate(t, c, canFollow, noTrumpLead)) candidates.Add(k);
  }
  cards_ = cards;
  candidates_ = candidates;
}

int HandScan::WinnerWith(int k) {
  // A reference into the cache, so the assignment below is what stores the answer. The tentative
  // card is taken back when the inner block ends, before the caller asks anything else.
  signed char& winner = winnerWith_[static_cast<std::size_t>(k)];
  if (winner == Unknown) {
    TentativePlay play(t, seat);
    play.Put(Card(k));
    winner = static_cast<signed char>(JudgeTrick(t, 1));
  }
  return winner;
}

int HandScan::WinnerSoFar() {
  if (winnerSoFar_ == Unknown) winnerSoFar_ = JudgeTrick(t, 1);
  return winnerSoFar_;
}

int HandScan::PictureCardsSoFar() {
  if (pictureCardsSoFar_ == Unknown) pictureCardsSoFar_ = PictureCardsOnTable(t);
  return pictureCardsSoFar_;
}

int HandScan::TopHeld(int suit, bool plain) {
  // The caches have five entries, for suits 0..4, so any other suit is answered directly and not
  // stored.
  if (suit < 0 || suit > 4) return TopHeldCard(t, plain ? -suit : suit, 0);  // a code outside the deck
  int& top = (plain ? topPlain_ : top_)[static_cast<std::size_t>(suit)];
  if (top == Unknown) {
    if (suit == 0) {
      top = TopHeldCard(t, 0, 0);
    } else {
      // The first suit asked about pays for reading all hands; later suits reuse held_, whichever
      // value of plain they come with.
      if (!haveHeld_) held_ = HeldCards(t, 0), haveHeld_ = true;  // the hands read once for all suits
      top = TopCardOfSuit(t, held_, plain ? -suit : suit);
    }
  }
  return top;
}

int HandScan::TopValueOfOthers() {
  if (topValueOfOthers_ == Unknown) topValueOfOthers_ = CardValue(t, TopHeldCard(t, 0, seat));
  return topValueOfOthers_;
}

namespace {

// Keeps the cheapest card seen so far.
struct Cheapest {
  // The starting value is a ceiling: a card worth 100 or more would not be taken. Slot 0 means
  // nothing was offered that fits, and the strict comparison keeps the lower slot on equal values.
  int best = 100;
  int slot = 0;
  void Offer(int k, int value) {
    if (value < best) slot = k, best = value;
  }
};

int Cheap(HandScan& s) {
  Cheapest pick;
  for (const int k : s.Candidates()) pick.Offer(k, s.Value(k));
  return pick.slot;
}

int SureWin(HandScan& s) {
  const Table& t = s.t;
  Cheapest pick;
  for (const int k : s.Candidates()) {
    const int c = s.Card(k);
    if (t.TrickNo < 6 && c == t.AideCard) continue;
    const int v = s.Value(k);
    // The value is compared first because WouldWin may need the judge, and a card no cheaper than
    // the pick could not replace it anyway.
    if (v >= pick.best || !s.WouldWin(k)) continue;
    // The fifth card of a trick has nobody after it, so winning now is enough; any earlier one
    // must also be the top card held of its suit.
    if (t.CardsInTrick != 5 && s.TopHeld(SuitOf(c), false) != c) continue;
    pick.Offer(k, v);
  }
  return pick.slot;
}

int CheapWin(HandScan& s) {
  Cheapest pick;
  for (const int k : s.Candidates()) {
    const int v = s.Value(k);
    if (v < pick.best && !IsSpecialCard(s.t, s.Card(k)) && s.WouldWin(k)) pick.Offer(k, v);
  }
  return pick.slot;
}

int LowRuff(HandScan& s) {
  if (s.canFollow || s.noTrumpLead) return 0;
  // The first fitting slot is returned without comparing values, unlike the pickers built on
  // Cheapest.
  for (int k = 1; k <= 10; ++k) {
    const int c = s.Card(k);
    if (IsTrumpCard(s.t, c) && !IsPictureCard(c) && s.WouldWin(k)) return k;
  }
  return 0;
}

int GivePicture(HandScan& s) {
  const Table& t = s.t;
  Cheapest pick;
  for (const int k : s.Candidates()) {
    const int c = s.Card(k);
    const int v = s.Value(k);
    if (IsTrumpCard(t, c) || v >= pick.best || !IsPictureCard(c) || IsSpecialCard(t, c)) continue;
    // The picture card qualifies only if the judge names the same winner with it and without it,
    // so it does not change who takes the trick.
    if (s.WinnerWith(k) == s.WinnerSoFar()) pick.Offer(k, v);
  }
  return pick.slot;
}

// Under Yoromeki: an ally holding the heart queen sheds spades to draw the spade ace out; the
// Vordane's side without it sheds hearts to flush the queen.
int FavouredSuit(const Table& t, int seat) {
  if (t.Yoromeki == 0) return 0;
  const bool ownSide = seat == t.VordaneSeat || seat == t.AideSeat;
  const bool holdsQueen = HoldsCard(t, seat, HeartQueen, 10);
  if (!ownSide && holdsQueen) return Spade;
  // The Vordane favours hearts in any position, the aide only when playing first in a trick and
  // hearts are not trump.
  if (ownSide && !holdsQueen && (seat == t.VordaneSeat || (t.CardsInTrick == 1 && t.Trump != Heart))) return Heart;
  return 0;
}

int CheapLow(HandScan& s) {
  const Table& t = s.t;
  const int favoured = FavouredSuit(t, s.seat);
  Cheapest pick;
  for (const int k : s.Candidates()) {
    const int c = s.Card(k);
    if (IsTrumpCard(t, c) || IsPictureCard(c)) continue;
    const int value = s.Value(k);
    // Because the kept value is the plain one, slot order matters. Take a plain 5, a favoured 7
    // and a plain 6: the 7 counts as -3 and beats 5, best becomes 7, and then the 6 beats 7 and is
    // returned.
    const int v = SuitOf(c) == favoured ? value - 10 : value;
    // The reduced value is weighed against the best plain value kept so far.
    if (v < pick.best) pick.slot = k, pick.best = value;
  }
  return pick.slot;
}

int LeadTop(HandScan& s) {
  const Table& t = s.t;
  const bool trumpAllowed = s.seat == t.VordaneSeat && t.TrickNo >= 4;
  for (const int k : s.Candidates()) {
    const int c = s.Card(k);
    if ((trumpAllowed || !IsTrumpCard(t, c)) && s.TopHeld(SuitOf(c), true) == c) return k;
  }
  return 0;
}

// A later suit overwrites an earlier find, so lone low cards in suits 1 and 3 give the one of suit
// 3. The slot is meaningful only when the count is exactly 1.
int ShedSingleton(const HandScan& s) {
  const Table& t = s.t;
  if (s.canFollow) return 0;
  int result = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == t.Trump) continue;
    int count = 0, slot = 0;
    for (int k = 1; k <= 10; ++k)
      if (SuitOf(s.Card(k)) == suit) ++count, slot = k;
    if (count == 1 && !IsPictureCard(s.Card(slot))) result = slot;
  }
  return result;
}

int Overtop(HandScan& s) {
  if (s.noTrumpLead) return 0;
  for (const int k : s.Candidates())
    if (!IsSpecialCard(s.t, s.Card(k)) && s.Value(k) > s.TopValueOfOthers()) return k;
  // A card equal in value to the others' best does not count, and the first slot that exceeds it
  // is taken.
  return 0;
}

}  // namespace

int PickCard(HandScan& s, int strategy) {
  switch (strategy) {
    case 1: return SureWin(s);
    case 2: case 3: return CheapWin(s);
    case 4: return LowRuff(s);
    case 5: return GivePicture(s);
    case 6: return CheapLow(s);
    case 7: return LeadTop(s);
    case 8: return ShedSingleton(s);
    case 9: return Overtop(s);
    default: return Cheap(s);
  }
}

int PickCard(Table& t, int seat, int strategy, bool canFollow) {
  // The seat indexes Player in the HandScan constructor, so it is checked before a scan is built.
  // Each call here makes a new scan; a caller with several questions should share one through the
  // other overload.
  if (seat < 1 || seat > 5) return 0;
  HandScan scan(t, seat, canFollow);
  return PickCard(scan, strategy);
}

}  // namespace dw
