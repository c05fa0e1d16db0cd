// Helpers of the dialogue tests: a seed that makes a chance come true, and a log of spoken lines.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/events.h"
#include "tests/doubles/virtual_host.h"

namespace dw {

// A seed whose first draw of Int(Rnd * n) is `value`, and one whose first draw is not.
inline std::uint64_t SeedDrawingFirst(int n, int value) {
  for (std::uint64_t seed = 1;; ++seed) {
    VirtualHost h(seed);
    if (h.RandomBelow(n) == value) return seed;
  }
}
inline std::uint64_t SeedNotDrawingFirst(int n, int value) {
  for (std::uint64_t seed = 1;; ++seed) {
    VirtualHost h(seed);
    if (h.RandomBelow(n) != value) return seed;
  }
}

struct Said {
  long seat;
  long sit;
  std::string text;
  bool operator==(const Said&) const = default;
};

// Collects the "say" events.
class SayLog : public EventObserver {
 public:
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    if (name != "say") return;
    Said s{};
    for (const EventField& f : fields) {
      if (f.key == "seat") s.seat = std::get<long>(f.value);
      if (f.key == "sit") s.sit = std::get<long>(f.value);
      if (f.key == "text") s.text = std::get<std::string>(f.value);
    }
    lines.push_back(s);
  }
  std::vector<Said> lines;
};

}  // namespace dw
