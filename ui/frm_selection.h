// frmSelection: choosing the four opponents, the human's name and face before a series. Its start
// button seats the players and starts the series; the dialog is hidden and kept between series.
#pragma once

namespace dw {

class FrmMain;
struct Table;

class FrmSelection {
 public:
  FrmSelection(Table& t, FrmMain& main);
  ~FrmSelection();
  // Opens the dialog modally; its start button seats the players and calls FrmMain::StartSeries.
  void ShowModal();
  void Close();

 private:
  Table& t_;
  FrmMain& main_;
};

}  // namespace dw
