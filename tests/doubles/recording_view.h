// A view that records every operation as a line of text ("lblMsg(0).Caption = …") and answers the
// dialogs with programmable responders (by default: OK, and a cancelled bid dialog).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/view.h"

namespace dw {

class RecordingView : public View {
 public:
  void PrintOnSurface(int left, int top, std::string_view text) override;
  void ClearSurface() override;
  MsgBoxResult MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) override;
  BidDialogResult ShowBidDialog(BidDialogMode mode, int disabledMark) override;
  void CloseBidDialog() override { Record("frmStand.Close"); }
  void ShowScoreTable(bool final) override;
  void CloseRuleDialog() override { Record("frmRules.Close"); }

  std::function<MsgBoxResult(std::string_view text, MsgBoxStyle, std::string_view title)> onMsgBox;
  std::function<BidDialogResult(BidDialogMode, int disabledMark)> onBidDialog;
  std::function<void(bool final)> onScoreTable;
  // Called for every property change, before it is recorded.
  std::function<void(Ctl, int, Prop)> onChange;

  bool recording = true;
  std::vector<std::string> log;
  std::vector<std::string> surface;  // texts printed on the table surface since the last clear

  // Every caption lblMsg was given, in order.
  std::vector<std::string> Captions(Ctl c, int i = 0) const;
  void Clear() { log.clear(); }

 protected:
  void Changed(Ctl c, int i, Prop what) override;

 private:
  void Record(std::string line) {
    if (recording) log.push_back(std::move(line));
  }
};

}  // namespace dw
