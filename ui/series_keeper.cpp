/*
 * Follows a series from beside the table window: it writes the human's inputs into the record, and
 * drives a SeriesReplay either at once, to resume a broken-off series, or at a watchable pace.
 * While replay_ is set, nothing is noted and the human's clicks are not taken. Start being enabled
 * is the sign that no series runs, and most decisions here hang on it. A watched replay works on
 * the live table, so it seals the store and borrows settings first, and GiveBack undoes both,
 * whether the replay ends or the window closes.
 */
#include "ui/series_keeper.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "bidding/auction.h"
#include "core/game_steps.h"
#include "core/options.h"
#include "core/rules.h"
#include "core/table.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "game/relay.h"
#include "game/series_replay.h"
#include "records/records.h"
#include "talk/roster.h"
#include "ui/frm_main.h"
#include "ui/replay_hands.h"

namespace dw {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// 64 MiB, that is 67,108,864 bytes; a larger file is refused before any of it is read.
constexpr qint64 LargestRecord = 64 << 20;

// A file that cannot be opened and one that is too large both give nullopt; an empty file gives an
// empty string, which is left to the record's reader to judge.
std::optional<std::string> ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > LargestRecord) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The human's face as the selection dialog keeps it for the name.
Picture StoredFace(Store& store, const std::string& name) {
  const int face = ReadFace(store, name);
  if (face == FaceFromFile) {
    const std::string file = ReadFaceFile(store, name);
    if (!file.empty() && QFileInfo(Q(file)).isFile()) return {Picture::Kind::FaceFile, 0, file};
  }
  // Stored faces count from 0 and pictures from 1, so face 0 becomes picture 1 and face 8 picture
  // 9. A number outside 0 to 8 takes the default face.
  return {Picture::Kind::HumanFace, (face >= 0 && face <= 8 ? face : DefaultFace) + 1, {}};
}

}  // namespace

SeriesKeeper::SeriesKeeper(FrmMain& main) : main_(main) {
  watch_.onChange = [this] { UpdateActions(); };
}

// The table goes before its window (it is made after it), so nothing here reaches it any more.
SeriesKeeper::~SeriesKeeper() = default;

// Each item goes in just before the given action, so the order of the calls is the order in the
// menu: last trick, separator, replay. Both start disabled until UpdateActions finds a table that
// allows them.
void SeriesKeeper::AddMenuItems(QMenu* game, QAction* before) {
  lastTrick_ = new QAction(QStringLiteral("前のトリック(&L)"), game);
  lastTrick_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  lastTrick_->setEnabled(false);
  game->insertAction(before, lastTrick_);
  connect(lastTrick_, &QAction::triggered, this, [this] { ShowLastTrick(); });
  replayAction_ = new QAction(QStringLiteral("記録の再生(&P)..."), game);
  replayAction_->setEnabled(false);
  game->insertSeparator(before);
  game->insertAction(before, replayAction_);
  connect(replayAction_, &QAction::triggered, this, [this] { ChooseReplay(); });
}

void SeriesKeeper::Attach(Table& t) {
  // The watch leaves the earlier table's observers first; otherwise that table would go on
  // reporting to it, and attaching the same table twice would report each event twice.
  if (table_) std::erase(table_->observers, static_cast<EventObserver*>(&watch_));
  table_ = &t;
  // Over a host or store that is not a relay the cast gives null, and the null pointers are what
  // switch resume and replay off.
  host_ = dynamic_cast<RelayHost*>(&t.host);
  store_ = dynamic_cast<RelayStore*>(&t.store);
  // Placed at the front, so the watch hears of an event before the observers already there.
  t.observers.insert(t.observers.begin(), &watch_);
  UpdateActions();
}

void SeriesKeeper::UpdateActions() {
  if (!table_) return;
  // The two items exclude each other: a replay can be chosen only when no series runs, the last
  // trick can be shown only when one does.
  const bool idle = main_.State(Ctl::mnuGameStart).enabled && !main_.Closing();
  if (replayAction_) replayAction_->setEnabled(idle && host_ && store_ && !replay_);
  if (lastTrick_) lastTrick_->setEnabled(!idle && watch_.Available() && !trickView_);
}

void SeriesKeeper::ViewChanged(Ctl c, Prop what) {
  // A card leaves a hand as it reaches the table; a deal fills the hands as the human's is shown.
  if (hands_ && what == Prop::Picture && (c == Ctl::imgThrownCard || c == Ctl::imgCard)) hands_->Refresh();
  if (c != Ctl::mnuGameStart || what != Prop::Enabled) return;
  // Start has become usable, so the series is over: its last trick is dropped and a replay waiting
  // at the final score is let go.
  if (main_.State(Ctl::mnuGameStart).enabled) {
    watch_.Forget();
    if (replayWait_) replayWait_->quit();
  }
  UpdateActions();
}

void SeriesKeeper::SeriesStarting() {
  if (host_) host_->ResetYields();
}

void SeriesKeeper::Note(const std::string& line) {
  // A replay plays inputs that are already in a record; noting them again would double them.
  if (!replay_) main_.NoteInRecord(line);
}

void SeriesKeeper::SeriesOver() {
  // The stop is written here and not when the menu item is chosen, because only now is it known
  // that the series really ended. If the command returns without ending it, Command clears the
  // yield and nothing is noted.
  if (stopping_) Note(R"({"ev":"input","act":"stop","yield":)" + std::to_string(*stopping_) + "}");
  stopping_.reset();
}

bool SeriesKeeper::Poke(int seat) {
  // Refused during a replay, since a poke that is not in the record could lead the game away from
  // it.
  if (replay_ || rebuilding_) return false;
  if (host_ && table_ && table_->GameStopped == 0)
    Note(R"({"ev":"input","act":"poke","seat":)" + std::to_string(seat) + R"(,"yield":)" +
         std::to_string(host_->Current()) + "}");
  return true;
}

bool SeriesKeeper::Command(Ctl c) {
  if (!table_) return false;
  Table& t = *table_;
  // Runs a game command chosen by the human in the menu. For its duration the window tags its
  // boxes as the menu's and a running replay is told to ignore what happens, so that the human's
  // own boxes are kept apart from the recorded play. The result is true, so the window does not
  // run the command a second time.
  const auto asMenu = [&](auto&& command) {
    main_.TagMenuBoxes(true);
    if (replay_) replay_->SetIgnoring(true);
    command();
    main_.TagMenuBoxes(false);
    if (replay_) replay_->SetIgnoring(false);
    return true;
  };
  switch (c) {
    case Ctl::mnuGameStart:
      if (!main_.State(Ctl::mnuGameStart).enabled) return false;
      return OfferResume();
    case Ctl::mnuOptionModeNormal:
    case Ctl::mnuOptionModeChat: {
      // A replay plays in the mode of its record.
      if (replay_) return true;
      const int mode = c == Ctl::mnuOptionModeChat ? 2 : 1;
      if (host_ && t.GameStopped == 0 && mode != t.Mode)
        Note(R"({"ev":"input","act":"mode","mode":)" + std::to_string(mode) + R"(,"yield":)" +
             std::to_string(host_->Current()) + "}");
      // Only noted here; false leaves the change of mode itself to the window.
      return false;
    }
    case Ctl::mnuGameStop:
      // The yield is taken before the command runs, as the series may end, and SeriesOver be
      // called, inside it.
      if (host_ && !replay_) stopping_ = host_->Current();
      asMenu([&] { mnuGameStop_Click(t); });
      stopping_.reset();
      return true;
    case Ctl::mnuGameGotcards: return asMenu([&] { mnuGameGotcards_Click(t); });
    case Ctl::mnuGameUsedcards: return asMenu([&] { mnuGameUsedcards_Click(t); });
    default: return false;
  }
}

bool SeriesKeeper::AnswersBoxes() const { return rebuilding_; }

std::optional<BidDialogResult> SeriesKeeper::BidAnswer(BidDialogMode mode) {
  if (!replay_) return std::nullopt;
  return replay_->Answer(mode);
}

Picture SeriesKeeper::Shown(Ctl c, int i, const Picture& p) const {
  // Only a thrown-card picture lying face down is replaced; a place that belongs to no widow card
  // keeps its back.
  if (!replay_ || !table_ || c != Ctl::imgThrownCard || p.kind != Picture::Kind::Back) return p;
  for (int w = 1; w <= WidowSize(*table_); ++w)
    if (WidowPlace(w) == i && table_->Widow[w] != NoCard) return Picture::OfCard(table_->Widow[w]);
  return p;
}

// The replay in progress notices the close as its pauses end; the settings it borrowed go back now,
// before the window saves the options.
void SeriesKeeper::Closing() {
  if (trickView_) trickView_->Cancel();
  if (replayWait_) replayWait_->quit();
  GiveBack();
}

void SeriesKeeper::ShowLastTrick() {
  if (!table_ || main_.Closing() || trickView_ || !watch_.Available()) return;
  LastTrickView view(main_, main_.centralWidget(), watch_.Last());
  // The view lives on the stack while Run shows it. The pointer keeps a second one from opening
  // and lets Closing cancel this one.
  trickView_ = &view;
  UpdateActions();
  view.Run();
  trickView_ = nullptr;
  UpdateActions();
}

void SeriesKeeper::Message(const QString& text) {
  if (main_.Closing()) return;
  QMessageBox box(&main_);
  box.setWindowTitle(QStringLiteral("Dwelkin"));
  box.setFont(main_.twips().Font(9));
  box.setIcon(QMessageBox::Information);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

QString SeriesKeeper::NewestRecord() const {
  const QString folder = main_.recordFolder_;
  if (folder.isEmpty()) return {};
  const QStringList files = QDir(folder).entryList({QStringLiteral("series-*.jsonl")}, QDir::Files, QDir::Name);
  // The last name in sorted order counts as the newest, whatever the file times say.
  return files.isEmpty() ? QString() : QDir(folder).filePath(files.back());
}

// A line at the end of the record; a last line cut short is ended first, so that it stays apart.
void SeriesKeeper::Abandon(const QString& path, const char* reason) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  QByteArray line = QByteArray(R"({"ev":"abandoned","reason":")") + reason + "\"}\n";
  // A record cut off as {"ev":"de gets a line break first, so the new line can still be read by
  // itself. Reading the last byte is why the file is opened for both reading and writing.
  if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n") line.prepend('\n');
  file.seek(file.size());
  file.write(line);
}

bool SeriesKeeper::OfferResume() {
  // False lets the window start a new series as usual; true means that the start has been dealt
  // with, because the series was resumed or the window is closing.
  if (!host_ || !store_ || !table_ || main_.Closing()) return false;
  const QString path = NewestRecord();
  if (path.isEmpty()) return false;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return false;
  const RecordReading reading = ReadRecord(*text);
  if (reading.state != RecordState::Unfinished) return false;
  if (!reading.series) {
    Message(QStringLiteral("途中で終わったシリーズの記録が読めないため、続きから始めることはできません。\n"
                           "記録はそのまま残してあります。\n\n%1")
                .arg(QDir::toNativeSeparators(path)));
    Abandon(path, "unreadable");
    return false;
  }
  const RecordedSeries& r = *reading.series;
  Table& t = *table_;
  QString who;
  for (int s = 1; s <= 4; ++s) who += Q(FullName(t, static_cast<i16>(r.lineup[static_cast<std::size_t>(s)]))) + QStringLiteral("　");
  QString points;
  for (int s = 1; s <= 5; ++s) {
    const std::string name = s == HumanSeat ? r.human : FullName(t, static_cast<i16>(r.lineup[static_cast<std::size_t>(s)]));
    points += QStringLiteral("\n%1\t%2点").arg(Q(name)).arg(r.points[static_cast<std::size_t>(s)]);
  }
  QMessageBox box(&main_);
  box.setWindowTitle(QStringLiteral("シリーズの続き"));
  box.setFont(main_.twips().Font(9));
  box.setIcon(QMessageBox::Question);
  box.setText(QStringLiteral("前回のシリーズが途中で終わっています。続きから始めますか？"));
  box.setInformativeText(QStringLiteral("対戦相手：%1\nプレイヤー：%2\n%3回戦の途中から%4")
                             .arg(who.trimmed(), Q(r.human))
                             .arg(std::min(r.gamesScored + 1, 5))
                             .arg(points));
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  const int answer = box.exec();
  // The box ran its own event loop, so the window may have been closed meanwhile; the record then
  // stays unmarked.
  if (main_.Closing()) return true;
  if (answer != QMessageBox::Yes) {
    Abandon(path, "declined");
    return false;
  }
  if (Resume(path, r)) return true;
  Message(QStringLiteral("記録どおりに再現できないため、続きから始めることはできません。\n"
                         "（記録が壊れているか、別の版のDwelkinで記録されたものです。）\n"
                         "記録はそのまま残してあります。\n\n%1")
              .arg(QDir::toNativeSeparators(path)));
  Abandon(path, "unreplayable");
  return false;
}

// The series is played through from its seed and the human's decisions at no time, without a sound,
// and the table is handed back at the human's next decision; the record goes on in the same file.
bool SeriesKeeper::Resume(const QString& path, const RecordedSeries& series) {
  Table& t = *table_;
  // Comes before any change to the table, so a record that cannot be continued needs nothing
  // undone.
  if (!main_.ContinueRecord(path)) return false;
  main_.NoteInRecord(R"({"ev":"resumed"})");
  const i16 sound = t.Sound, bgm = t.BGM;
  t.Sound = t.BGM = False;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // From here until it is cleared, message boxes are answered without being shown and pokes are
  // refused.
  rebuilding_ = true;
  host_->SetInstant(true);
  auto replay = std::make_unique<SeriesReplay>(t, *host_, series);
  replay->SetHumanFace(StoredFace(t.store, series.human));
  replay->SetSink(main_.RecordObserver());
  replay_ = std::move(replay);
  replay_->Start();
  while (replay_->Step()) {
  }
  // Reaching the end of the record is not enough: the series must also still be running, or there
  // is no decision to hand back.
  const bool resumed = replay_->Complete() && t.GameStopped == 0;
  // Dropped before the table is handed over, because the human's clicks are refused and inputs go
  // unnoted as long as a replay exists.
  replay_.reset();
  host_->SetInstant(false);
  rebuilding_ = false;
  t.Sound = sound;
  t.BGM = bgm;
  QApplication::restoreOverrideCursor();
  if (!resumed) {
    // Skipped when the game has already stopped and Start is usable again, as the window is then
    // cleared.
    if (t.GameStopped == 0 || !main_.State(Ctl::mnuGameStart).enabled) ClearWindow(t);
    return false;
  }
  main_.ListenRecord();
  main_.SyncMenuChecks();
  // Music was switched off during the rebuilding, so a series resumed within tricks 1 to 10 has to
  // start it now, after the setting is restored.
  if (t.TrickNo >= 1 && t.TrickNo <= 10) StartMusic(t, "BGM.MID");
  UpdateActions();
  return true;
}

void SeriesKeeper::ChooseReplay() {
  if (!table_ || main_.Closing() || !main_.State(Ctl::mnuGameStart).enabled || replay_) return;
  const QString path = QFileDialog::getOpenFileName(&main_, QStringLiteral("記録の再生"), main_.recordFolder_,
                                                    QStringLiteral("シリーズの記録 (*.jsonl)"));
  if (path.isEmpty() || main_.Closing()) return;
  Replay(path);
}

void SeriesKeeper::Replay(const QString& path) {
  if (!table_ || !host_ || !store_ || main_.Closing() || !main_.State(Ctl::mnuGameStart).enabled || replay_) return;
  Table& t = *table_;
  const std::optional<std::string> text = ReadFile(path);
  const RecordReading reading = text ? ReadRecord(*text) : RecordReading{};
  if (!reading.series) {
    Message(QStringLiteral("この記録は読めないため、再生できません。\n\n%1").arg(QDir::toNativeSeparators(path)));
    return;
  }
  // Saved before the replay touches the table; the last value marks the loan as open, which
  // GiveBack checks.
  borrowed_ = {t.Mode, t.Trump, t.AideCard, t.AideCardText, true};
  // Whatever the replayed series writes (its records, its rules) is forgotten when it ends.
  store_->Seal();
  replay_ = std::make_unique<SeriesReplay>(t, *host_, *reading.series);
  replay_->SetHumanFace(StoredFace(t.store, reading.series->human));
  UpdateActions();
  hands_ = new ReplayHands(main_, t);
  hands_->show();
  replay_->Start();
  bool diverged = false, ranOut = false;
  while (!main_.Closing() && t.GameStopped == 0) {
    host_->Breathe(3 * t.WaitUnit);  // the human takes a moment
    // Checked again because the series may have been stopped or the window closed during the
    // pause.
    if (main_.Closing() || t.GameStopped != 0) break;
    if (!replay_->Step()) {
      // No further step while the game still runs means that the play left the record or the
      // record ended early; either way the table is cleared. If the game has stopped by itself, no
      // message follows.
      if (t.GameStopped == 0) {
        diverged = replay_->Diverged();
        ranOut = !diverged;
        ClearWindow(t);
      }
      break;
    }
  }
  if (diverged) Message(QStringLiteral("記録と違う進み方になったため、再生を終えます。"));
  else if (ranOut) Message(QStringLiteral("記録はここまでです。"));
  // A series played to its end waits for the final score table's OK.
  if (!main_.Closing() && !main_.State(Ctl::mnuGameStart).enabled) {
    QEventLoop wait;
    // ViewChanged ends this wait when Start becomes usable, and Closing ends it when the window
    // goes.
    replayWait_ = &wait;
    wait.exec();
  }
  // The replay goes first, so that GiveBack's update of the menu can offer the next one.
  replay_.reset();
  GiveBack();
}

void SeriesKeeper::GiveBack() {
  if (!borrowed_.out || !table_) return;
  // Cleared at once, so when Closing has already given everything back, the call at the end of
  // Replay does nothing.
  borrowed_.out = false;
  if (hands_) hands_->close();
  Table& t = *table_;
  // Unsealed before the rules are loaded, so that they come from the player's own settings and not
  // from what the replay wrote.
  store_->Unseal();
  LoadRules(t);
  t.Mode = borrowed_.mode;
  t.Trump = borrowed_.trump;
  t.AideCard = borrowed_.aide;
  t.AideCardText = borrowed_.aideText;
  t.view.SetChecked(Ctl::mnuOptionModeNormal, 0, t.Mode == 1);
  t.view.SetChecked(Ctl::mnuOptionModeChat, 0, t.Mode == 2);
  main_.SyncMenuChecks();
  main_.ReplayFinished();
  UpdateActions();
}

}  // namespace dw
