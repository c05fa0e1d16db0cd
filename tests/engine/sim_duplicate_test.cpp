// Duplicate tournaments: every rotation meets the same cards, and a seed fixes the tournament.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tools/sim/duplicate.h"

namespace dw {
namespace {

using Fields = std::initializer_list<EventField>;

// The first dealing of every game of each series played, with the line-up it was played by.
struct DealWatch : EventObserver {
  struct Series {
    std::vector<long> lineup;
    std::map<long, std::pair<std::vector<std::vector<long>>, std::vector<long>>> deals;  // by game
  };
  std::vector<Series> series;
  long game = 0;
  void OnEvent(std::string_view name, Fields fields) override {
    if (name == "series") series.emplace_back();
    for (const EventField& f : fields) {
      if (name == "series" && f.key == "lineup") series.back().lineup = std::get<std::vector<long>>(f.value);
      if (name != "deal") continue;
      if (f.key == "game") game = std::get<long>(f.value);
      auto& deal = series.back().deals[game];
      if (f.key == "hands" && deal.first.empty()) deal.first = std::get<std::vector<std::vector<long>>>(f.value);
      if (f.key == "widow" && deal.second.empty()) deal.second = std::get<std::vector<long>>(f.value);
    }
  }
};

TEST(Duplicate, EveryRotationIsDealtTheSameCards) {
  DealWatch watch;
  DuplicateOptions o;
  o.deals = 7;  // a series of five deals and one of two
  o.seed = 12;
  o.lineup = {0, 3, 5, 7, 9};
  o.rules = {{"Joker", "1"}};
  o.withBaseline = true;
  o.play.expert[2] = true;
  o.play.expertWorlds = 2;
  o.watch = &watch;
  const DuplicateResult r = PlayDuplicate(o);
  ASSERT_EQ(watch.series.size(), 2u * 2 * 4);  // two series, at two tables, in four rotations
  for (std::size_t k = 0; k < watch.series.size(); ++k) {
    const auto& s = watch.series[k];
    const auto& first = watch.series[k / 8 * 8];
    EXPECT_EQ(s.deals.size(), k < 8 ? 5u : 2u);
    EXPECT_EQ(s.deals, first.deals) << "series " << k;
    // Rotation n seats the line-up moved on by n.
    const int rotation = static_cast<int>(k % 4);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(s.lineup[seat - 1], RotatedCharacter(o.lineup, rotation, seat));
  }
  EXPECT_EQ(watch.series[0].deals.at(1).second.size(), 3u);  // the joker's widow
  long complete = 0;
  for (bool c : r.complete) complete += c;
  EXPECT_EQ(complete, 7);
}

TEST(Duplicate, TheSameSeedPlaysTheSameTournamentOnAnyNumberOfThreads) {
  DuplicateOptions o;
  o.deals = 23;
  o.seed = 99;
  o.play.fair = true;
  const DuplicateResult one = PlayDuplicate(o);
  o.threads = 4;
  const DuplicateResult four = PlayDuplicate(o);
  EXPECT_EQ(one.points, four.points);
  o.seed = 100;
  EXPECT_NE(PlayDuplicate(o).points, one.points);
}

}  // namespace
}  // namespace dw
