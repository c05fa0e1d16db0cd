// frmSelection: choosing the four opponents, the human's name and face before a series. Its start
// button seats the players and starts the series; the dialog is hidden and kept between series,
// and loaded afresh after its close box.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/view.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace dw {

class FrmMain;
struct Table;

// The boxes the dialog asks through. Texts are UTF-8 with "\r" for a line break. The program uses
// the standard Qt boxes; tests answer them.
struct SelectionPrompts {
  std::function<MsgBoxResult(QWidget* parent, std::string_view text, MsgBoxStyle style, std::string_view title)> message;
  // The name input box: the answer, or nothing for cancel.
  std::function<std::optional<std::string>(QWidget* parent, std::string_view title, std::string_view prompt)> input;
  // The face file dialog: the chosen file's full path, or empty for cancel.
  std::function<std::string(QWidget* parent, std::string_view title, std::string_view folder, std::string_view filter)>
      openFile;
};

class FrmSelection {
 public:
  FrmSelection(Table& t, FrmMain& main);
  ~FrmSelection();
  FrmSelection(const FrmSelection&) = delete;
  FrmSelection& operator=(const FrmSelection&) = delete;

  // Opens the dialog modally; its start button seats the players and calls FrmMain::StartSeries.
  void ShowModal();
  // Ends a modal opening at once (the main window is closing); the next opening loads afresh.
  void Close();

  // Replaces any of the standard boxes (the members left empty keep theirs).
  void SetPrompts(SelectionPrompts prompts);
  // The dialog while it is loaded (its controls carry their names as object names), for tests.
  QDialog* Dialog() const { return dialog_; }

  // The file dialog's filter.
  static const char* const FaceFileFilter;

 private:
  void Load();
  void Layout();

  // The dialog's procedures and click handlers.
  void WriteInfo(int activeCpNo);
  void SelectCp(int selectionComp);
  void RemoveCp(int selectionComp);
  void btnRandom_Click();
  void cmbPlName_Click();
  void cmbPlFace_Click();
  void ChangeFace();
  void btnRegisterName_Click();
  void btnDeleteName_Click();
  void btnClear_Click();
  void btnStart_Click();

  // Selections made by the program run the control's click handling when they change it.
  void SelectRow(QListWidget* list, int row);
  void SelectName(int index);
  void SelectFace(int index);
  static int SelectedRow(const QListWidget* list);

  void ShowFace(const Picture& face);
  void ShowStoredFace(int entry);
  std::string ShownName() const;
  // A face file the human chose: the picture, or the reason it cannot be one.
  enum class FaceFile { Ok, NotFound, Invalid };
  static FaceFile CheckFaceFile(const std::string& path);
  void FaceFileFailed(const std::string& name);

  MsgBoxResult Message(std::string_view text, MsgBoxStyle style, std::string_view title);
  std::optional<std::string> Input(std::string_view title, std::string_view prompt);
  std::string OpenFile(std::string_view title, std::string_view folder, std::string_view filter);
  bool Unloading() const;

  Table& t_;
  FrmMain& main_;
  SelectionPrompts prompts_;

  QPointer<QDialog> dialog_;
  bool inShow_ = false;  // ShowModal is running (loading or in its modal loop)
  bool inExec_ = false;
  bool unload_ = false;   // closed while open: load afresh next time
  bool started_ = false;  // the start button seated the players
  bool faceGuard_ = false;
  Picture shownFace_;

  QLabel *lblComputer_ = nullptr, *lblYou_ = nullptr, *lblName_ = nullptr, *lblFace_ = nullptr;
  QListWidget *lstPlayers_ = nullptr, *lstSelectedPlayers_ = nullptr;
  QPushButton *btnSelectCp_ = nullptr, *btnRemoveCp_ = nullptr, *btnRandom_ = nullptr, *btnClear_ = nullptr;
  QComboBox *cmbPlName_ = nullptr, *cmbPlFace_ = nullptr;
  QPushButton *btnRegisterName_ = nullptr, *btnDeleteName_ = nullptr, *btnHelp_ = nullptr, *btnRules_ = nullptr,
              *btnStart_ = nullptr;
  QGroupBox* fraInfo_ = nullptr;
  QLabel *lblIntroducedName_ = nullptr, *lblCapKaisu_ = nullptr, *lblSankaKaisu_ = nullptr, *lblCapSeiseki_ = nullptr,
         *lblSeiseki_ = nullptr, *lblIntroduce_ = nullptr, *imgFace_ = nullptr;
  QFrame* linName_ = nullptr;
};

}  // namespace dw
