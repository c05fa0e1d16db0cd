// dwelkin-screenshots: plays one series at the real windows on a virtual clock and saves the
// pictures the README and the AppStream metainfo show:
//   table.png      the table during a trick in chat mode
//   selection.png  the player selection
//   bid.png        the bid dialog over the table
//   score.png      the score table at the end of the series
// The same seed always gives the same pictures (run it on the offscreen platform). Exit status 1
// when the series could not be played through, 3 when a window did not show.
//   dwelkin-screenshots [--seed N] <output folder>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <set>
#include <string>

#include "core/media.h"
#include "core/table.h"
#include "game/human_play.h"
#include "media/pictures.h"
#include "media/program_folder.h"
#include "records/records.h"
#include "talk/roster.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/frm_main.h"
#include "ui/frm_selection.h"
#include "ui/twips.h"

namespace {

using dw::Ctl;

// The table is taken at the human's first turn from the second trick on at which the four others
// have played.
constexpr int TableShotFromTrick = 2;

class Driver : public QObject {
 public:
  Driver(dw::FrmMain& window, dw::Table& table, QDir out) : window_(window), t_(table), out_(std::move(out)) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.setInterval(1);
  }

  // Opens the player selection as the menu does and plays the series from there.
  int Run() {
    timer_.start();
    QTimer::singleShot(0, this, [this] {
      selecting_ = true;
      window_.Selection().ShowModal();
      selecting_ = false;
    });
    QApplication::exec();
    bool missing = false;
    for (const char* name : {"table", "selection", "bid", "score"})
      if (!saved_.count(name)) {
        std::fprintf(stderr, "dwelkin-screenshots: no %s.png: the window did not show\n", name);
        missing = true;
      }
    return failed_ ? 1 : missing ? 3 : 0;
  }

 private:
  bool Visible(Ctl c) const { return window_.Widget(c)->isVisibleTo(&window_); }

  void Save(const char* name, const QPixmap& shot) {
    if (saved_.count(name)) return;
    const QString path = out_.filePath(QString::fromLatin1(name) + ".png");
    if (!shot.save(path, "PNG")) {
      std::fprintf(stderr, "dwelkin-screenshots: cannot write %s\n", qPrintable(path));
      failed_ = true;
    }
    saved_.insert(name);
  }

  // A dialog over the table, where it stands on the screen, with a thin frame of its own.
  QPixmap OverTable(QWidget* dialog) {
    QPixmap shot = window_.grab();
    QPainter p(&shot);
    const QPoint at = dialog->geometry().topLeft() - window_.geometry().topLeft();
    p.drawPixmap(at, dialog->grab());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(QRect(at - QPoint(1, 1), dialog->size() + QSize(1, 1)));
    return shot;
  }

  void Finish() {
    timer_.stop();
    done_ = true;
    window_.close();
    QApplication::quit();
  }

  // Runs again inside the modal loops the clicks open (message boxes, the bid dialog). Qt does not
  // fire a timer again while its own handler runs, so a click that may open one is made from a
  // timer of its own.
  void Step() {
    if (!done_ && !pending_) StepOnce();
  }
  template <class Action>
  void Later(Action action) {
    pending_ = true;
    QTimer::singleShot(0, this, [this, action] {
      pending_ = false;
      action();
    });
  }

  void StepOnce() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
        return;
      }
      auto* dialog = qobject_cast<QDialog*>(modal);
      if (!dialog) return;
      if (selecting_ && !started_) {
        Save("selection", dialog->grab());
        Start(dialog);
      } else if (bidOpened_ && !saved_.count("bid")) {
        Save("bid", OverTable(dialog));
        dialog->reject();
      } else {
        dialog->reject();
      }
      return;
    }
    if (!started_) {
      // The selection without a dialog of its own seated the players and started at once.
      if (t_.GameNo > 0) started_ = true;
      return;
    }
    if (t_.GameStopped != 0) {
      EndOfSeries();
      return;
    }
    if (Visible(Ctl::btnNotStand)) {
      // The first time the human may stand, the bid dialog is opened; it is cancelled, and the
      // human passes then and every time after.
      auto* stand = static_cast<QAbstractButton*>(window_.Widget(Ctl::btnStand));
      if (!bidOpened_ && Visible(Ctl::btnStand) && stand->isEnabled()) {
        bidOpened_ = true;
        Later([stand] { stand->click(); });
        return;
      }
      auto* pass = static_cast<QAbstractButton*>(window_.Widget(Ctl::btnNotStand));
      Later([pass] { pass->click(); });
      return;
    }
    if (t_.AwaitingHumanCard != 0) {
      if (t_.TrickNo == 0) {
        std::fprintf(stderr, "dwelkin-screenshots: the human was made the Vordane; try another seed\n");
        failed_ = true;
        Finish();
        return;
      }
      if (t_.TrickNo >= TableShotFromTrick && t_.CardsInTrick == 4 && !saved_.count("table")) Save("table", window_.grab());
      PlayACard();
    }
  }

  // The selection's start button, found by its name; the stub seats and starts by itself.
  void Start(QDialog* dialog) {
    started_ = true;
    if (auto* start = dialog->findChild<QAbstractButton*>(QStringLiteral("btnStart"))) {
      Later([start] { start->click(); });
      return;
    }
    std::fprintf(stderr, "dwelkin-screenshots: the player selection has no start button\n");
    failed_ = true;
    dialog->reject();
  }

  // The first card of the hand the rules allow, never a breach of the follow rule.
  void PlayACard() {
    for (int k = 1; k <= 13; ++k) {
      QWidget* card = window_.Widget(Ctl::imgCard, k);
      if (!card || !card->isVisibleTo(&window_) || t_.Player[dw::HumanSeat].Hand[k] == 0) continue;
      if (dw::HumanRefusal(t_, k) != dw::Refusal::None || dw::BreaksFollowSuit(t_, k)) continue;
      Later([card] {
        card->setFocus();
        QTest::keyClick(card, Qt::Key_Space);
      });
      return;
    }
    std::fprintf(stderr, "dwelkin-screenshots: no card to play\n");
    failed_ = true;
    Finish();
  }

  // The series is over: the score table is a window of its own beside the table.
  void EndOfSeries() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &window_ && w->isVisible() && qobject_cast<QDialog*>(w)) {
        // Let its presentation fill it.
        if (++scoreWaits_ < 200) return;
        Save("score", w->grab());
        break;
      }
    if (++endWaits_ > 400 || saved_.count("score")) Finish();
  }

  dw::FrmMain& window_;
  dw::Table& t_;
  QDir out_;
  QTimer timer_;
  std::set<std::string> saved_;
  bool pending_ = false, selecting_ = false, started_ = false, bidOpened_ = false, done_ = false, failed_ = false;
  int scoreWaits_ = 0, endWaits_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Dwelkin");
  QApplication::setFont(QFont(dw::TableFontFamily, 9));
  QTranslator qtJapanese;
  if (qtJapanese.load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtJapanese);

  std::uint64_t seed = 7;
  QString outDir;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--seed" && i + 1 < args.size()) {
      bool ok = false;
      seed = args[++i].toULongLong(&ok);
      if (!ok) {
        std::fprintf(stderr, "dwelkin-screenshots: --seed wants a whole number\n");
        return 2;
      }
    } else {
      outDir = args[i];
    }
  }
  if (outDir.isEmpty()) {
    std::fprintf(stderr, "usage: dwelkin-screenshots [--seed N] <output folder>\n");
    return 2;
  }
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "dwelkin-screenshots: cannot create %s\n", qPrintable(outDir));
    return 1;
  }

  const QString programDir = dw::FindProgramFolder(QApplication::applicationDirPath(), QString());
  dw::Pictures pictures(programDir);
  dw::VirtualHost host;
  dw::MemoryStore store;
  dw::SilentMedia media;
  dw::FrmMain window(pictures);
  dw::Table table(window, host, store, media);
  table.AppPath = programDir.toStdString();
  // A player who has played before: a registered name with a face of its own, and the last
  // line-up, which the selection shows chosen.
  const std::string you = "プレイヤー";
  dw::RegisterName(store, you);
  dw::WriteFace(store, you, 3);
  const int lineup[] = {7, 9, 10, 2};
  for (int s = 1; s <= 4; ++s) table.Player[s].Name = dw::FullName(table, lineup[s - 1]);
  table.Player[dw::HumanSeat].Name = you;
  dw::SaveLineup(table);

  window.SetFirstSeed(seed);
  window.Attach(&table);
  window.Action(Ctl::mnuOptionModeChat)->trigger();
  window.show();
  // Centred on the screen at start, as the program places it; the dialogs centre on the screen.
  if (const QScreen* screen = window.screen()) window.move(screen->availableGeometry().center() - window.rect().center());
  Driver driver(window, table, QDir(outDir));
  return driver.Run();
}
