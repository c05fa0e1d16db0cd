// Game events as the engine reports them to observers (the simulator's transcript, a game record).
// An event has a name ("deal", "bid", "play", …) and named fields holding a number, a text, a list
// of numbers, a list of such lists, or named numbers (the rules of a series). Reporting never
// changes what the engine does. An observer names the events it wants; an event nobody wants is
// not built at all (the engine asks Table::Wants before it builds the fields).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dw {

struct EventField {
  using Value = std::variant<long, std::string, std::vector<long>, std::vector<std::vector<long>>,
                             std::vector<std::pair<std::string, long>>>;
  std::string_view key;
  Value value;
};

class EventObserver {
 public:
  virtual ~EventObserver() = default;
  // Whether OnEvent wants the events of this name; by default every event.
  virtual bool Wants(std::string_view name) const { return true; }
  virtual void OnEvent(std::string_view name, std::initializer_list<EventField> fields) = 0;
};

}  // namespace dw
