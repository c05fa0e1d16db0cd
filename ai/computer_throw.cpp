#include "ai/computer_throw.h"

#include <array>
#include <cstdint>

#include "ai/evaluation.h"
#include "ai/expert.h"
#include "ai/fair.h"
#include "ai/pick.h"
#include "ai/tentative.h"
#include "core/judge.h"
#include "core/legality.h"
#include "game/throw.h"
#include "talk/roster.h"
#include "talk/scenes.h"

namespace dw {

namespace {

constexpr int LedJokerStrongest = 2;  // JokerPass bit: the led joker is the strongest card
constexpr int SpadeThreeDemands = 8;  // JokerPass bit: a led spade 3 demands the joker
constexpr Card SpadeThree = 3;

// A card as a bit of HandScan::Cards; none for a code outside 1..63.
constexpr std::uint64_t CardBit(int card) { return card >= 1 && card < 64 ? std::uint64_t{1} << card : 0; }

int PlayedBy(const Table& t, int seat) { return seat >= 1 && seat <= 5 ? t.Player[seat].PlayedCard : 0; }

bool TopCardTest(const Table& t, int card, int suit, int exceptSeat) {
  return card != NoCard && CardValue(t, card) > CardValue(t, TopHeldCard(t, suit, exceptSeat));
}

// Cards not seen yet that are worth more than the card; the heart queen counts against the spade
// ace under Yoromeki unless hearts are led.
int StrongerCardsOut(const Table& t, int card) {
  const int value = CardValue(t, card);
  int n = 0;
  if (value >= 30) {
    // Only these cards are ever worth more than 30: the spade ace, the joker, the jack of trump
    // and the twos of Same2; every other card is worth 30 at most.
    const int trumpJack = TrumpJackOf(t.Trump);
    for (const int h : {int{SpadeAce}, int{JokerCard}, trumpJack, int{CardOf(Spade, 2)}, int{CardOf(Heart, 2)},
                        int{CardOf(Club, 2)}, int{CardOf(Diamond, 2)}})
      if (h >= 1 && h <= JokerCard && t.UsedCards[h] == 0 && CardValue(t, h) > value) ++n;
  } else {
    for (int h = 1; h <= JokerCard; ++h)
      if (t.UsedCards[h] == 0 && CardValue(t, h) > value) ++n;
  }
  if (card == SpadeAce && t.Yoromeki != 0 && t.LedSuit != Heart && t.UsedCards[HeartQueen] == 0) ++n;
  return n;
}

// The seat taken for the aide: for the Vordane its partner, for an ally the Vordane's secret partner.
int SuspectSeat(const Table& t, int seat, int cpNo) {
  if (seat == t.AideSeat) return 0;
  int s = t.AideRevealed != 0 ? t.AideSeat : SuspectAide(t, seat);
  if (s == 0 && (cpNo == 3 || cpNo == 4 || cpNo == 6)) {
    int fewest = 21;
    for (int i = 1; i <= 5; ++i) {
      if (i == t.VordaneSeat) continue;
      const int n = GotCount(t, i);
      if (n <= fewest) fewest = n, s = i;
    }
  }
  return s;
}

struct Choice {
  int first, second;
};

// What the strategy tables look at, seen from the seat that chooses; what is not given here is
// worked out when a table first asks.
struct Turn {
  const Table& t;
  int seat;
  int pos;  // CardsInTrick: 1 leads, 5 plays last
  HandScan& scan;
  int cpNo;  // the seat's character
  int v;     // the Vordane
  bool canFollow;
  bool noTrumpLead;

  // The trumps in the seat's hand, and those not seen yet (the seat's own among them).
  int TrumpsHeld() const {
    int n = 0;
    for (int k = 1; k <= 10; ++k)
      if (IsTrumpCard(t, scan.Card(k))) ++n;
    return n;
  }
  int TrumpsUnseen() const {
    int n = 0;
    if (t.Trump >= 1 && t.Trump <= 4)
      for (int number = 1; number <= 13; ++number)
        if (t.UsedCards[CardOf(t.Trump, number)] == 0) ++n;
    return n;
  }

  int Pc() const { return scan.PictureCardsSoFar(); }  // picture cards on the table
  int Winner() const { return scan.WinnerSoFar(); }     // who wins so far
  int Suspect() const {  // the suspected aide
    if (suspect < 0) suspect = SuspectSeat(t, seat, cpNo);
    return suspect;
  }
  bool SuspectPlayed() const { return PlayedBy(t, Suspect()) != 0; }
  bool FellowAlly(int x) const { return x >= 1 && x <= 5 && x != seat && x != v && x != Suspect(); }
  bool FellowAllySpecialOnTable() const {
    for (int i = 1; i <= 5; ++i)
      if (FellowAlly(i) && IsSpecialCard(t, t.Player[i].PlayedCard)) return true;
    return false;
  }
  bool AllButOneTrump() const { return TrumpsHeld() == 10 - t.TrickNo; }
  int LedSuitLeads() const { return t.LedSuit >= 0 && t.LedSuit <= 4 ? t.LeadCount[t.LedSuit] : 0; }
  int VordaneCard() const { return PlayedBy(t, v); }
  int SuspectCard() const { return PlayedBy(t, Suspect()); }
  bool TricksFromTo(int from, int to) const { return t.TrickNo >= from && t.TrickNo <= to; }

  mutable int suspect = -1;  // Suspect(), once asked
};

// The ally rules of paths A, B and 9. `lead` is the second choice of a lead, `second` the other
// rules' second choice; path 9 lets an ally that suspects nobody play for a cheap win even last.
Choice SharedAlly(const Turn& u, int lead, int second, bool richLastWhenUnsuspected) {
  if (u.pos == 1) return {7, lead};
  if (u.Suspect() == 0) return richLastWhenUnsuspected && u.pos == 5 && u.Pc() >= 3 ? Choice{1, second} : Choice{2, second};
  if (u.pos == 5) {
    if (u.FellowAlly(u.Winner())) return {5, second};
    return u.Pc() >= 3 ? Choice{1, second} : Choice{2, second};
  }
  return u.FellowAllySpecialOnTable() ? Choice{5, second} : Choice{2, second};
}

Choice PathAVordane(const Turn& u) {
  const Table& t = u.t;
  if (t.TrickNo == 1) return u.noTrumpLead ? Choice{7, 6} : Choice{4, 7};
  if (u.TricksFromTo(2, 7)) {
    if (u.AllButOneTrump()) return u.canFollow || u.Pc() >= 2 ? Choice{3, 6} : Choice{4, 6};
    if (u.pos == 1) return t.DeclaredCount < 20 ? Choice{7, 6} : Choice{9, 7};
    if (u.pos == 5) {
      if (u.Pc() >= 3) return {3, 2};
      if (u.Pc() < 2) return u.LedSuitLeads() < 2 ? Choice{3, 6} : Choice{4, 6};
      if (u.Winner() == u.Suspect()) return {5, 6};
      return u.SuspectPlayed() ? Choice{2, 6} : Choice{3, 6};
    }
    return {3, 6};
  }
  if (u.TricksFromTo(8, 10)) {
    if (u.Pc() >= 3) return {1, 6};
    if (u.Pc() < 2 && !u.AllButOneTrump()) return u.pos == 1 ? Choice{7, 6} : Choice{2, 6};
    if (u.Winner() == u.Suspect()) return CardValue(t, u.SuspectCard()) >= 20 || u.pos == 5 ? Choice{5, 6} : Choice{3, 6};
  }
  return {3, 6};
}

Choice PathAAide(const Turn& u) {
  const Table& t = u.t;
  const int vc = u.VordaneCard();
  if (u.pos == 5 && u.Winner() == u.v && t.TrickNo >= 4) return {5, 6};
  if (IsSpecialCard(t, vc)) return {5, 6};
  if (TopCardTest(t, vc, -t.LedSuit, 0) && t.TrickNo <= 5) return u.pos < 4 ? Choice{3, 6} : Choice{5, 6};
  if (u.pos == 5) return u.Pc() >= 4 ? Choice{1, 2} : Choice{3, 2};
  return {6, 6};
}

Choice PathBVordane(const Turn& u) {
  const Table& t = u.t;
  if (u.TricksFromTo(1, 6)) {
    if (u.pos == 1) {
      int alliesTaken = 0;
      for (int i = 1; i <= 5; ++i)
        if (i != u.v && i != t.AideSeat) alliesTaken += GotCount(t, i);
      return 20 - alliesTaken > t.DeclaredCount + 3 ? Choice{7, 4} : Choice{9, 7};
    }
    if (u.pos == 5) {
      if (u.Pc() >= 3) return {3, 2};
      if (u.Pc() < 2) return {0, 0};
      if (u.Winner() == u.Suspect()) return {5, 0};
      return u.SuspectPlayed() ? Choice{2, 0} : Choice{0, 0};
    }
    return u.LedSuitLeads() >= 2 ? Choice{4, 0} : Choice{0, 0};
  }
  if (u.TricksFromTo(7, 10)) {
    if (u.Pc() >= 2) {
      if (u.Winner() == u.Suspect()) return CardValue(t, u.SuspectCard()) >= 20 || u.pos == 5 ? Choice{5, 0} : Choice{3, 0};
      if (u.SuspectPlayed()) return u.Pc() >= 3 ? Choice{1, 0} : Choice{3, 0};
      return {0, 0};
    }
    if (u.pos != 1) return {0, 0};
    if (t.Joker == 1 && t.JokerPass != 0 && !HoldsCard(t, u.seat, JokerCard, 10) && t.UsedCards[JokerCard] == 0)
      return {9, 0};
    const int unseenElsewhere = u.TrumpsUnseen() - u.TrumpsHeld();
    if (unseenElsewhere == 0) return {7, 9};
    if (unseenElsewhere >= 1 && unseenElsewhere <= 3) return {9, 4};
    if (unseenElsewhere >= 4) return {4, 0};
  }
  return {0, 0};
}

Choice PathBAide(const Turn& u) {
  const Table& t = u.t;
  const int vc = u.VordaneCard();
  if (u.pos == 5 && u.Winner() == u.v) return {5, 0};
  if (IsSpecialCard(t, vc)) return {5, 0};
  if (TopCardTest(t, vc, -t.LedSuit, u.seat)) return {5, 0};
  if (u.pos == 5) return u.Pc() >= 4 ? Choice{1, 2} : Choice{3, 2};
  return {0, 0};
}

Choice PathSeven(const Turn& u, bool vordane, bool aide) {
  const Table& t = u.t;
  const int keep = u.noTrumpLead ? 0 : 4;
  if (vordane) {
    if (!u.canFollow && !u.noTrumpLead) return u.Pc() >= 1 ? Choice{4, 4} : Choice{7, keep};
    if (u.pos != 5 || u.Pc() < 2) return {7, keep};
    if (u.Pc() >= 3) return {1, keep};
    if (u.Winner() == u.Suspect()) return {5, keep};
    return u.SuspectPlayed() ? Choice{2, keep} : Choice{7, keep};
  }
  if (aide) {
    const int vc = u.VordaneCard();
    if (u.pos == 5 && u.Winner() == u.v) return {5, keep};
    if (IsSpecialCard(t, vc) || TopCardTest(t, vc, -t.LedSuit, u.seat)) return {5, keep};
    if (u.pos == 5) return {3, 2};
    return {7, keep};
  }
  if (u.pos == 1) return {7, keep};
  if (u.Suspect() == 0) return {3, 2};
  if (u.pos == 5) {
    if (u.FellowAlly(u.Winner())) return {5, 2};
    if (u.Pc() >= 3) return {1, 2};
    return u.Pc() == 0 ? Choice{3, 2} : Choice{2, 2};
  }
  return u.FellowAllySpecialOnTable() ? Choice{5, 2} : Choice{3, 2};
}

Choice PathNine(const Turn& u, bool vordane, bool aide) {
  if (vordane) {
    if (u.TricksFromTo(1, 7)) {
      if (u.pos != 5) return {6, 6};
      if (u.Pc() >= 3) return {3, 6};
      if (u.AllButOneTrump()) {
        if (u.Winner() == u.Suspect()) return {5, 6};
        return u.SuspectPlayed() ? Choice{2, 6} : Choice{6, 6};
      }
      return u.LedSuitLeads() >= 3 ? Choice{4, 6} : Choice{6, 6};
    }
    if (u.TricksFromTo(8, 10)) {
      if (u.canFollow) return {6, 6};
      if (u.Pc() >= 3) return {1, 6};
      if (u.Pc() < 2 && !u.AllButOneTrump()) return {3, 6};
      if (u.SuspectPlayed()) return {3, 6};
    }
    return {6, 6};
  }
  if (aide) {
    if (u.pos == 5) return u.Winner() == u.v ? Choice{5, 6} : Choice{3, 2};
    return u.pos == 1 ? Choice{7, 6} : Choice{6, 6};
  }
  return SharedAlly(u, 6, 6, false);
}

Choice PathEleven(const Turn& u, bool vordane, bool aide) {
  const Table& t = u.t;
  const bool plainLed = t.LedSuit != t.Trump;
  if (vordane) {
    const int sc = u.SuspectCard();
    if (!u.canFollow) return {8, 6};
    switch (u.pos) {
      case 2: return {7, 6};
      case 3:
        if (IsSpecialCard(t, sc)) return {5, 6};
        if (u.LedSuitLeads() >= 2) return {4, 6};
        if (u.Winner() == u.Suspect()) return {3, 6};
        return u.Pc() == 2 ? Choice{2, 6} : Choice{3, 6};
      case 4:
        if (IsSpecialCard(t, sc)) return {5, 6};
        if (u.Winner() == u.Suspect()) return {3, 6};
        return u.Pc() >= 2 ? Choice{2, 6} : Choice{3, 6};
      case 5:
        if (IsSpecialCard(t, sc) || (IsTrumpCard(t, sc) && plainLed)) return {5, 6};
        if (u.Winner() != u.Suspect() && u.Pc() >= 3) return {1, 6};
        if (u.Winner() == u.Suspect() || u.Pc() == 0) return {3, 6};
        return {4, 6};
      default: return {3, 6};
    }
  }
  if (aide) {
    const int vc = u.VordaneCard();
    if (!u.canFollow && t.TrickNo <= 5) return {8, 6};
    if (IsSpecialCard(t, vc) || TopCardTest(t, vc, t.LedSuit, 0)) return {5, 6};
    switch (u.pos) {
      case 1: case 2: return {7, 6};
      case 3: return u.Winner() == u.v || u.Pc() != 2 ? Choice{6, 6} : Choice{3, 6};
      case 4: return u.Winner() == u.v || u.Pc() < 2 ? Choice{6, 6} : Choice{3, 6};
      case 5:
        if (IsTrumpCard(t, vc) && plainLed) return {5, 6};
        if (u.Winner() != u.v && u.Pc() >= 3) return {1, 6};
        if (u.Winner() == u.v || u.Pc() == 0) return {6, 6};
        return {2, 6};
      default: return {3, 6};
    }
  }
  if (!u.canFollow) return {8, 6};
  if (u.pos >= 2 && u.pos <= 4) return u.FellowAllySpecialOnTable() ? Choice{5, 6} : Choice{2, 6};
  if (u.pos == 5) {
    if (u.FellowAlly(u.Winner())) return {5, 6};
    if (u.Pc() >= 3) return {1, 6};
    return u.Pc() == 2 ? Choice{3, 6} : Choice{2, 6};
  }
  return {3, 6};
}

Choice ChoiceOf(const Turn& u, PlayPath path) {
  const bool vordane = u.seat == u.v;
  const bool aide = !vordane && u.seat == u.t.AideSeat;
  switch (path) {
    case PathA:
      if (vordane) return PathAVordane(u);
      return aide ? PathAAide(u) : SharedAlly(u, 6, 6, true);
    case PathB:
      if (vordane) return PathBVordane(u);
      return aide ? PathBAide(u) : SharedAlly(u, 0, 2, true);
    case Path7: return PathSeven(u, vordane, aide);
    case Path9: return PathNine(u, vordane, aide);
    case Path11: return PathEleven(u, vordane, aide);
    case PathNone: break;
  }
  return {0, 0};  // no character: the cheapest card
}

// The top-card test against the others' hands: a card on the table worth more than any card, the
// special cards aside, that the other seats hold.
bool BeatsAllOthersHold(HandScan& s, int card) {
  return card != NoCard && CardValue(s.t, card) > s.TopValueOfOthers();
}

// The candidates that may make a special move: the spade ace, the jacks of trump's colour, the
// joker and the spade 3.
SlotSet SpecialMoveCards(const HandScan& s) {
  const Table& t = s.t;
  const std::uint64_t moveCards = CardBit(UraJackOf(t.Trump)) | CardBit(TrumpJackOf(t.Trump)) | CardBit(SpadeAce) |
                                  CardBit(JokerCard) | CardBit(SpadeThree);
  SlotSet moves;
  if ((s.Cards() & moveCards) == 0) return moves;
  for (const int k : s.Candidates())
    if ((CardBit(s.Card(k)) & moveCards) != 0) moves.Add(k);
  return moves;
}

int WeighSpecialMoves(HandScan& s, SlotSet moves) {
  Table& t = s.t;
  const int seat = s.seat;
  const int pos = t.CardsInTrick, v = t.VordaneSeat;
  const int trumpJack = TrumpJackOf(t.Trump), uraJack = UraJackOf(t.Trump);
  // Keep the specials back while the partner's card cannot be beaten anyway.
  if (seat == t.AideSeat) {
    if ((pos == 5 && s.WinnerSoFar() == v) || BeatsAllOthersHold(s, PlayedBy(t, v))) return 0;
  } else if (seat == v) {
    const int partner = t.AideRevealed != 0 ? t.AideSeat : SuspectAide(t, seat);
    if ((pos == 5 && s.WinnerSoFar() == t.AideSeat) || BeatsAllOthersHold(s, PlayedBy(t, partner))) return 0;
  }

  if (pos == 5 && seat == v) {
    for (int k = 1; k <= 10; ++k) {
      const int c = s.Card(k);
      if (c != NoCard && !IsPictureCard(c) && s.WouldWin(k)) return 0;  // a low card takes it anyway
    }
  }

  int result = 0;
  // The stronger cards still out, summed over the special cards looked at so far; counted only
  // when a decision asks for the sum.
  std::array<int, 10> specials{};
  int seen = 0, counted = 0, count = 0;
  const auto strongerOut = [&] {
    for (; counted < seen; ++counted) count += StrongerCardsOut(t, specials[counted]);
    return count;
  };
  for (const int k : moves) {
    const int c = s.Card(k);
    if (c == uraJack || c == trumpJack || c == SpadeAce) {
      // Spent when it wins now and either many stronger cards are still out for the tricks left,
      // or the table is rich; the aide card is kept back in the first five tricks. The card is
      // weighed as it lies on the table: among the picture cards, and as the Vordane's own card.
      specials[seen++] = c;
      if (!s.WouldWin(k)) continue;
      TentativePlay play(t, seat);
      play.Put(c);
      const int pc = PictureCardsOnTable(t);
      const bool take = (pc < 4 || t.TrickNo < 7) && pc != 5
                            ? PlayedBy(t, v) != 0 && t.TrickNo >= 10 - strongerOut()
                            : t.TrickNo >= 6 || c != t.AideCard;
      if (take) return k;
    } else if (c == JokerCard) {
      if (pos == 1 && t.Joker == 1 && (t.JokerPass & LedJokerStrongest) && t.TrickNo >= 8 && seat != v &&
          (seat != t.AideSeat || t.AideRevealed != 0))
        result = k;
    } else if (c == SpadeThree) {
      if ((t.JokerPass & SpadeThreeDemands) && seat == v && pos == 1) result = k;
    }
  }
  return result;
}

int ChooseSpecial(HandScan& s) {
  const SlotSet moves = SpecialMoveCards(s);
  return moves.Empty() ? 0 : WeighSpecialMoves(s, moves);
}

}  // namespace

int ChooseSpecialCard(Table& t, int seat, bool canFollow) {
  if (seat < 1 || seat > 5) return 0;
  HandScan scan(t, seat, canFollow);
  return ChooseSpecial(scan);
}

CardChoice ChooseComputerCard(Table& t, int seat) {
  return ChooseComputerCard(t, seat, PlayPathOf(seat >= 1 && seat <= 5 ? t.Player[seat].CpNo : 0));
}

CardChoice ChooseComputerCard(Table& t, int seat, PlayPath path) {
  if (seat < 1 || seat > 5) return {};
  const PlayerRecord& p = t.Player[seat];
  if ((t.JokerPass & SpadeThreeDemands) && PlayedBy(t, t.TrickLeader) == SpadeThree && p.Hand[10] == JokerCard)
    return {10, ChoiceStage::ForcedJoker};

  HandScan scan(t, seat, CanFollow(t, seat));

  if (const int slot = ChooseSpecial(scan); slot > 0) return {slot, ChoiceStage::Special};

  const Turn u{t, seat, t.CardsInTrick, scan, p.CpNo, t.VordaneSeat, scan.canFollow, scan.noTrumpLead};
  const Choice choice = ChoiceOf(u, path);
  int slot = PickCard(scan, choice.first);
  if (slot == 0) slot = PickCard(scan, choice.second);
  if (slot == 0) slot = PickCard(scan, 0);
  return {slot, ChoiceStage::Strategy};
}

void ComputerThrow(Table& t, int seat) {
  if (t.GameStopped != 0 || seat < 1 || seat > 5) return;
  // The choice reads the table and changes nothing, so the thoughtless-card scene, which comes
  // before the strategies are read, may follow it.
  const CardChoice choice = t.ExpertSeat[seat] != 0 ? ExpertCard(t, seat)
                            : t.FairPlay != 0       ? FairComputerCard(t, seat)
                                                    : ChooseComputerCard(t, seat);
  if (choice.stage == ChoiceStage::Strategy && t.Player[seat].CpNo == 2) {
    SceneThoughtlessCard(t, seat);
    if (t.GameStopped != 0) return;  // stopped during the scene: the table is already cleared
  }
  if (choice.slot > 0) ThrowCard(t, seat, choice.slot);
}

}  // namespace dw
