/*
 * Plays a whole series with nobody at the window. PlaySeries seeds the random generators, seats
 * the players and starts the series, then calls Act until GameStopped is set. Act works out from
 * the table's fields and the visible buttons which decision is pending, and answers it through the
 * click handlers. The bid dialog is answered separately by AnswerBidDialog, which shares
 * committed_ and dialogFresh_ with ReStand so that a later re-stand starts from what the dialog
 * would still show.
 */
#include "game/game_autoplay.h"

#include "ai/expert.h"
#include "bidding/aide.h"
#include "bidding/auction.h"
#include "game/game.h"
#include "game/human_play.h"
#include "game/throw.h"
#include "core/layout.h"
#include "records/records.h"
#include "talk/roster.h"

namespace dw {

namespace {

constexpr double StandChance = 0.15;
constexpr double CancelChance = 0.1;
constexpr double ReStandChance = 0.3;
// Bounds the loop in PlaySeries, which would otherwise run on if Act kept reporting an action
// without the series moving forward.
constexpr int MaxActionsPerSeries = 100000;

// The caption has to match too, because btnStand serves both the bid (立つ) and the discard (捨てる).
bool ShowsButton(const View& v, Ctl c, std::string_view caption) {
  return v.Visible(c) && v.State(c).enabled && v.Caption(c) == caption;
}

// What the dialog answers for the aide choice under the mark.
void SetAide(const Table& t, BidDialogResult& r, const AideChoice& choice) {
  // A role card is resolved under r.mark, so the caller must set the mark before calling this.
  Aide aide = choice.roleCard >= 0 ? RoleCardAide(t, choice.roleCard, r.mark) : FreeAide(choice.card);
  r.aide = aide.card;
  r.aideText = std::move(aide.text);
}

}  // namespace

AideChoice BuiltInPlayer::AnyAide(const Table& t) {
  // Half the time this picks a role card from 0 to RoleCardCount - 1, otherwise a free card
  // numbered 1 to 52.
  if (Chance(0.5)) return {Below(RoleCardCount(t)), NoCard};
  return {-1, static_cast<Card>(Below(52) + 1)};
}

BidDialogResult BuiltInPlayer::AnswerBidDialog(Table& t, BidDialogMode mode, int disabledMark) {
  BidDialogResult r;
  if (mode == BidDialogMode::Request) {
    // At most one of the four marks is barred, so the redraw ends. If the expert's own request is
    // the barred mark, the random one stays.
    do r.mark = static_cast<std::int16_t>(Below(4) + 1);
    while (r.mark == disabledMark);
    // The expert requests as the characters do, which is what it expects in its worlds.
    if (t.ExpertSeat[HumanSeat] != 0 && ComputerRequest(t, HumanSeat) != disabledMark)
      r.mark = static_cast<std::int16_t>(ComputerRequest(t, HumanSeat));
    r.stood = true;
    return r;
  }
  // ReStand must see dialogFresh_ as the last dialog left it, so it branches off before the flag
  // is set below.
  if (mode == BidDialogMode::ReStand) return ReStand(t);
  // The auction's dialog is unloaded when the auction ends: a re-stand opens it afresh.
  dialogFresh_ = true;
  // Only a plain bid can be cancelled here. The modes that get this far otherwise always receive a
  // mark and an aide.
  if (mode == BidDialogMode::Bid && Chance(CancelChance)) return r;
  r.stood = true;
  r.mark = static_cast<std::int16_t>(Below(4) + 1);
  committed_ = AnyAide(t);
  SetAide(t, r, committed_);
  return r;
}

// Answers from the state the dialog would show: the default aide after a fresh opening, the last
// confirmed one after an OK. A cancel makes the next opening fresh again, while an OK stores its
// aide for the next round.
BidDialogResult BuiltInPlayer::ReStand(Table& t) {
  BidDialogResult r;
  if (Chance(CancelChance)) {
    dialogFresh_ = true;
    return r;
  }
  // Above 18 the aide controls are disabled, above 19 the mark buttons too.
  const AideChoice shown = dialogFresh_ ? AideChoice{} : committed_;
  r.stood = true;
  // At a count of 19 the mark may still be redrawn; at 20 the current trump is kept.
  r.mark = static_cast<std::int16_t>(t.DeclaredCount <= 19 && Chance(0.5) ? Below(4) + 1 : t.Trump);
  AideChoice aide = shown;
  // At 18 or below the aide is either drawn anew or the last confirmed one. At 19 and 20 it stays
  // as shown, which is role card 0 in a fresh dialog.
  if (t.DeclaredCount <= 18) aide = Chance(0.5) ? AnyAide(t) : committed_;
  SetAide(t, r, aide);
  committed_ = aide;
  dialogFresh_ = false;
  return r;
}

void BuiltInPlayer::Discard(Table& t) {
  View& v = t.view;
  const int w = WidowSize(t);
  // The flag is set before the roll, so a failed roll is not repeated at the next discard. Act
  // clears it once a bid or a card play is due.
  if (t.Restand != 0 && !restandTried_ && v.Visible(Ctl::btnReStand)) {
    restandTried_ = true;
    if (Chance(ReStandChance)) {
      btnReStand_Click(t);
      return;
    }
  }
  // Cards not at HandTop are already raised. They are clicked first so that the random choice
  // starts from a level hand.
  for (int k = 1; k <= 10 + w; ++k)
    if (v.Top(Ctl::imgCard, k) != layout::HandTop) imgCard_Click(t, k);
  std::vector<int> slots;
  for (int k = 1; k <= 10 + w; ++k) slots.push_back(k);
  // A partial shuffle draws w different slots. With w = 3 and 13 slots, the first pick comes from
  // positions 0 to 12, the second from 1 to 12 and the third from 2 to 12, so no slot is clicked
  // twice.
  for (int i = 0; i < w; ++i) {
    const int j = i + Below(static_cast<int>(slots.size()) - i);
    std::swap(slots[i], slots[j]);
    imgCard_Click(t, slots[i]);
  }
  btnStand_Click(t);
}

void BuiltInPlayer::PlayCard(Table& t) {
  // The hand's slots that keep the rules, and those that break the follow rule.
  struct Slots {
    std::array<int, 10> k{};
    int n = 0;
  } legal, breaches;
  const HumanChecks checks(t);
  for (int k = 1; k <= 10; ++k) {
    // Empty slots and cards refused outright go into neither list; a follow-suit breach is kept
    // apart because it can be played on purpose.
    if (t.Player[HumanSeat].Hand[k] == NoCard || checks.RefusalOf(k) != Refusal::None) continue;
    Slots& into = checks.BreaksFollowSuit(k) ? breaches : legal;
    into.k[into.n++] = k;
  }
  // A breach is played when nothing else is possible, or at the revoke rate when there is a
  // choice.
  const bool breach = breaches.n > 0 && (legal.n == 0 || Chance(revokeRate_));
  const Slots& from = breach ? breaches : legal;
  if (from.n == 0) return;
  int k = from.k[Below(from.n)];
  // The expert's slot replaces the random one except in a breach, which the expert would not
  // choose. The draw above is made either way.
  if (t.ExpertSeat[HumanSeat] != 0 && !breach) k = ExpertCard(t, HumanSeat).slot;
  imgCard_MouseMove(t, k, 1, 0, 100, 100);
  imgCard_Click(t, k);
}

// TrickNo tells the phases apart: 1 to 10 is card play, 0 covers the discard and the bid. False
// means no known decision is pending, which PlaySeries reports as Stuck.
bool BuiltInPlayer::Act(Table& t) {
  if (t.GameStopped != 0) return false;
  View& v = t.view;
  if (t.AwaitingHumanCard == True && t.TrickNo >= 1 && t.TrickNo <= 10 && t.CurrentSeat == HumanSeat) {
    restandTried_ = false;
    PlayCard(t);
    return true;
  }
  if (t.TrickNo == 0 && t.VordaneSeat == HumanSeat && t.AwaitingHumanCard == True &&
      ShowsButton(v, Ctl::btnStand, "捨てる")) {
    Discard(t);
    return true;
  }
  if (t.TrickNo == 0 && ShowsButton(v, Ctl::btnStand, "立つ") && v.Visible(Ctl::btnNotStand) && v.State(Ctl::btnNotStand).enabled) {
    restandTried_ = false;
    // At a declared count of 20 it always passes, without rolling for a stand.
    if (t.DeclaredCount < 20 && Chance(StandChance)) btnStand_Click(t);
    else btnNotStand_Click(t);
    return true;
  }
  return false;
}

std::vector<std::pair<std::string, long>> RuleValues(const Table& t) {
  return {{"SAasAlmighty", t.SAasAlmighty}, {"TJasSeiJack", t.TJasSeiJack}, {"Same2", t.Same2},
          {"Yoromeki", t.Yoromeki},         {"DISABLERequest", t.DISABLERequest}, {"Joker", t.Joker},
          {"JokerPass", t.JokerPass},       {"Min", t.Min},                 {"CutGame", t.CutGame},
          {"UraJackHiden", t.UraJackHiden}, {"Perfect", t.Perfect},         {"Restand", t.Restand},
          {"HideCards", t.HideCards},       {"NoVordane", t.NoVordane}};
}

void SeatPlayers(Table& t, const std::array<int, 5>& lineup, std::string_view humanName) {
  for (int s = 1; s <= 4; ++s) {
    PlayerRecord& p = t.Player[s];
    p.CpNo = static_cast<i16>(lineup[s]);
    p.Name = FullName(t, p.CpNo);
    p.Face = CharacterFace(p.CpNo);
  }
  t.Player[HumanSeat].CpNo = 0;
  t.Player[HumanSeat].Name = humanName;
  t.Player[HumanSeat].Face = {Picture::Kind::HumanFace, DefaultFace + 1, {}};  // stored faces 0..8 are pictures 1..9
  t.Player[NarratorSeat].Face = Picture::ProgramIcon();
}

void ReportSeriesStart(Table& t, std::uint64_t seed) {
  if (!t.Wants("series")) return;
  std::vector<long> lineup;
  for (int s = 1; s <= 4; ++s) lineup.push_back(t.Player[s].CpNo);
  t.Emit("series", EventField{"seed", static_cast<long>(seed)}, EventField{"lineup", std::move(lineup)},
         EventField{"human", t.Player[HumanSeat].Name}, EventField{"mode", t.Mode}, EventField{"rules", RuleValues(t)});
}

SeriesEnd PlaySeries(Table& t, BuiltInPlayer& player, const std::array<int, 5>& lineup, std::string_view humanName,
                     std::uint64_t seed) {
  // All three generators derive from the one seed. The different constants keep them from running
  // through the same sequence.
  t.host.SetFixedSeed(seed);
  player.Reseed(seed ^ 0x5eed5eed5eed5eedull);
  t.SampleRandom.Seed(seed ^ 0xfa17fa17fa17fa17ull);  // the worlds of fair play and the expert
  t.AwaitingHumanCard = True;
  // Seating comes before SaveLineup and the report, since the report reads the seats' CpNo and the
  // human's name.
  SeatPlayers(t, lineup, humanName);
  SaveLineup(t);
  ReportSeriesStart(t, seed);
  StartGame(t);
  for (int actions = 0; t.GameStopped == 0; ++actions) {
    if (actions == MaxActionsPerSeries || !player.Act(t)) {
      ClearWindow(t);
      return SeriesEnd::Stuck;
    }
  }
  // A stop clears the seats; a series that ended keeps them until the final score table's OK.
  if (t.GameNo <= 5 || t.Player[HumanSeat].Name.empty()) return SeriesEnd::Stopped;
  // GameNo is 6 here, because Score counts on after the fifth game. ClearWindow stands in for the
  // OK on the final table.
  ClearWindow(t);
  return SeriesEnd::Finished;
}

}  // namespace dw
