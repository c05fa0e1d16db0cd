// The table window: its layout at each zoom and pixel ratio, the menus idle and running, the
// human's clicks on the hand, the series record, and closing the window at any moment.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <string>
#include <vector>

#include "core/legality.h"
#include "core/media.h"
#include "core/table.h"
#include "game/game.h"
#include "game/game_autoplay.h"
#include "game/human_play.h"
#include "media/pictures.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/frm_main.h"
#include "ui/qt_host.h"
#include "ui/table_widgets.h"

namespace {

using dw::Ctl;

QString ProgramDir() { return QCoreApplication::applicationDirPath(); }

struct EventLog : dw::EventObserver {
  std::vector<std::string> names;
  void OnEvent(std::string_view name, std::initializer_list<dw::EventField>) override { names.emplace_back(name); }
};

// A window over a table; the host is virtual unless a test needs real pauses.
template <typename HostT>
struct Window {
  Window() : pictures(ProgramDir()), window(pictures), table(window, host, store, media) {
    table.AppPath = ProgramDir().toStdString();
    window.Attach(&table);
  }
  void Seat() {
    dw::SeatPlayers(table, {0, 1, 2, 3, 4}, "テスト");
  }
  dw::Pictures pictures;
  dw::FrmMain window;
  HostT host;
  dw::MemoryStore store;
  dw::SilentMedia media;
  dw::Table table;
};

// Answers every modal dialog the game opens (message boxes, the bid dialog) so that a test runs on.
struct DialogAnswerer {
  explicit DialogAnswerer(bool accept = true) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [accept] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) accept ? box->accept() : box->reject();
        else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      }
    });
    timer.start();
  }
  QTimer timer;
};

QRect Expected(int left, int top, int width, int height, double zoom) {
  dw::Twips tw{zoom};
  return tw.Rect(left, top, width, height);
}

}  // namespace

class FrmMainTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsSitAtTheirPlacesAtEveryZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
  }
  void controlsSitAtTheirPlacesAtEveryZoom() {
    QFETCH(int, percent);
    Window<dw::VirtualHost> w;
    w.window.SetZoom(percent);
    const double z = percent / 100.0;
    w.Seat();
    w.window.StartSeries();
    auto* hand1 = w.window.Widget(Ctl::imgCard, 1);
    QCOMPARE(hand1->geometry(), Expected(3000, 4200, 960, 1350, z));
    QCOMPARE(w.window.Widget(Ctl::imgCard, 11)->geometry().topLeft(), Expected(5700, 4200, 1, 1, z).topLeft());
    QCOMPARE(w.window.Widget(Ctl::btnPlayerName, 3)->geometry(), Expected(6480, 240, 1116, 948, z));
    QCOMPARE(w.window.Widget(Ctl::imgThrownCard, 5)->geometry(), Expected(3960, 1320, 1080, 1500, z));
    QCOMPARE(w.window.Widget(Ctl::lblMsg)->geometry(), Expected(3600, 3360, 3015, 480, z));
    // The bottom strip is shown whole and the status text is centred in the visible width.
    const QWidget* surface = w.window.Widget(Ctl::frmMain);
    QVERIFY(surface->height() >= Expected(0, 0, 1, 6450, z).height());
    QCOMPARE(surface->width(), Expected(0, 0, 9240, 1, z).width());
    const QWidget* status = w.window.Widget(Ctl::lblStatus);
    QCOMPARE(status->geometry().center().x(), surface->rect().center().x());
    QVERIFY(w.window.Widget(Ctl::lblRule)->geometry().bottom() < surface->height());
    // Card pictures are drawn for the screen's pixel ratio at the zoomed size.
    const auto* card = static_cast<dw::PictureBox*>(hand1);
    QVERIFY(card->HasPicture());
    QCOMPARE(card->pixmap().devicePixelRatio(), w.window.devicePixelRatioF());
    QCOMPARE(card->pixmap().deviceIndependentSize().toSize(), QSize(64, 90) * z);
    // Fonts follow the zoom: lblMsg is 10.5 pt, 14 pixels at 100 %.
    QCOMPARE(w.window.Widget(Ctl::lblMsg)->font().pixelSize(), static_cast<int>(14 * z));
    // The window takes the size of the zoomed table, and keeps it.
    w.window.show();
    QCOMPARE(w.window.size(), w.window.minimumSize());
    QCOMPARE(w.window.size(), w.window.maximumSize());
    QVERIFY(w.window.height() > surface->height());
    QCOMPARE(w.window.width(), surface->width());
        // The zoom is kept when the window closes.
    w.window.close();
    QCOMPARE(w.store.GetSetting("Option", "Zoom", ""), std::to_string(percent));
  }

  void menusFollowIdleAndRunning() {
    Window<dw::VirtualHost> w;
    const std::vector<Ctl> runningOnly{Ctl::mnuGameStop, Ctl::mnuGameGotcards, Ctl::mnuGameUsedcards,
                                       Ctl::mnuGameScore, Ctl::mnuOptionRule};
    auto expectIdle = [&](bool idle) {
      QCOMPARE(w.window.Action(Ctl::mnuGameStart)->isEnabled(), idle);
      for (Ctl c : runningOnly) QCOMPARE(w.window.Action(c)->isEnabled(), !idle);
      for (Ctl c : {Ctl::mnuGameQuit, Ctl::mnuHelpHelp, Ctl::mnuHelpVersion, Ctl::mnuOptionSpeedFast})
        QVERIFY(w.window.Action(c)->isEnabled());
      QCOMPARE(w.window.Widget(Ctl::btnPlayerName, 1)->isVisibleTo(&w.window), !idle);
    };
    // A first start: slow speed, sound and music on, normal mode, the judge's label on.
    QVERIFY(w.window.Action(Ctl::mnuOptionSpeedSlow)->isChecked());
    QVERIFY(!w.window.Action(Ctl::mnuOptionSpeedFast)->isChecked());
    QVERIFY(w.window.Action(Ctl::mnuOptionModeNormal)->isChecked());
    QVERIFY(w.window.Action(Ctl::mnuOptionShowlbl)->isChecked());
    QCOMPARE(w.window.Action(Ctl::mnuGameGotcards)->shortcut(), QKeySequence("Ctrl+G"));
    expectIdle(true);
    w.Seat();
    w.window.StartSeries();
    expectIdle(false);
    // Choosing the checked item again keeps it checked: the game decides, not Qt's toggle.
    w.window.Action(Ctl::mnuOptionModeNormal)->trigger();
    QVERIFY(w.window.Action(Ctl::mnuOptionModeNormal)->isChecked());
    w.window.Action(Ctl::mnuOptionModeChat)->trigger();
    QCOMPARE(w.table.Mode, 2);
    QVERIFY(!w.window.Action(Ctl::mnuOptionModeNormal)->isChecked());
    dw::ClearWindow(w.table);
    expectIdle(true);
  }

  // Passes in every auction, then plays by clicks: a card that does not follow is refused while a
  // following one is played.
  void clicksOnTheHandPlayOrRefuse() {
    Window<dw::VirtualHost> w;
    DialogAnswerer answer;
    w.Seat();
    w.window.StartSeries();
    bool refused = false, playedAfterRefusal = false;
    for (int step = 0; step < 400 && !playedAfterRefusal && w.table.GameStopped == 0; ++step) {
      auto* pass = static_cast<QPushButton*>(w.window.Widget(Ctl::btnNotStand));
      if (pass->isVisibleTo(&w.window)) {
        QTest::mouseClick(pass, Qt::LeftButton);
        continue;
      }
      QVERIFY(w.table.AwaitingHumanCard != 0);
      if (w.table.TrickNo == 0) {  // the human's discard: nobody stood for the human here
        QFAIL("the human never stands in this test");
      }
      std::vector<int> follow, other;
      for (int k = 1; k <= 10; ++k) {
        if (w.table.Player[dw::HumanSeat].Hand[k] == 0 || !w.window.Widget(Ctl::imgCard, k)->isVisibleTo(&w.window)) continue;
        (dw::HumanRefusal(w.table, k) == dw::Refusal::None ? follow : other).push_back(k);
      }
      QVERIFY(!follow.empty());
      if (!other.empty() && w.table.LedSuit != 0 && !refused) {
        QWidget* wrong = w.window.Widget(Ctl::imgCard, other.front());
        QTest::mouseClick(wrong, Qt::LeftButton);
        QVERIFY(wrong->isVisibleTo(&w.window));
        QCOMPARE(w.window.Caption(Ctl::lblMsg), std::string(dw::SuitName(w.table.LedSuit)) + "を出してください。");
        QVERIFY(w.table.AwaitingHumanCard != 0);
        refused = true;
      }
      const int trick = w.table.TrickNo;
      QWidget* right = w.window.Widget(Ctl::imgCard, follow.front());
      // By keyboard: the card takes the focus and Space plays it.
      right->setFocus();
      QTest::keyClick(right, Qt::Key_Space);
      QVERIFY(!right->isVisibleTo(&w.window) || w.table.TrickNo != trick);
      if (refused) playedAfterRefusal = true;
    }
    QVERIFY(refused);
    QVERIFY(playedAfterRefusal);
  }

  // The message boxes' tab texts line up as columns: the result box, the won cards (a short name
  // has two tabs, a long one one) and the used cards (empty cells count).
  void tabTextsLineUpInColumns() {
    using Grid = QList<QStringList>;
    QCOMPARE(dw::TabGrid(QString::fromUtf8("宣言枚数\t\t10枚\rVordane軍\t9枚\r連合軍\t\t11枚\r\r貴方の負け"), false),
             (Grid{{"宣言枚数", "10枚"}, {"Vordane軍", "9枚"}, {"連合軍", "11枚"}, {}, {"貴方の負け"}}));
    QCOMPARE(dw::TabGrid(QString::fromUtf8("\rPelk\t\tハートA\tハートK\t\r\t\tスペード10\t\r"
                                           "ABCDEFGHIJ\tクラブQ\t\r"), false),
             (Grid{{}, {"Pelk", "ハートA", "ハートK"}, {"", "スペード10"}, {"ABCDEFGHIJ", "クラブQ"}, {}}));
    QCOMPARE(dw::TabGrid(QString::fromUtf8("スペード\tハート\tクラブ\tダイヤ\r\r     A\t\t\t     A\t"), true),
             (Grid{{"スペード", "ハート", "クラブ", "ダイヤ"}, {}, {"     A", "", "", "     A"}}));
  }

  void aSeriesIsRecordedWithItsSeed() {
    QTemporaryDir dir;
    Window<dw::VirtualHost> w;
    w.window.SetRecordFolder(dir.path());
    w.window.SetFirstSeed(42);
    w.Seat();
    w.window.StartSeries();
    dw::ClearWindow(w.table);
    const QStringList files = QDir(dir.path()).entryList({"series-*.jsonl"});
    QCOMPARE(files.size(), 1);
    std::ifstream in(QDir(dir.path()).filePath(files.front()).toStdString());
    std::string first, line;
    std::getline(in, first);
    QVERIFY(first.rfind(R"({"ev":"series","seed":42,"lineup":[1,2,3,4],"human":"テスト")", 0) == 0);
    int deals = 0;
    while (std::getline(in, line)) deals += line.rfind(R"({"ev":"deal")", 0) == 0;
    QCOMPARE(deals, 1);
  }

  // Closing during a pause ends every game step at once: nothing is played after the close.
  void closingDuringAPauseStopsTheGame() {
    Window<dw::QtHost> w;
    w.host.SetInterrupted([&] { return w.window.Closing(); });
    EventLog log;
    w.table.observers.push_back(&log);
    w.window.show();
    w.table.Mode = 2;
    std::size_t eventsAtClose = 0;
    QTimer::singleShot(150, [&] {
      eventsAtClose = log.names.size();
      w.window.close();
    });
    w.Seat();
    const double start = w.host.Clock();
    w.window.StartSeries();  // returns once the stop is noticed
    QVERIFY(w.window.Closing());
    QVERIFY(w.host.Clock() - start < 2.0);
    QCOMPARE(w.table.GameStopped, dw::True);
    QCOMPARE(log.names.size(), eventsAtClose);
    QCOMPARE(w.store.GetSetting("Option", "Mode", ""), "2");
  }

  // Closing while a message box waits: the box goes, and its answer is Cancel.
  void closingDuringAModalDialogEndsIt() {
    Window<dw::VirtualHost> w;
    w.window.show();
    w.Seat();
    w.window.StartSeries();
    bool boxWasOpen = false;
    QTimer::singleShot(50, [&] {
      boxWasOpen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
      w.window.close();
    });
    w.window.Action(Ctl::mnuGameStop)->trigger();  // "中止します。" waits for an answer
    QVERIFY(boxWasOpen);
    QVERIFY(w.window.Closing());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Cancel does not clear the table; the close has stopped the game.
    QCOMPARE(w.table.GameStopped, dw::True);
    QVERIFY(!w.window.Caption(Ctl::btnPlayerName, 1).empty());
  }
};

QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
