// A table for whole series without a window: the test doubles of the outside world, the built-in
// player in seat 5 answering the dialogs, and the window's texts reported as events.
#pragma once

#include "core/game_autoplay.h"
#include "core/game_transcript.h"
#include "tests/doubles/test_table.h"

namespace dw {

struct SimTable {
  explicit SimTable(double revokeRate = 0) : player(1, revokeRate) {
    RecordingView& v = tt.view;
    Table& t = tt.table;
    v.recording = false;
    v.onChange = [&t](Ctl c, int i, Prop what) { ReportViewChange(t, c, i, what); };
    v.onMsgBox = [&t](std::string_view text, MsgBoxStyle, std::string_view title) {
      ReportMessageBox(t, title, text);
      return MsgBoxResult::Ok;
    };
    v.onBidDialog = [this](BidDialogMode mode, int disabledMark) {
      return player.AnswerBidDialog(tt.table, mode, disabledMark);
    };
  }
  SimTable(const SimTable&) = delete;
  SimTable& operator=(const SimTable&) = delete;

  SeriesEnd Play(const std::array<int, 5>& lineup, std::uint64_t seed, std::string_view humanName = "プレイヤー") {
    return PlaySeries(tt.table, player, lineup, humanName, seed);
  }

  TestTable tt;
  BuiltInPlayer player;
};

}  // namespace dw
