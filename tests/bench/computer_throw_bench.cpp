// One computer turn, ComputerThrow, over a fixed set of mid-game positions taken from seeded games
// under random rules; each iteration sets one position up again and plays its turn.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/computer_throw.h"
#include "tests/doubles/card_play_games.h"
#include "tests/doubles/test_table.h"

namespace dw {
namespace {

struct Turn {
  PlaySnapshot position;
  int seat;
};

// Every turn of tricks 3 to 8 of 40 seeded games.
std::vector<Turn> MidGameTurns() {
  std::vector<Turn> turns;
  for (int game = 0; game < 40; ++game) {
    TestTable tt(game + 1);
    tt.view.recording = false;
    Random r(5000 + game);
    DealRandomGame(tt.table, r);
    PlayOutGame(tt.table, [&](int seat) {
      if (tt.table.TrickNo >= 3 && tt.table.TrickNo <= 8) turns.push_back({PlaySnapshot::Of(tt.table), seat});
      ComputerThrow(tt.table, seat);
    });
  }
  return turns;
}

void BM_ComputerThrow(benchmark::State& state) {
  static const std::vector<Turn> turns = MidGameTurns();
  TestTable tt;
  tt.view.recording = false;
  std::size_t i = 0;
  for (auto _ : state) {
    const Turn& turn = turns[i];
    turn.position.Restore(tt.table);
    ComputerThrow(tt.table, turn.seat);
    benchmark::DoNotOptimize(tt.table.Player[turn.seat].PlayedCard);
    if (++i == turns.size()) i = 0;
  }
  state.SetLabel(std::to_string(turns.size()) + " positions");
}
BENCHMARK(BM_ComputerThrow);

}  // namespace
}  // namespace dw
