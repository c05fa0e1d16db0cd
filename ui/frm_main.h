// frmMain: the table window. It is the game's view: every control the game drives by name is a
// widget here, placed at its twips, and every click, pointer move, key and menu command goes to the
// game's own handler. The dialogs (frmStand, frmSelection, frmScore, frmRules, frmAbout) are owned
// by this window and created on first use.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/events.h"
#include "core/view.h"
#include "ui/twips.h"

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class QMessageBox;
class QTimer;
class QToolButton;

namespace dw {

struct Table;
class Pictures;
class FrmAbout;
class FrmRules;
class FrmScore;
class FrmSelection;
class FrmStand;
class SeriesRecord;
class SeriesKeeper;
class DeckChoice;
class TableSurface;
class PictureBox;
class HandCard;

class FrmMain : public QMainWindow, public View {
  Q_OBJECT

 public:
  explicit FrmMain(Pictures& pictures);
  ~FrmMain() override;
  // Form_Load: the options, the zoom, the rules; the window then waits idle.
  void Attach(Table* table);

  Table& table() { return *table_; }
  Pictures& pictures() { return pictures_; }
  const Twips& twips() const { return twips_; }
  // Set once the window is closing: no dialog opens any more and every pause ends at once.
  bool Closing() const { return closing_; }

  FrmStand& Stand();
  FrmSelection& Selection();
  FrmScore& ScoreTable();
  FrmRules& Rules();
  FrmAbout& About();

  // Starts a series for the seats the player selection has filled: the seed (the fixed one of
  // --seed, else a fresh one), the series record, then StartGame.
  void StartSeries();
  // dwelkin --seed N: the first series plays under N, the next under N + 1, and so on.
  void SetFirstSeed(std::uint64_t seed) { nextSeed_ = seed; }
  // The folder of the series records; empty to keep none (tests).
  void SetRecordFolder(const QString& folder);
  // The last trick, resume and replay, and the card decks (ui/series_keeper.h, ui/deck_choice.h).
  SeriesKeeper& Keeper() { return *keeper_; }
  DeckChoice& Decks() { return *decks_; }

  void SetZoom(int percent);  // 100, 150 or 200
  int ZoomPercent() const { return static_cast<int>(twips_.zoom * 100 + 0.5); }

  void PrintOnSurface(int left, int top, std::string_view text) override;
  void ClearSurface() override;
  MsgBoxResult MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) override;
  BidDialogResult ShowBidDialog(BidDialogMode mode, int disabledMark) override;
  void CloseBidDialog() override;
  void ShowScoreTable(bool final) override;
  void CloseRuleDialog() override;

  // The widgets, for the window tests.
  QWidget* Widget(Ctl c, int i = 0) const;
  QAction* Action(Ctl c) const;

 protected:
  void Changed(Ctl c, int i, Prop what) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* e) override;

 private:
  friend class SeriesKeeper;
  friend class DeckChoice;

  void BuildControls();
  void BuildMenus();
  void DesignState();
  void Relayout();
  void Apply(Ctl c, int i, Prop what);
  void ApplyPicture(Ctl c, int i);
  void ApplyAccessibleName(Ctl c, int i);
  void SyncMenuChecks();
  void MenuCommand(Ctl c);
  void TimerTick();
  void CloseDialogs();
  void BeginRecord(std::uint64_t seed);
  void EndRecord();
  // For the keeper: the record of a resumed series goes on in its file; it hears the table's events
  // once ListenRecord is called. Lines the window alone writes go in with NoteInRecord.
  bool ContinueRecord(const QString& path);
  void ListenRecord();
  EventObserver* RecordObserver();
  void NoteInRecord(const std::string& line);
  void TagMenuBoxes(bool on);
  void ReplayFinished();
  static QString TabTable(const QString& text, bool everyTabAColumn);

  Pictures& pictures_;
  Table* table_ = nullptr;
  Twips twips_;
  bool closing_ = false;
  std::optional<std::uint64_t> nextSeed_;
  QString recordFolder_;
  std::unique_ptr<SeriesRecord> record_;
  std::unique_ptr<SeriesKeeper> keeper_;
  std::unique_ptr<DeckChoice> decks_;

  TableSurface* surface_ = nullptr;
  std::array<QToolButton*, 6> btnPlayerName_{};
  std::array<PictureBox*, 6> imgRole_{}, imgGetCard_{}, imgThrownCard_{};
  std::array<QLabel*, 6> lblGetCard_{};
  std::array<HandCard*, 14> imgCard_{};
  std::vector<HandCard*> hand_;
  QWidget* shpBacklblMsg_ = nullptr;
  QWidget* lblBack_ = nullptr;
  QWidget* shpBacklblRule_ = nullptr;
  PictureBox* imgFace_ = nullptr;
  QLabel *lblPlName_ = nullptr, *lblMsg_ = nullptr, *lblJudge_ = nullptr, *lblStatus_ = nullptr,
         *lblRule_ = nullptr;
  QPushButton *btnStand_ = nullptr, *btnNotStand_ = nullptr, *btnReStand_ = nullptr;
  QTimer* tmrKeepEnabled_ = nullptr;
  std::array<QAction*, static_cast<std::size_t>(Ctl::Count)> actions_{};
  std::array<QAction*, 3> zoomActions_{};

  std::unique_ptr<FrmStand> stand_;
  std::unique_ptr<FrmSelection> selection_;
  std::unique_ptr<FrmScore> score_;
  std::unique_ptr<FrmRules> rules_;
  QPointer<FrmAbout> about_;
  QMessageBox* openBox_ = nullptr;
};

}  // namespace dw
