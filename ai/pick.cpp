#include "ai/pick.h"

#include <array>

#include "ai/evaluation.h"
#include "ai/tentative.h"
#include "core/legality.h"

namespace dw {

namespace {

// The scan every strategy shares: the hand's slots in order, candidates only.
struct Scan {
  Table& t;
  int seat;
  bool canFollow;
  bool noTrumpLead;

  template <typename F>
  void ForEachCandidate(F&& f) const {
    for (int k = 1; k <= 10; ++k) {
      const int c = t.Player[seat].Hand[k];
      if (IsCandidate(t, c, canFollow, noTrumpLead)) f(k, c);
    }
  }
};

// TopHeldCard by suit, asked once per suit in a scan: the hands do not change while a seat chooses.
class TopHeld {
 public:
  TopHeld(const Table& t, int sign) : t_(t), sign_(sign) {}
  int Of(int suit) {
    int& top = top_[static_cast<std::size_t>(suit)];
    if (top < 0) {
      if (suit < 1 || suit > 4) {
        top = TopHeldCard(t_, sign_ * suit, 0);
      } else {
        if (!haveHeld_) held_ = HeldCards(t_, 0), haveHeld_ = true;  // the hands read once for all suits
        top = TopCardOfSuit(t_, held_, sign_ * suit);
      }
    }
    return top;
  }

 private:
  const Table& t_;
  int sign_;  // 1: of the suit; -1: of the suit, special cards aside
  std::array<int, 5> top_{-1, -1, -1, -1, -1};
  std::uint64_t held_ = 0;
  bool haveHeld_ = false;
};

// Keeps the cheapest card seen so far.
struct Cheapest {
  int best = 100;
  int slot = 0;
  void Offer(int k, int value) {
    if (value < best) slot = k, best = value;
  }
};

int Cheap(const Scan& s) {
  Cheapest pick;
  s.ForEachCandidate([&](int k, int c) { pick.Offer(k, CardValue(s.t, c)); });
  return pick.slot;
}

int SureWin(const Scan& s) {
  Table& t = s.t;
  TentativePlay play(t, s.seat);
  TopHeld top(t, 1);
  Cheapest pick;
  s.ForEachCandidate([&](int k, int c) {
    if (t.TrickNo < 6 && c == t.AideCard) return;
    const int v = CardValue(t, c);
    if (v >= pick.best || !play.WouldWin(c)) return;
    if (t.CardsInTrick != 5 && top.Of(SuitOf(c)) != c) return;
    pick.Offer(k, v);
  });
  return pick.slot;
}

int CheapWin(const Scan& s) {
  Table& t = s.t;
  TentativePlay play(t, s.seat);
  Cheapest pick;
  s.ForEachCandidate([&](int k, int c) {
    const int v = CardValue(t, c);
    if (v < pick.best && !IsSpecialCard(t, c) && play.WouldWin(c)) pick.Offer(k, v);
  });
  return pick.slot;
}

int LowRuff(const Scan& s) {
  Table& t = s.t;
  if (s.canFollow || s.noTrumpLead) return 0;
  TentativePlay play(t, s.seat);
  for (int k = 1; k <= 10; ++k) {
    const int c = t.Player[s.seat].Hand[k];
    if (IsTrumpCard(t, c) && !IsPictureCard(c) && play.WouldWin(c)) return k;
  }
  return 0;
}

int GivePicture(const Scan& s) {
  Table& t = s.t;
  const int winnerBefore = JudgeTrick(t, 1);
  TentativePlay play(t, s.seat);
  Cheapest pick;
  s.ForEachCandidate([&](int k, int c) {
    const int v = CardValue(t, c);
    if (IsTrumpCard(t, c) || v >= pick.best || !IsPictureCard(c) || IsSpecialCard(t, c)) return;
    play.Put(c);
    if (JudgeTrick(t, 1) == winnerBefore) pick.Offer(k, v);
  });
  return pick.slot;
}

// Under Yoromeki: an ally holding the heart queen sheds spades to draw the spade ace out; the
// Vordane's side without it sheds hearts to flush the queen.
int FavouredSuit(const Table& t, int seat) {
  if (t.Yoromeki == 0) return 0;
  const bool ownSide = seat == t.VordaneSeat || seat == t.AideSeat;
  const bool holdsQueen = HoldsCard(t, seat, HeartQueen, 10);
  if (!ownSide && holdsQueen) return Spade;
  if (ownSide && !holdsQueen && (seat == t.VordaneSeat || (t.CardsInTrick == 1 && t.Trump != Heart))) return Heart;
  return 0;
}

int CheapLow(const Scan& s) {
  const Table& t = s.t;
  const int favoured = FavouredSuit(t, s.seat);
  Cheapest pick;
  s.ForEachCandidate([&](int k, int c) {
    if (IsTrumpCard(t, c) || IsPictureCard(c)) return;
    const int value = CardValue(t, c);
    const int v = SuitOf(c) == favoured ? value - 10 : value;
    // The reduced value is weighed against the best plain value kept so far.
    if (v < pick.best) pick.slot = k, pick.best = value;
  });
  return pick.slot;
}

int LeadTop(const Scan& s) {
  const Table& t = s.t;
  const bool trumpAllowed = s.seat == t.VordaneSeat && t.TrickNo >= 4;
  TopHeld top(t, -1);
  int found = 0;
  s.ForEachCandidate([&](int k, int c) {
    if (found == 0 && (trumpAllowed || !IsTrumpCard(t, c)) && top.Of(SuitOf(c)) == c) found = k;
  });
  return found;
}

int ShedSingleton(const Scan& s) {
  const Table& t = s.t;
  if (s.canFollow) return 0;
  int result = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == t.Trump) continue;
    int count = 0, slot = 0;
    for (int k = 1; k <= 10; ++k) {
      const int c = t.Player[s.seat].Hand[k];
      if (SuitOf(c) == suit) ++count, slot = k;
    }
    if (count == 1 && !IsPictureCard(t.Player[s.seat].Hand[slot])) result = slot;
  }
  return result;
}

int Overtop(const Scan& s) {
  const Table& t = s.t;
  if (s.noTrumpLead) return 0;
  const int bar = CardValue(t, TopHeldCard(t, 0, s.seat));
  int found = 0;
  s.ForEachCandidate([&](int k, int c) {
    if (found == 0 && !IsSpecialCard(t, c) && CardValue(t, c) > bar) found = k;
  });
  return found;
}

}  // namespace

int PickCard(Table& t, int seat, int strategy, bool canFollow) {
  if (seat < 1 || seat > 5) return 0;
  const Scan s{t, seat, canFollow, NoTrumpLead(t, seat)};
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

}  // namespace dw
