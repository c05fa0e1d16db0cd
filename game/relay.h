// The host and the store as the program's table sees them: both pass everything on to the
// program's own, and both can be turned aside for a while without the table knowing.
//
// The relay host counts its yields (every Pause and every DoEvents, numbered from 1 since the
// series began): a click or a menu command that comes in while the game waits is known by the
// yield it came in (0 while no yield runs, when the game waits for the human), so that a record
// can give it again at the same moment. Made instant, its pauses return at once and process no
// events, and a record is played through in no time; its random numbers are its own, so turning it
// aside never changes the game.
//
// The relay store keeps what is written while it is sealed in memory, reads it back, and forgets it
// when it is unsealed: a recorded series can be played without touching a record or a setting.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/store.h"

namespace dw {

class RelayHost : public Host {
 public:
  explicit RelayHost(Host& inner) : inner_(inner) {}

  void Pause(double seconds) override;
  void DoEvents() override;
  void Beep() override;
  double Clock() override { return inner_.Clock(); }

  void SetInstant(bool on) { instant_ = on; }
  bool Instant() const { return instant_; }
  // A pause of the program's own host that the game does not see: not counted, nothing fired.
  void Breathe(double seconds) { inner_.Pause(seconds); }

  std::uint64_t Yields() const { return yields_; }
  // The yield running now (the innermost one), 0 when none runs.
  std::uint64_t Current() const { return running_.empty() ? 0 : running_.back(); }
  void ResetYields() { yields_ = 0; }
  // Called as each yield begins, with its number.
  void SetOnYield(std::function<void(std::uint64_t)> onYield) { onYield_ = std::move(onYield); }

 protected:
  std::uint64_t ClockEntropy() override;

 private:
  template <typename F>
  void Yield(F&& pass);

  Host& inner_;
  bool instant_ = false;
  std::uint64_t yields_ = 0;
  std::vector<std::uint64_t> running_;
  std::function<void(std::uint64_t)> onYield_;
};

class RelayStore : public Store {
 public:
  explicit RelayStore(Store& inner) : inner_(inner) {}

  std::string GetSetting(std::string_view section, std::string_view key, std::string_view def) override;
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) override;
  void DeleteSetting(std::string_view section) override;

  void Seal() { sealed_ = true; }
  void Unseal();
  bool Sealed() const { return sealed_; }

 private:
  Store& inner_;
  bool sealed_ = false;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> written_;
  std::set<std::string, std::less<>> deleted_;
};

}  // namespace dw
