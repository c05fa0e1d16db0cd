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
  std::uint64_t ClockEntropy() override { return 1; }
};

class NullStore : public Store {
 public:
  std::string GetSetting(std::string_view, std::string_view, std::string_view def) override { return std::string(def); }
  void SaveSetting(std::string_view, std::string_view, std::string_view) override {}
  void DeleteSetting(std::string_view) override {}
};

}  // namespace

struct RolloutTable::Doubles {
  NullView view;
  NullHost host;
  NullStore store;
  SilentMedia media;
  Table table{view, host, store, media};
};

RolloutTable::RolloutTable() : d_(std::make_unique<Doubles>()) {}
RolloutTable::~RolloutTable() = default;
Table& RolloutTable::table() { return d_->table; }

void RolloutTable::Load(const Table& from, const World& w, int seat) {
  Table& t = d_->table;
  static_cast<RuleVariables&>(t) = static_cast<const RuleVariables&>(from);
  for (int s = 0; s <= 5; ++s) {
    PlayerRecord& p = t.Player[s];
    const PlayerRecord& q = from.Player[s];
    p.CpNo = q.CpNo;
    p.PlayedCard = q.PlayedCard;
    p.BidState = q.BidState;
    p.BidSuit = q.BidSuit;
    p.Hand = s >= 1 && s != seat ? w.hands[s] : q.Hand;
    p.GotCards = q.GotCards;
    p.AideSuspicion = q.AideSuspicion;
  }
  t.Widow = w.widow;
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
  t.VoidSuits = from.VoidSuits;
  t.TurnedUpCards = from.TurnedUpCards;
  t.ExpertSeat = {};
}

std::array<int, 6> RolloutTable::PlayOut(int slot, int self, PlayPath fastPath, Random& r) {
  Table& t = d_->table;
  RolloutThrow(t, t.CurrentSeat, slot);
  for (;;) {
    if (t.CardsInTrick >= 5) {
      const int winner = RolloutGather(t);
      if (++t.TrickNo > 10) break;
      t.CardsInTrick = 1;
      t.CurrentSeat = static_cast<i16>(winner);
    } else {
      ++t.CardsInTrick;
      t.CurrentSeat = static_cast<i16>(t.CurrentSeat % 5 + 1);
    }
    const int s = t.CurrentSeat;
    const int cpNo = t.Player[s].CpNo;
    CardChoice c;
    if (s == self) {
      c = ChooseComputerCard(t, s, fastPath);
    } else if (cpNo == 0) {
      // A seat without a character is taken for the built-in player: any card it may play.
      std::array<int, 10> slots{};
      const int n = ComputerCandidates(t, s, slots);
      c.slot = n > 0 ? slots[r.Bits() % static_cast<std::uint64_t>(n)] : 0;
    }
    else if (t.FairPlay != 0) c = FairChoice(t, s, FairWorldsInRollouts, r, PlayPathOf(cpNo));
    else c = ChooseComputerCard(t, s);
    if (c.slot < 1) break;  // an empty hand: a position that does not add up
    RolloutThrow(t, s, c.slot);
  }
  const GameResult result = ResultOfGame(t);
  return result.points;
}

void RolloutThrow(Table& t, int seat, int slot) {
  PlayerRecord& p = t.Player[seat];
  const Card c = p.Hand[slot];
  p.PlayedCard = c;
  if (t.CardsInTrick == 1) {
    t.TrickLeader = static_cast<i16>(seat);
    ++t.LeadCount[SuitOf(c)];
    if (c != JokerCard || t.Joker != 1) t.LedSuit = static_cast<i16>(SuitOf(c));
    else if (RequestsTrump(t, c)) t.LedSuit = t.Trump;
    else t.LedSuit = static_cast<i16>(ComputerRequest(t, seat));
  }
  p.Hand[slot] = NoCard;
  NoteVoid(t, seat, c);
  if (c == t.AideCard) {
    t.AideRevealed = True;
  } else if (t.AideRevealed == 0 && seat != t.VordaneSeat) {
    if (IsPictureCard(c) && t.TrickNo <= 6 && JudgeTrick(t, 1) == t.VordaneSeat)
      p.AideSuspicion = static_cast<i16>(p.AideSuspicion + (SuitOf(c) == t.LedSuit ? 1 : 3));
    if (t.CardsInTrick == 1 && SuitOf(c) == SuitOf(t.AideCard)) p.AideSuspicion = static_cast<i16>(p.AideSuspicion - 4);
  }
}

int RolloutGather(Table& t) {
  const int winner = TakerOfTrick(t).winner;
  const bool clears = t.LedSuit == SuitOf(t.AideCard) && t.AideRevealed == False;
  for (int s = 1; s <= 5; ++s) {
    PlayerRecord& p = t.Player[s];
    const Card c = p.PlayedCard;
    if (clears && (SuitOf(c) != t.LedSuit || c == JokerCard)) p.AideSuspicion = 0;
    if (c >= 1 && c <= JokerCard) t.UsedCards[c] = True;
    if (IsPictureCard(c) && c != JokerCard) {
      auto& got = t.Player[winner].GotCards;
      const auto free = std::find(got.begin() + 1, got.end(), NoCard);
      if (free != got.end()) *free = c;
    }
  }
  for (int s = 1; s <= 5; ++s) t.Player[s].PlayedCard = NoCard;
  t.LedSuit = 0;
  t.CurrentSeat = static_cast<i16>(winner);
  return winner;
}

}  // namespace dw
