// Whole games at a table without a window: five-game series with the built-in player in seat 5,
// pauses taking no time. Reports games per second on one core.
#include <benchmark/benchmark.h>

#include "tools/sim/sim_table.h"

namespace dw {
namespace {

class GameCount : public EventObserver {
 public:
  bool Wants(std::string_view name) const override { return name == "score"; }
  void OnEvent(std::string_view name, std::initializer_list<EventField>) override {
    if (name == "score") ++games;
  }
  long games = 0;
};

void WholeGames(benchmark::State& state, int mode, std::string_view rules) {
  SimTable sim(mode == 2 ? 0.1 : 0);
  Table& t = sim.tt.table;
  StoreRules(t, rules);
  t.Mode = static_cast<i16>(mode);
  GameCount count;
  t.observers.push_back(&count);
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(sim.Play({0, 1, 5, 7, 9}, seed++));
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(count.games), benchmark::Counter::kIsRate);
}

void BM_WholeGamesNormal(benchmark::State& state) { WholeGames(state, 1, ""); }
void BM_WholeGamesChat(benchmark::State& state) { WholeGames(state, 2, ""); }
void BM_WholeGamesJokerRules(benchmark::State& state) {
  WholeGames(state, 2, "Joker=1,JokerPass=15,Same2=3,DISABLERequest=15,Restand=True,CutGame=True");
}

BENCHMARK(BM_WholeGamesNormal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGamesChat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGamesJokerRules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw
