/*
 * Plays sampled worlds to the end on a private table whose view, host and store do nothing. Load
 * copies the position and deals the world's hands; Value throws the card under trial, and Continue
 * then alternates between the other seats and the seat's own turns until WorldWorth scores the
 * end. Mismatches uses the same table to replay the play log from the first card. Value leaves the
 * table changed, so each card to be tried needs a new Load.
 */
#include "ai/rollout.h"

#include <algorithm>

#include "ai/evaluation.h"
#include "ai/expert.h"
#include "ai/fair.h"
#include "core/judge.h"
#include "core/legality.h"
#include "game/game.h"
#include "game/throw.h"

namespace dw {

namespace {

// The outside world of a rollout table: nothing is shown, stored, played or waited for.
class NullView : public View {
 public:
  NullView() : View(MirrorMask{}, MirrorMask{}) {}
  void PrintOnSurface(int, int, std::string_view) override {}
  void ClearSurface() override {}
  MsgBoxResult MsgBox(std::string_view, MsgBoxStyle, std::string_view) override { return MsgBoxResult::Ok; }
  BidDialogResult ShowBidDialog(BidDialogMode, int) override { return {}; }
  void CloseBidDialog() override {}
  void ShowScoreTable(bool) override {}
  void CloseRuleDialog() override {}

 protected:
  void Changed(Ctl, int, Prop) override {}
};

class NullHost : public Host {
 public:
  void Pause(double) override {}
  void DoEvents() override {}
  void Beep() override {}
  double Clock() override { return 0; }

 protected:
  // A constant, so anything seeded from it repeats from run to run.
  std::uint64_t ClockEntropy() override { return 1; }
};

class NullStore : public Store {
 public:
  // Answers the caller's default, as a store with nothing saved would.
  std::string GetSetting(std::string_view, std::string_view, std::string_view def) override { return std::string(def); }
  void SaveSetting(std::string_view, std::string_view, std::string_view) override {}
  void DeleteSetting(std::string_view) override {}
};

}  // namespace

// The table is declared last because it is built on the four objects above it: members are
// constructed in order and destroyed in reverse, so they outlive it.
struct RolloutTable::Doubles {
  NullView view;
  NullHost host;
  NullStore store;
  SilentMedia media;
  Table table{view, host, store, media};
};

RolloutTable::RolloutTable(const RolloutPlan& plan) : d_(std::make_unique<Doubles>()), plan_(plan) {}
// Defined here, where Doubles is complete, because unique_ptr needs the full type to delete it.
RolloutTable::~RolloutTable() = default;
Table& RolloutTable::table() { return d_->table; }

void RolloutTable::Load(const Table& from, const World& w, int seat) {
  Table& t = d_->table;
  // This assignment copies only the RuleVariables part of the table. The rest follows field by
  // field, so a new field that affects card play must be added by hand.
  static_cast<RuleVariables&>(t) = static_cast<const RuleVariables&>(from);
  for (int s = 0; s <= 5; ++s) {
    PlayerRecord& p = t.Player[s];
    const PlayerRecord& q = from.Player[s];
    p.CpNo = q.CpNo;
    p.PlayedCard = q.PlayedCard;
    p.BidState = q.BidState;
    p.BidSuit = q.BidSuit;
    // Seat 0 and the deciding seat keep their real hands; the other seats get the world's.
    p.Hand = s >= 1 && s != seat ? w.hands[s] : q.Hand;
    p.GotCards = q.GotCards;
    p.AideSuspicion = q.AideSuspicion;
  }
  t.Widow = w.widow;
  // The aide's seat comes from the world, not from the real table, and SameSide later scores by
  // it.
  t.AideSeat = w.aideSeat;
  t.GameStopped = False;
  t.UsedCards = from.UsedCards;
  t.GameNo = from.GameNo;
  t.TrickNo = from.TrickNo;
  t.CardsInTrick = from.CardsInTrick;
  t.TrickLeader = from.TrickLeader;
  t.LedSuit = from.LedSuit;
  t.Trump = from.Trump;
  t.DeclaredCount = from.DeclaredCount;
  t.AideCard = from.AideCard;
  t.VordaneSeat = from.VordaneSeat;
  t.CurrentSeat = static_cast<i16>(seat);
  t.AideRevealed = from.AideRevealed;
  t.LeadCount = from.LeadCount;
  t.FairPlay = from.FairPlay;
  t.KeepPlayLog = from.KeepPlayLog;
  t.VoidSuits = from.VoidSuits;
  t.TurnedUpCards = from.TurnedUpCards;
  // Cleared for this table, which is why Mismatches reads ExpertSeat from the real one.
  t.ExpertSeat = {};
}

namespace {

// What a card changes at a rollout table, kept to try a card and take it back.
struct PlayState {
  std::array<Card, 6> played;
  std::array<std::array<Card, 11>, 6> hands;
  std::array<std::array<Card, 21>, 6> got;
  std::array<i16, 6> suspicion;
  std::array<i16, 54> used;
  std::array<i16, 5> leadCount;
  std::array<std::uint8_t, 6> voids;
  i16 trickNo, cardsInTrick, trickLeader, ledSuit, currentSeat, aideRevealed;

  // Save and Restore must cover the same fields, including all that RolloutThrow, RolloutGather
  // and NextTurn write. One left out would carry over from one tried card into the next.
  void Save(const Table& t) {
    for (int s = 0; s <= 5; ++s) {
      const PlayerRecord& p = t.Player[s];
      played[s] = p.PlayedCard;
      hands[s] = p.Hand;
      got[s] = p.GotCards;
      suspicion[s] = p.AideSuspicion;
    }
    used = t.UsedCards;
    leadCount = t.LeadCount;
    voids = t.VoidSuits;
    trickNo = t.TrickNo;
    cardsInTrick = t.CardsInTrick;
    trickLeader = t.TrickLeader;
    ledSuit = t.LedSuit;
    currentSeat = t.CurrentSeat;
    aideRevealed = t.AideRevealed;
  }
  void Restore(Table& t) const {
    for (int s = 0; s <= 5; ++s) {
      PlayerRecord& p = t.Player[s];
      p.PlayedCard = played[s];
      p.Hand = hands[s];
      p.GotCards = got[s];
      p.AideSuspicion = suspicion[s];
    }
    t.UsedCards = used;
    t.LeadCount = leadCount;
    t.VoidSuits = voids;
    t.TrickNo = trickNo;
    t.CardsInTrick = cardsInTrick;
    t.TrickLeader = trickLeader;
    t.LedSuit = ledSuit;
    t.CurrentSeat = currentSeat;
    t.AideRevealed = aideRevealed;
  }
};

bool SameSide(const Table& t, int a, int b) {
  // True when both seats are in the Vordane's pair or both are outside it: with Vordane 2 and aide
  // 4, seats 1 and 3 match, seats 2 and 3 do not.
  return (a == t.VordaneSeat || a == t.AideSeat) == (b == t.VordaneSeat || b == t.AideSeat);
}

int CardsHeld(const Table& t, int seat) {
  int n = 0;
  for (int k = 1; k <= 10; ++k) n += t.Player[seat].Hand[k] != NoCard;
  return n;
}

}  // namespace

// The turn after a card: the next seat of the trick, or the taker of a complete trick leading the
// next one; false once the tenth trick is gathered.
bool RolloutTable::NextTurn() {
  Table& t = d_->table;
  if (t.CardsInTrick >= 5) {
    const int winner = RolloutGather(t);
    // TrickNo is 11 once the game is over.
    if (++t.TrickNo > 10) return false;
    t.CardsInTrick = 1;
    t.CurrentSeat = static_cast<i16>(winner);
  } else {
    ++t.CardsInTrick;
    // Seat 3 passes the turn to 4, and seat 5 to 1.
    t.CurrentSeat = static_cast<i16>(t.CurrentSeat % 5 + 1);
  }
  return true;
}

// The card of a seat other than `self`: its character's, or any card it may play without one.
int RolloutTable::OtherSlot(int s, Random& r) {
  Table& t = d_->table;
  const int cpNo = t.Player[s].CpNo;
  if (cpNo == 0) {
    // A seat without a character is taken for the built-in player: any card it may play.
    std::array<int, 10> slots{};
    const int n = ComputerCandidates(t, s, slots);
    // The count is tested first because a remainder by 0 is undefined. With three slots and a draw
    // of 10, index 1 is used.
    return n > 0 ? slots[r.Bits() % static_cast<std::uint64_t>(n)] : 0;
  }
  if (t.FairPlay != 0) return FairChoice(t, s, FairWorldsInRollouts, r, PlayPathOf(cpNo)).slot;
  return ChooseComputerCard(t, s).slot;
}

// Plays the other seats until it is `self`'s turn (true) or the game is over (false).
bool RolloutTable::RunToSelf(int self, Random& r) {
  Table& t = d_->table;
  // NextTurn runs before any card is chosen, so the current seat must already have thrown when
  // this is called.
  while (NextTurn()) {
    const int s = t.CurrentSeat;
    if (s == self) return true;
    const int slot = OtherSlot(s, r);
    if (slot < 1) return false;  // an empty hand: a position that does not add up
    RolloutThrow(t, s, slot);
  }
  return false;
}

// Must follow a throw, since RunToSelf starts by moving the turn on. While self holds more than
// searchCards cards, the plan's path chooses for it; after that the method calls itself for each
// candidate and returns the best worth. With searchCards at 3, self has at most 3 x 2 x 1 = 6
// lines to try.
long RolloutTable::Continue(int self, Random& r) {
  Table& t = d_->table;
  for (;;) {
    if (!RunToSelf(self, r)) return WorldWorth(t, self, plan_.pictureWeight);
    if (CardsHeld(t, self) <= plan_.searchCards) break;
    const int slot = ChooseComputerCard(t, self, plan_.path).slot;
    if (slot < 1) return WorldWorth(t, self, plan_.pictureWeight);
    RolloutThrow(t, self, slot);
  }
  // Near the end every line of its own cards is tried, the others answering as they would.
  std::array<int, 10> slots{};
  const int n = ComputerCandidates(t, self, slots);
  if (n == 0) return WorldWorth(t, self, plan_.pictureWeight);
  PlayState before;
  before.Save(t);
  // Each line starts from a copy of the same stream, so the candidates meet the same sequence of
  // draws, and the search leaves r where it was.
  const Random stream = r;
  long best = 0;
  for (int j = 0; j < n; ++j) {
    Random inner = stream;
    RolloutThrow(t, self, slots[j]);
    const long v = Continue(self, inner);
    // The recursive call has played the game out, so the position must be put back before the next
    // candidate is thrown.
    before.Restore(t);
    // The first line is taken whatever its worth, because points can be negative and the initial 0
    // is no real result.
    if (j == 0 || v > best) best = v;
  }
  return best;
}

long RolloutTable::Value(int slot, int self, Random& r) {
  // Load has made its seat the current one, so this throw is that seat's, and self should be the
  // same seat.
  RolloutThrow(d_->table, d_->table.CurrentSeat, slot);
  return Continue(self, r);
}

int RolloutTable::Mismatches(const Table& from, const World& w, int seat, int cap) {
  const Table::PlayLog& log = from.Plays;
  // The log must hold five cards for each finished trick and those already down in this one: trick
  // 3 with the fourth card due needs 2 * 5 + 3 = 13.
  if (from.TrickNo < 1 || from.TrickNo > 10 || log.plays != (from.TrickNo - 1) * 5 + from.CardsInTrick - 1) return 0;
  Load(from, w, seat);
  Table& t = d_->table;
  // Every seat's hand as it was at the first card: what it holds now and what it played since.
  for (int s = 1; s <= 5; ++s) {
    PlayerRecord& p = t.Player[s];
    std::array<Card, 10> cards{};
    int n = 0;
    for (int k = 1; k <= 10; ++k)
      if (p.Hand[k] != NoCard && n < 10) cards[n++] = p.Hand[k];
    // The running trick is included, which is why PlayedCard is not added separately. The bound on
    // n protects the ten-card array if hand and log together hold too many.
    for (int trick = 1; trick <= from.TrickNo; ++trick)
      if (log.cards[trick][s] != NoCard && n < 10) cards[n++] = log.cards[trick][s];
    std::sort(cards.begin(), cards.begin() + n);
    p.Hand.fill(NoCard);
    for (int k = 0; k < n; ++k) p.Hand[k + 1] = cards[k];
    p.PlayedCard = NoCard;
    p.GotCards.fill(NoCard);
    p.AideSuspicion = log.startSuspicion[s];
  }
  // Used cards and suspicions return to the values logged at the start; the lead counts, voids and
  // the aide's reveal restart from nothing.
  t.UsedCards = log.startUsed;
  t.LeadCount.fill(0);
  t.VoidSuits.fill(0);
  t.AideRevealed = False;
  t.TrickNo = 1;
  t.CardsInTrick = 1;
  t.LedSuit = 0;
  t.TrickLeader = log.leader[1];
  t.CurrentSeat = log.leader[1];
  // The cards again in their order, each character's own choice beside the card it played.
  int misses = 0;
  for (int played = 0; played < log.plays; ++played) {
    const int s = t.CurrentSeat;
    if (s < 1 || s > 5) return cap;
    const Card card = log.cards[t.TrickNo][s];
    // Only characters are compared: the deciding seat, seats without a character and expert seats
    // just have their logged card played.
    if (s != seat && t.Player[s].CpNo != 0 && from.ExpertSeat[s] == 0) {
      const int chosen = ChooseComputerCard(t, s).slot;
      // Cards are compared, not slots, because the rebuilt hands are sorted. No choice at all also
      // counts as a miss, and reaching cap ends the replay early.
      if (chosen < 1 || t.Player[s].Hand[chosen] != card) {
        if (++misses >= cap) return cap;
      }
    }
    int slot = 0;
    for (int k = 1; k <= 10 && slot == 0; ++k)
      if (t.Player[s].Hand[k] == card) slot = k;
    // The world's hand lacks a card that was really played, so the world cannot be right and gets
    // the full cap.
    if (slot == 0) return cap;
    RolloutThrow(t, s, slot);
    // The logged suit replaces the one RolloutThrow has just set, since a led joker's request
    // worked out here may differ from the one made in the game. It has to come after the throw,
    // which would otherwise overwrite it.
    if (t.CardsInTrick == 1) t.LedSuit = log.ledSuit[t.TrickNo];
    if (t.CardsInTrick >= 5) {
      RolloutGather(t);
      ++t.TrickNo;
      t.CardsInTrick = 1;
      // RolloutGather has set CurrentSeat to the taker, who leads the next trick.
      t.TrickLeader = t.CurrentSeat;
    } else {
      ++t.CardsInTrick;
      t.CurrentSeat = static_cast<i16>(s % 5 + 1);
    }
  }
  return misses;
}

long WorldWorth(const Table& end, int seat, int pictureWeight) {
  const GameResult result = ResultOfGame(end);
  int taken = 0;
  for (int s = 1; s <= 5; ++s)
    if (SameSide(end, s, seat)) taken += GotCount(end, s);
  // With a weight of 30, 2 points and 7 cards taken give 200 + 210 = 410, while -1 point and 5
  // cards give -100 + 150 = 50.
  return 100L * result.points[seat] + static_cast<long>(pictureWeight) * taken;
}

void RolloutThrow(Table& t, int seat, int slot) {
  PlayerRecord& p = t.Player[seat];
  const Card c = p.Hand[slot];
  // The card goes onto the table before anything else, so that JudgeTrick below sees it.
  p.PlayedCard = c;
  if (t.CardsInTrick == 1) {
    t.TrickLeader = static_cast<i16>(seat);
    ++t.LeadCount[SuitOf(c)];
    // A lead sets its own suit unless it is the joker with Joker at 1; then trump is led if the
    // card requests it, and otherwise the suit ComputerRequest names.
    if (c != JokerCard || t.Joker != 1) t.LedSuit = static_cast<i16>(SuitOf(c));
    else if (RequestsTrump(t, c)) t.LedSuit = t.Trump;
    else t.LedSuit = static_cast<i16>(ComputerRequest(t, seat));
  }
  p.Hand[slot] = NoCard;
  NoteVoid(t, seat, c);
  // Playing the aide card ends the guessing: suspicions change here only while the aide is hidden,
  // and not for the Vordane.
  if (c == t.AideCard) {
    t.AideRevealed = True;
  } else if (t.AideRevealed == 0 && seat != t.VordaneSeat) {
    // Up to trick 6, a picture card put into a trick the Vordane is winning raises suspicion by 1
    // if it is of the led suit and by 3 if not. Leading the aide card's suit lowers it by 4, so it
    // may go below zero.
    if (IsPictureCard(c) && t.TrickNo <= 6 && JudgeTrick(t, 1) == t.VordaneSeat)
      p.AideSuspicion = static_cast<i16>(p.AideSuspicion + (SuitOf(c) == t.LedSuit ? 1 : 3));
    if (t.CardsInTrick == 1 && SuitOf(c) == SuitOf(t.AideCard)) p.AideSuspicion = static_cast<i16>(p.AideSuspicion - 4);
  }
}

int RolloutGather(Table& t) {
  const int winner = TakerOfTrick(t).winner;
  // Worked out before LedSuit is reset below.
  const bool clears = t.LedSuit == SuitOf(t.AideCard) && t.AideRevealed == False;
  for (int s = 1; s <= 5; ++s) {
    PlayerRecord& p = t.Player[s];
    const Card c = p.PlayedCard;
    // When the hidden aide card's suit was led, a seat that played another suit or the joker loses
    // all suspicion.
    if (clears && (SuitOf(c) != t.LedSuit || c == JokerCard)) p.AideSuspicion = 0;
    if (c >= 1 && c <= JokerCard) t.UsedCards[c] = True;
    if (IsPictureCard(c) && c != JokerCard) {
      auto& got = t.Player[winner].GotCards;
      // Index 0 is skipped, and the card takes the first empty place; if there were none it would
      // be dropped.
      const auto free = std::find(got.begin() + 1, got.end(), NoCard);
      if (free != got.end()) *free = c;
    }
  }
  // The played cards are cleared only now, because the taker and the loop above both depend on
  // them.
  for (int s = 1; s <= 5; ++s) t.Player[s].PlayedCard = NoCard;
  t.LedSuit = 0;
  t.CurrentSeat = static_cast<i16>(winner);
  return winner;
}

}  // namespace dw
