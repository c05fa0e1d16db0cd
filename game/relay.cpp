/*
 * Stands between the table and the program's own host and store, numbering each Pause and DoEvents
 * so that input can be tied to its moment, and keeping sealed writes in memory.
 */
#include "game/relay.h"

#include <chrono>

namespace dw {

// Instant mode still counts and calls onYield_, so the numbers agree with a run at full speed. The
// stack covers nesting: if yield 6 starts inside 5, Current() is 6 and then 5 again.
template <typename F>
void RelayHost::Yield(F&& pass) {
  running_.push_back(++yields_);
  if (onYield_) onYield_(running_.back());
  if (!instant_) pass();
  running_.pop_back();
}

void RelayHost::Pause(double seconds) {
  Yield([&] { inner_.Pause(seconds); });
}

void RelayHost::DoEvents() {
  Yield([&] { inner_.DoEvents(); });
}

void RelayHost::Beep() {
  if (!instant_) inner_.Beep();
}

std::uint64_t RelayHost::ClockEntropy() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
         static_cast<std::uint64_t>(inner_.Clock() * 1e9);
}

std::string RelayStore::GetSetting(std::string_view section, std::string_view key, std::string_view def) {
  if (sealed_) {
    if (const auto s = written_.find(section); s != written_.end())
      if (const auto k = s->second.find(key); k != s->second.end()) return k->second;
    // A section deleted while sealed hides the inner store's values, but keys written after the
    // deletion are found above.
    if (deleted_.contains(section)) return std::string(def);
  }
  return inner_.GetSetting(section, key, def);
}

void RelayStore::SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
  if (!sealed_) return inner_.SaveSetting(section, key, value);
  written_[std::string(section)][std::string(key)] = std::string(value);
}

void RelayStore::DeleteSetting(std::string_view section) {
  if (!sealed_) return inner_.DeleteSetting(section);
  written_.erase(std::string(section));
  deleted_.insert(std::string(section));
}

void RelayStore::Unseal() {
  sealed_ = false;
  written_.clear();
  deleted_.clear();
}

}  // namespace dw
