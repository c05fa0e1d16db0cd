// Whole series at a table of test doubles: the recording view (every property mirrored, nothing
// logged), the virtual clock that runs scheduled callbacks, the memory store. The same series as
// the simulator's headless table plays, for tests that look at all the window was shown.
#pragma once

#include "game/game_transcript.h"
#include "tests/doubles/test_table.h"
#include "tools/sim/sim_table.h"

namespace dw {

struct RecordedTable : TestTable {
  void Attach(BuiltInPlayer& player) {
    view.recording = false;
    view.onChange = [this](Ctl c, int i, Prop what) { ReportViewChange(table, c, i, what); };
    view.onMsgBox = [this](std::string_view text, MsgBoxStyle, std::string_view title) {
      ReportMessageBox(table, title, text);
      return MsgBoxResult::Ok;
    };
    view.onBidDialog = [this, &player](BidDialogMode mode, int disabledMark) {
      return player.AnswerBidDialog(table, mode, disabledMark);
    };
  }
};

using RecordedSimTable = BasicSimTable<RecordedTable>;

}  // namespace dw
