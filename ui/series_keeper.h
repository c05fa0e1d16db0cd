// What the table window keeps of a series besides playing it: the inputs a record needs to play it
// again (pokes, changes of the message mode, a stop, each with the yield it came in), a series quit
// in the middle resumed at the next start, a recorded series replayed in the window, and the last
// trick shown on request.
//
// Resume and replay need the table's host and store to be the relays of game/relay.h; over any
// other host and store the window plays as ever and offers neither.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "core/view.h"
#include "ui/last_trick.h"

class QAction;
class QEventLoop;
class QMenu;

namespace dw {

class FrmMain;
class RelayHost;
class RelayStore;
class SeriesReplay;
class ReplayHands;
struct RecordedSeries;
struct Table;

class SeriesKeeper : public QObject {
  Q_OBJECT

 public:
  explicit SeriesKeeper(FrmMain& main);
  ~SeriesKeeper() override;

  // "前のトリック(&L)" and "記録の再生(&P)..." in the game menu, before the separator `before`.
  void AddMenuItems(QMenu* game, QAction* before);
  void Attach(Table& t);

  // A series is started from the player selection.
  void SeriesStarting();
  // The series is over (Start is usable again); called before its record is closed.
  void SeriesOver();
  void ViewChanged(Ctl c, Prop what);

  // A poke of a name button: false when the game must not see it (a replay runs).
  bool Poke(int seat);
  // Menu commands the keeper takes care of itself; false for the window to run as ever.
  bool Command(Ctl c);
  // The human's own clicks on the table are taken (not during a replay).
  bool AcceptsHuman() const { return !replay_; }
  // Message boxes are answered OK without being shown while a record is played through at once.
  bool AnswersBoxes() const;
  // The bid dialog's answer while a record is played; nullopt when the dialog is to open.
  std::optional<BidDialogResult> BidAnswer(BidDialogMode mode);
  // The picture a control shows: during a replay the widow lies face up.
  Picture Shown(Ctl c, int i, const Picture& p) const;
  // The window closes: a replay gives the settings back, the last trick goes.
  void Closing();

  bool Replaying() const { return replay_ != nullptr; }
  // The newest record of the records folder; empty when there is none.
  QString NewestRecord() const;
  // Plays the record in the window (the menu's file dialog chooses it); returns when it is over.
  void Replay(const QString& path);

 private:
  void Note(const std::string& line);
  void UpdateActions();
  void ShowLastTrick();
  void ChooseReplay();
  bool OfferResume();
  bool Resume(const QString& path, const RecordedSeries& series);
  void Abandon(const QString& path, const char* reason);
  void Message(const QString& text);
  void GiveBack();

  FrmMain& main_;
  Table* table_ = nullptr;
  RelayHost* host_ = nullptr;
  RelayStore* store_ = nullptr;
  LastTrickWatch watch_;
  QAction* lastTrick_ = nullptr;
  QAction* replayAction_ = nullptr;
  QPointer<LastTrickView> trickView_;
  QPointer<ReplayHands> hands_;  // the characters' hands, face up, while a replay runs
  std::unique_ptr<SeriesReplay> replay_;
  bool rebuilding_ = false;
  QPointer<QEventLoop> replayWait_;
  std::optional<std::uint64_t> stopping_;  // the yield a stop from the menu came in
  // What a replay borrowed from the table and gives back.
  struct Borrowed {
    std::int16_t mode = 1, trump = 0;
    Card aide = NoCard;
    std::string aideText;
    bool out = false;  // lent and not yet given back
  } borrowed_;
};

}  // namespace dw
