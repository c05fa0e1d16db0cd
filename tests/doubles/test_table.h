// A table with test doubles all round: the recording view, the virtual clock, an in-memory store
// and silent media.
#pragma once

#include "core/table.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/recording_view.h"
#include "tests/doubles/virtual_host.h"

namespace dw {

struct TestTable {
  explicit TestTable(std::uint64_t seed = 1) : host(seed), table(view, host, store, media) {}
  RecordingView view;
  VirtualHost host;
  MemoryStore store;
  SilentMedia media;
  Table table;
};

}  // namespace dw
