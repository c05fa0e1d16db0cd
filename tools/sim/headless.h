// The outside world of a table that plays without a window, for the simulator and the benchmarks:
// a view that keeps only what the game reads back, a clock of its own, settings in memory and no
// sound. The view reports the table's texts (lblMsg, lblStatus, the message boxes) as events and
// lets the built-in player answer the bid dialog.
#pragma once

#include <map>
#include <string>

#include "core/media.h"
#include "core/table.h"
#include "game/game_autoplay.h"

namespace dw {

class HeadlessView : public View {
 public:
  HeadlessView() : View(ReadBackMirror(), Told()) {}

  // The table whose observers hear of the texts, and the player that answers the dialogs.
  void Attach(Table& t, BuiltInPlayer& player) {
    table_ = &t;
    player_ = &player;
  }

  void PrintOnSurface(int, int, std::string_view) override {}
  void ClearSurface() override {}
  MsgBoxResult MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) override;
  BidDialogResult ShowBidDialog(BidDialogMode mode, int disabledMark) override;
  void CloseBidDialog() override {}
  void ShowScoreTable(bool) override {}
  void CloseRuleDialog() override {}
  // The caption of lblMsg is kept and heard for the transcript's messages alone.
  bool Reads(Ctl c, Prop p) const override {
    if (c == Ctl::lblMsg && p == Prop::Caption) return table_ != nullptr && table_->Wants("msg");
    return View::Reads(c, p);
  }

 protected:
  void Changed(Ctl c, int i, Prop what) override {
    if (table_) ReportViewChange(c, i);
  }

 private:
  // The view reacts to the captions of lblMsg and lblStatus alone.
  static MirrorMask Told() {
    MirrorMask m;
    m.Keep(Ctl::lblMsg, Prop::Caption);
    m.Keep(Ctl::lblStatus, Prop::Caption);
    return m;
  }
  void ReportViewChange(Ctl c, int i);
  Table* table_ = nullptr;
  BuiltInPlayer* player_ = nullptr;
};

// A clock that moves on by the length of every pause at once; nothing else happens in a pause.
class SimHost : public Host {
 public:
  explicit SimHost(std::uint64_t seed = 1) { SetFixedSeed(seed); }
  void Pause(double seconds) override {
    if (seconds > 0) now_ += seconds;
  }
  void DoEvents() override {}
  void Beep() override {}
  double Clock() override { return now_; }

 protected:
  std::uint64_t ClockEntropy() override { return static_cast<std::uint64_t>(now_ * 1000.0) + 1; }

 private:
  double now_ = 0;
};

// Settings kept in memory for the run.
class SimStore : public Store {
 public:
  std::string GetSetting(std::string_view section, std::string_view key, std::string_view def) override;
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) override;
  void DeleteSetting(std::string_view section) override;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sections_;
};

// A table with all of it.
struct HeadlessTable {
  explicit HeadlessTable(std::uint64_t seed = 1) : host(seed), table(view, host, store, media) {}
  HeadlessTable(const HeadlessTable&) = delete;
  HeadlessTable& operator=(const HeadlessTable&) = delete;
  void Attach(BuiltInPlayer& player) { view.Attach(table, player); }

  HeadlessView view;
  SimHost host;
  SimStore store;
  SilentMedia media;
  Table table;
};

}  // namespace dw
