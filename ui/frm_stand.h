// frmStand: the human's bid dialog. It stands, stands when forced, re-stands with its count, and
// asks the leader of the request joker for the suit it requests.
#pragma once

#include "core/view.h"

namespace dw {

class FrmMain;
struct Table;

class FrmStand {
 public:
  FrmStand(Table& t, FrmMain& main);
  ~FrmStand();
  // Opens the dialog modally in the mode; `disabledMark` (1..4, 0 none) is unchecked and disabled.
  BidDialogResult Show(BidDialogMode mode, int disabledMark);
  // Unloads the dialog if it is open (its Show answers Cancel).
  void Close();

 private:
  Table& t_;
  FrmMain& main_;
};

}  // namespace dw
