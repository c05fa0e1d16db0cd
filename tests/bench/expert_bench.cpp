// One expert card choice at the default number of worlds, and one fair decision of a character, over
// positions of seeded games under random rules (every turn with a choice of two cards or more).
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/expert.h"
#include "ai/fair.h"
#include "tests/doubles/card_play_games.h"
#include "tests/doubles/test_table.h"

namespace dw {
namespace {

struct Position {
  PlaySnapshot snapshot;
  std::array<std::uint8_t, 6> voids;
  int seat;
};

std::vector<Position> Positions(int fromTrick, int toTrick) {
  std::vector<Position> positions;
  for (int game = 0; game < 30; ++game) {
    TestTable tt(game + 1);
    tt.view.recording = false;
    Random r(7000 + game);
    DealRandomGame(tt.table, r);
    tt.table.KeepPlayLog = True;
    PlayOutGame(tt.table, [&](int seat) {
      Table& t = tt.table;
      std::array<int, 10> slots{};
      if (t.TrickNo >= fromTrick && t.TrickNo <= toTrick && ComputerCandidates(t, seat, slots) >= 2)
        positions.push_back({PlaySnapshot::Of(t), t.VoidSuits, seat});
      ComputerThrow(t, seat);
    });
  }
  return positions;
}

template <typename Choose>
void Decide(benchmark::State& state, const std::vector<Position>& positions, Choose choose) {
  TestTable tt;
  tt.view.recording = false;
  std::size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions[i];
    p.snapshot.Restore(tt.table);
    tt.table.VoidSuits = p.voids;
    benchmark::DoNotOptimize(choose(tt.table, p.seat).slot);
    if (++i == positions.size()) i = 0;
  }
  state.SetLabel(std::to_string(positions.size()) + " positions");
}

void BM_ExpertDecision(benchmark::State& state) {
  static const std::vector<Position> positions = Positions(1, 9);
  Decide(state, positions, [](Table& t, int seat) { return ExpertCard(t, seat); });
}
BENCHMARK(BM_ExpertDecision)->Unit(benchmark::kMillisecond);

// The first tricks, where the worlds are played longest and most cards can be chosen.
void BM_ExpertDecisionEarly(benchmark::State& state) {
  static const std::vector<Position> positions = Positions(1, 2);
  Decide(state, positions, [](Table& t, int seat) { return ExpertCard(t, seat); });
}
BENCHMARK(BM_ExpertDecisionEarly)->Unit(benchmark::kMillisecond);

void BM_FairDecision(benchmark::State& state) {
  static const std::vector<Position> positions = Positions(1, 9);
  Decide(state, positions, [](Table& t, int seat) { return FairComputerCard(t, seat); });
}
BENCHMARK(BM_FairDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
