// A table seated for a series (characters 1..4 and the human "Taro"), with the game's events kept
// as transcript lines and the sound effects counted.
#pragma once

#include <string>
#include <vector>

#include "game/game_autoplay.h"
#include "game/game_transcript.h"
#include "tests/doubles/test_table.h"

namespace dw {

class EventLog : public EventObserver {
 public:
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    names.emplace_back(name);
    lines.push_back(JsonLine(name, fields));
  }
  // The transcript lines of the events of that name.
  std::vector<std::string> Of(std::string_view name) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) out.push_back(lines[i]);
    return out;
  }
  std::vector<std::string> names, lines;
};

class CountingMedia : public SilentMedia {
 public:
  void PlaySound(std::string_view path) override { sounds.emplace_back(path); }
  std::string SendCommand(std::string_view command) override {
    commands.emplace_back(command);
    return SilentMedia::SendCommand(command);
  }
  std::vector<std::string> sounds, commands;
};

struct SeatedTable {
  explicit SeatedTable(std::uint64_t seed = 1, std::array<int, 5> lineup = {0, 1, 2, 3, 4})
      : host(seed), table(view, host, store, media) {
    SeatPlayers(table, lineup, "Taro");
    table.observers.push_back(&events);
  }
  RecordingView view;
  VirtualHost host;
  MemoryStore store;
  CountingMedia media;
  Table table;
  EventLog events;
};

}  // namespace dw
