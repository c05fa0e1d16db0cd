// frmRules: the rule variants. In settings mode (from the player selection, modal) it changes and
// saves the rules; in check mode (from the menu and the status strip during a series, modeless)
// it only shows them.
//
// The dialog is loaded on first opening (the controls then show the rule variables), hidden by
// OK and unloaded by Cancel, Esc, its close box and Close(); the next opening after an unload
// shows the variables afresh.
#pragma once

#include <QPointer>

class QDialog;

namespace dw {

class FrmMain;
class RulesDialog;
struct Table;

class FrmRules {
 public:
  FrmRules(Table& t, FrmMain& main);
  ~FrmRules();
  FrmRules(const FrmRules&) = delete;
  FrmRules& operator=(const FrmRules&) = delete;

  void ShowSettings();  // modal; saves the rules on OK
  void ShowCheck();     // modeless, every rule control inactive
  void Close();         // unloads the dialog if it is open

  // The loaded dialog, nullptr while unloaded (for the window tests). Its controls carry their
  // control names as object names (chkSame2, optJokerRequest, vscMinLevel, btnOK, ...).
  QDialog* Window() const;

 private:
  RulesDialog* Load();
  void Unload();

  Table& t_;
  FrmMain& main_;
  QPointer<RulesDialog> dialog_;
};

}  // namespace dw
