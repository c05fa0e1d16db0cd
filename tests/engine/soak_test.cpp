// Whole series under many rule sets, line-ups and both message modes, with the built-in player in
// seat 5 (breaking the follow rule now and then in chat mode). After every card and every trick
// each card is in exactly one place, the won picture cards never exceed twenty, and every game's
// points are those of the scoring table. DWELKIN_SOAK_SERIES sets the series per rule set and mode
// (default 10) for a longer run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "records/records.h"
#include "talk/roster.h"
#include "tests/doubles/rule_sets.h"
#include "tools/sim/sim_table.h"

namespace dw {
namespace {

constexpr auto& RuleSets = dw::TestRuleSets;

const std::array<int, 5> Lineups[] = {{0, 1, 2, 3, 4}, {0, 5, 6, 7, 8}, {0, 9, 10, 11, 1}, {0, 7, 9, 10, 2}, {0, 8, 10, 3, 6}};

long NumberField(std::initializer_list<EventField> fields, std::string_view key) {
  for (const EventField& f : fields)
    if (f.key == key) return std::get<long>(f.value);
  return -999;
}

std::vector<long> ListField(std::initializer_list<EventField> fields, std::string_view key) {
  for (const EventField& f : fields)
    if (f.key == key) return std::get<std::vector<long>>(f.value);
  return {};
}

class Invariants : public EventObserver {
 public:
  explicit Invariants(Table& t) : t_(t) {}

  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    if (name == "play") {
      ++plays;
      // Reported as the card reaches the table, before its slot in the hand is emptied.
      CheckCards("play", true, static_cast<int>(NumberField(fields, "seat")), static_cast<int>(NumberField(fields, "card")));
    } else if (name == "trick") {
      CheckCards("trick", false, 0, 0);
      int got = 0;
      for (int s = 1; s <= 5; ++s) got += GotCount(t_, s);
      if (got > 20) Fault("trick", "more than twenty picture cards won");
    } else if (name == "score") {
      ++games;
      CheckScore(fields);
    }
  }

  std::vector<std::string> faults;
  long plays = 0, games = 0;

 private:
  void Fault(std::string_view when, const std::string& what) {
    if (faults.size() < 20)
      faults.push_back("game " + std::to_string(t_.GameNo) + " trick " + std::to_string(t_.TrickNo) + " " +
                       std::string(when) + ": " + what);
  }

  // Hands, widow or discards, the table (until the trick is gathered) and the won cards; a card
  // in none of them has been played and gathered (or confiscated).
  void CheckCards(std::string_view when, bool tableCounts, int playedBy, int played) {
    std::array<int, 54> places{};
    const auto at = [&](int c) {
      if (c < 1 || c > DeckSize(t_)) Fault(when, "card code " + std::to_string(c) + " out of the deck");
      else ++places[c];
    };
    for (int s = 1; s <= 5; ++s) {
      for (int k = 1; k <= 10; ++k)
        if (const int c = t_.Player[s].Hand[k]; c != NoCard && !(s == playedBy && c == played)) {
          at(c);
          if (t_.UsedCards[c] != 0) Fault(when, "card " + std::to_string(c) + " in a hand and used");
        }
      for (int i = 1; i <= 20; ++i)
        if (const int c = t_.Player[s].GotCards[i]; c != NoCard) at(c);
      if (tableCounts && t_.Player[s].PlayedCard != NoCard) at(t_.Player[s].PlayedCard);
    }
    for (int p = 1; p <= WidowSize(t_); ++p) at(t_.Widow[p]);
    for (int c = 1; c <= DeckSize(t_); ++c) {
      if (places[c] > 1) Fault(when, "card " + std::to_string(c) + " in two places");
      if (places[c] == 0 && t_.UsedCards[c] == 0) Fault(when, "card " + std::to_string(c) + " lost");
    }
  }

  // The scoring table, row by outcome: Vordane alone, Vordane with a partner, aide, the others.
  void CheckScore(std::initializer_list<EventField> fields) {
    static constexpr int table[4][4] = {{-4, -2, -1, 1}, {-8, -4, -2, 2}, {4, 2, 1, -1}, {8, 4, 2, -2}};
    const int v = static_cast<int>(NumberField(fields, "vordane"));
    const int a = static_cast<int>(NumberField(fields, "aide_seat"));
    const int d = static_cast<int>(NumberField(fields, "declared"));
    const int cv = GotCount(t_, v) + (a != v ? GotCount(t_, a) : 0);
    if (cv != NumberField(fields, "cv")) Fault("score", "cv");
    const int row = cv < d ? 0 : (cv == 20 && t_.Perfect != 0 && d < 20) ? 1 : cv == 20 ? 3 : 2;
    const std::vector<long> points = ListField(fields, "points");
    for (int s = 1; s <= 5; ++s) {
      int expected = s == v ? table[row][a == v ? 0 : 1] : s == a ? table[row][2] : table[row][3];
      if (t_.HumanRevoke > 0) expected += s == 5 ? -4 : 1;
      if (points.size() != 5 || points[s - 1] != expected)
        Fault("score", "seat " + std::to_string(s) + " scored " +
                           (points.size() == 5 ? std::to_string(points[s - 1]) : "?") + ", the table gives " +
                           std::to_string(expected));
    }
  }

  Table& t_;
};

int SeriesPerCase() {
  const char* n = std::getenv("DWELKIN_SOAK_SERIES");
  return n ? std::max(1, std::atoi(n)) : 10;
}

TEST(Soak, WholeSeriesKeepEveryCardInOnePlaceAndScoreByTheTable) {
  long series = 0, finished = 0, endedByCharacters = 0, games = 0, plays = 0;
  std::uint64_t seed = 1000;
  for (const char* rules : RuleSets) {
    for (int mode : {1, 2}) {
      SimTable sim(mode == 2 ? 0.3 : 0);
      Table& t = sim.tt.table;
      StoreRules(t, rules);
      t.Mode = static_cast<i16>(mode);
      Invariants check(t);
      t.observers.push_back(&check);
      long finishedHere = 0;
      for (int k = 0; k < SeriesPerCase(); ++k) {
        const std::array<int, 5>& lineup = Lineups[(seed + k) % std::size(Lineups)];
        const SeriesEnd end = sim.Play(lineup, seed++);
        ASSERT_NE(end, SeriesEnd::Stuck) << "rules " << rules << " mode " << mode << " seed " << seed - 1;
        ++series;
        if (end == SeriesEnd::Finished) ++finishedHere;
        else ++endedByCharacters;
        ASSERT_TRUE(check.faults.empty()) << "rules " << rules << " mode " << mode << " seed " << seed - 1 << ": "
                                          << check.faults.front();
        EXPECT_EQ(t.GameStopped, True);
        EXPECT_TRUE(t.Player[1].Name.empty());
      }
      finished += finishedHere;
      games += check.games;
      plays += check.plays;
      // Every finished series added one to the count of each of its five players.
      long kaisu = 0;
      for (int cp = 1; cp <= CharacterCount; ++cp) kaisu += ReadRecord(t.store, FullName(t, cp)).kaisu;
      kaisu += ReadRecord(t.store, "プレイヤー").kaisu;
      EXPECT_EQ(kaisu, 5 * finishedHere) << rules << " mode " << mode;
    }
  }
  EXPECT_GT(finished, series / 2);
  EXPECT_GE(games, 5 * finished);
  EXPECT_GT(plays, 10 * games);
  RecordProperty("series", static_cast<int>(series));
  RecordProperty("ended_by_characters", static_cast<int>(endedByCharacters));
}

}  // namespace
}  // namespace dw
