// A table with test doubles all round: the recording view, the virtual clock, an in-memory store
// and silent media that tell a test of the sequencer commands the game sends.
#pragma once

#include <functional>

#include "core/table.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/recording_view.h"
#include "tests/doubles/virtual_host.h"

namespace dw {

class WatchedMedia : public SilentMedia {
 public:
  std::string SendCommand(std::string_view command) override {
    if (onCommand) onCommand(command);
    return SilentMedia::SendCommand(command);
  }
  std::function<void(std::string_view command)> onCommand;
};

struct TestTable {
  explicit TestTable(std::uint64_t seed = 1) : host(seed), table(view, host, store, media) {}
  RecordingView view;
  VirtualHost host;
  MemoryStore store;
  WatchedMedia media;
  Table table;
};

}  // namespace dw
