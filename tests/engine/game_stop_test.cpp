// A stop from the menu at a random moment — during the deal, the auction, the exchange, a trick or
// the scoring — returns the table to idle without touching a record, and the next series plays.
#include <gtest/gtest.h>

#include <map>

#include "game/game_menu.h"
#include "core/layout.h"
#include "tests/doubles/recorded_sim_table.h"

namespace dw {
namespace {

// Arms a stop: after the n-th event of the given name, the menu's stop comes at a random virtual
// time within the next few seconds.
class StopAfter : public EventObserver {
 public:
  StopAfter(Table& t, VirtualHost& host, std::string_view event, int nth, double delay)
      : t_(t), host_(host), event_(event), nth_(nth), delay_(delay) {}
  void OnEvent(std::string_view name, std::initializer_list<EventField>) override {
    if (name != event_ || --nth_ != 0) return;
    host_.After(delay_, [this] {
      if (!armed) return;
      fired = true;
      duringAuction = t_.TrickNo == 0;
      mnuGameStop_Click(t_);
    });
  }
  bool armed = true;
  bool fired = false;
  bool duringAuction = false;  // the deal, the auction or the exchange

 private:
  Table& t_;
  VirtualHost& host_;
  std::string event_;
  int nth_;
  double delay_;
};

using Records = std::map<std::string, std::pair<std::string, std::string>>;

Records RecordsOf(const MemoryStore& store) {
  Records r;
  for (const auto& [section, keys] : store.sections) {
    const auto kaisu = keys.find("Kaisu"), seiseki = keys.find("Seiseki");
    if (kaisu != keys.end() || seiseki != keys.end())
      r[section] = {kaisu != keys.end() ? kaisu->second : "", seiseki != keys.end() ? seiseki->second : ""};
  }
  return r;
}

// What the idle window shows: no seat, no card, the card places of the middle where they belong,
// no message, the idle menus, and no auction.
std::string IdleFault(const Table& t) {
  const View& v = t.view;
  if (t.GameStopped != True) return "GameStopped";
  for (int s = 1; s <= 5; ++s) {
    const PlayerRecord& p = t.Player[s];
    if (!p.Name.empty() || p.CpNo != 0 || p.Talkative != 0 || p.PlayedCard != 0) return "seat record";
    if (p.BidState != 0) return "BidState";
    for (int g = 1; g <= 5; ++g)
      if (p.Points[g] != 0) return "points";
    if (v.Visible(Ctl::btnPlayerName, s)) return "name button";
    for (Ctl c : {Ctl::imgThrownCard, Ctl::imgGetCard, Ctl::imgRole})
      if (v.State(c, s).picture != Picture::None())
        return std::string(CtlName(c)) + " " + std::to_string(s);
    if (v.Left(Ctl::imgThrownCard, s) != layout::imgThrownCard[s].left ||
        v.Top(Ctl::imgThrownCard, s) != layout::imgThrownCard[s].top)
      return "imgThrownCard " + std::to_string(s) + " away from its place";
    if (!v.Caption(Ctl::lblGetCard, s).empty()) return "lblGetCard";
  }
  for (int k = 1; k <= 13; ++k)
    if (v.Visible(Ctl::imgCard, k) || v.State(Ctl::imgCard, k).picture != Picture::None()) return "imgCard";
  for (Ctl c : {Ctl::lblMsg, Ctl::imgFace, Ctl::shpBacklblMsg, Ctl::lblRule, Ctl::lblJudge, Ctl::btnStand,
                Ctl::btnNotStand, Ctl::btnReStand})
    if (v.Visible(c)) return std::string(CtlName(c)) + " visible";
  if (!v.Caption(Ctl::lblMsg).empty() || !v.Caption(Ctl::lblStatus).empty())
    return "message or status: " + v.Caption(Ctl::lblMsg) + " / " + v.Caption(Ctl::lblStatus);
  if (!v.State(Ctl::mnuGameStart).enabled || v.State(Ctl::mnuGameStop).enabled) return "menus";
  if (t.BidTurn != 0) return "BidTurn";
  return "";
}

TEST(Stop, AtAnyMomentLeavesAnIdleTableAndTheRecordsAsTheyWere) {
  const char* const moments[] = {"deal", "bid", "contract", "discard", "play", "trick", "score"};
  const char* const rules[] = {"", "Joker=1,JokerPass=1,HideCards=True,Restand=True", "CutGame=True,Joker=2",
                               "NoVordane=True,Perfect=True"};
  Random pick(4242);
  int stops = 0, auctionStops = 0;
  for (const char* moment : moments) {
    for (int round = 0; round < 10; ++round) {
      RecordedSimTable sim(0.05);
      Table& t = sim.tt.table;
      const std::string_view ruleSet = rules[round % std::size(rules)];
      StoreRules(t, ruleSet);
      t.Mode = static_cast<i16>(1 + round % 2);
      const std::array<int, 5> lineup{0, 1 + round % 8, 9, 10, 11};
      const std::uint64_t seed = 500 + 37 * round;
      ASSERT_NE(sim.Play(lineup, seed), SeriesEnd::Stuck);  // records to keep
      const Records before = RecordsOf(sim.tt.store);

      const int cap = std::string_view(moment) == "play" ? 200 : std::string_view(moment) == "trick" ? 40 : 5;
      StopAfter stop(t, sim.tt.host, moment, 1 + static_cast<int>(pick.Next() * cap), pick.Next() * 4);
      t.observers.push_back(&stop);
      const SeriesEnd end = sim.Play(lineup, seed + 1);
      stop.armed = false;
      t.observers.pop_back();
      const std::string where = std::string(moment) + " round " + std::to_string(round);
      ASSERT_NE(end, SeriesEnd::Stuck) << where;
      EXPECT_EQ(IdleFault(t), "") << where;
      if (end == SeriesEnd::Stopped && stop.fired) {
        ++stops;
        if (stop.duringAuction) ++auctionStops;
        EXPECT_EQ(RecordsOf(sim.tt.store), before) << where;
      }
      // A new series starts right after and plays to its end (or to the characters' ending it).
      const Records beforeNext = RecordsOf(sim.tt.store);
      const SeriesEnd next = sim.Play(lineup, seed + 2);
      ASSERT_NE(next, SeriesEnd::Stuck) << where;
      if (next == SeriesEnd::Finished) {
        EXPECT_NE(RecordsOf(sim.tt.store), beforeNext) << where;
      }
      EXPECT_EQ(IdleFault(t), "") << where;
    }
  }
  EXPECT_GT(stops, 50);
  EXPECT_GT(auctionStops, 20);
  EXPECT_GT(stops - auctionStops, 20);
}

}  // namespace
}  // namespace dw
