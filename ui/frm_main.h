// frmMain: the table window.
#pragma once

#include <QMainWindow>

#include "core/view.h"

namespace dw {

struct Table;

class FrmMain : public QMainWindow, public View {
  Q_OBJECT

 public:
  FrmMain();
  void Attach(Table* table) { table_ = table; }

  void PrintOnSurface(int left, int top, std::string_view text) override;
  void ClearSurface() override;
  MsgBoxResult MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) override;
  BidDialogResult ShowBidDialog(BidDialogMode mode, int disabledMark) override;
  void CloseBidDialog() override {}
  void ShowScoreTable(bool final) override {}
  void CloseRuleDialog() override {}

 protected:
  void Changed(Ctl c, int i, Prop what) override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  Table* table_ = nullptr;
};

}  // namespace dw
