// frmRules: the rule variants. In settings mode (from the player selection, modal) it changes and
// saves the rules; in check mode (from the menu and the status strip during a series, modeless)
// it only shows them.
#pragma once

namespace dw {

class FrmMain;
struct Table;

class FrmRules {
 public:
  FrmRules(Table& t, FrmMain& main);
  ~FrmRules();
  void ShowSettings();  // modal; saves the rules on OK
  void ShowCheck();     // modeless, every rule control inactive
  void Close();         // unloads the dialog if it is open

 private:
  Table& t_;
  FrmMain& main_;
};

}  // namespace dw
