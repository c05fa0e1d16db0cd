// A table for whole series without a window: the headless outside world, the built-in player in
// seat 5 answering the dialogs, and the window's texts reported as events.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/game_autoplay.h"
#include "game/game_transcript.h"
#include "core/rules.h"
#include "tools/sim/headless.h"

namespace dw {

// "KEY=VALUE,KEY=VALUE" as items; an item without "=" has an empty key.
inline std::vector<std::pair<std::string, std::string>> RuleItems(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> items;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) items.emplace_back("", item);
    else items.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    start = comma + 1;
  }
  return items;
}

// Stores the rules as the settings store keeps them and reads them as the program starts.
inline void StoreRules(Table& t, std::string_view text) {
  for (const auto& [key, value] : RuleItems(text)) t.store.SaveSetting(RulesSection, key, value);
  LoadRules(t);
}

// Whole series on a table of the given world: HeadlessTable for the simulator, a table of test
// doubles for the tests that look at everything the window was shown. The world wires its view to
// the player with Attach.
template <typename World>
struct BasicSimTable {
  explicit BasicSimTable(double revokeRate = 0) : player(1, revokeRate) { tt.Attach(player); }
  BasicSimTable(const BasicSimTable&) = delete;
  BasicSimTable& operator=(const BasicSimTable&) = delete;

  SeriesEnd Play(const std::array<int, 5>& lineup, std::uint64_t seed, std::string_view humanName = "プレイヤー") {
    return PlaySeries(tt.table, player, lineup, humanName, seed);
  }

  World tt;
  BuiltInPlayer player;
};

using SimTable = BasicSimTable<HeadlessTable>;

}  // namespace dw
