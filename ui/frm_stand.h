// frmStand: the human's bid dialog. It stands, stands when forced, re-stands with its count, and
// asks the leader of the request joker for the suit it requests.
//
// The dialog only chooses; the auction and the card play take its answer and write the table. It
// is loaded on first use, hidden by OK (a later opening in the same deal shows the previous
// choice) and unloaded by Cancel and by Close, which the game calls when the auction ends and at
// every deal; the next opening then starts from the defaults again.
#pragma once

#include <QPointer>

#include "core/view.h"
#include "ui/stand_choice.h"

class QDialog;

namespace dw {

class FrmMain;
class StandDialog;
struct Table;

class FrmStand {
 public:
  FrmStand(Table& t, FrmMain& main);
  ~FrmStand();
  // Opens the dialog modally in the mode; `disabledMark` (1..4, 0 none) is unchecked and disabled.
  // Answers Cancel at once while the main window is closing, or when the dialog is already open.
  BidDialogResult Show(BidDialogMode mode, int disabledMark);
  // Unloads the dialog; an open dialog's Show returns at once with Cancel.
  void Close();

  // The dialog's window (null before its first opening), for the window tests.
  QDialog* Dialog() const;

 private:
  friend class StandDialog;
  void Load();
  void Prepare(BidDialogMode mode, int disabledMark);
  void Layout(BidDialogMode mode);
  StandChoice Current() const;
  void Select(const StandChoice& c);
  void Refresh();
  void MarkClicked(int mark);
  void OkClicked();
  void CancelClicked();

  Table& t_;
  FrmMain& main_;
  QPointer<StandDialog> dlg_;
  BidDialogMode mode_ = BidDialogMode::Bid;
  bool loaded_ = false;
  bool open_ = false;
  BidDialogResult result_;
};

}  // namespace dw
