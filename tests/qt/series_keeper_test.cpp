// Beyond the game itself: a series quit at any moment and resumed in a new window ends with the
// same record as the series played through; a record replayed ends with its totals and touches no
// record or setting; a record that cannot be resumed is refused and kept; the last trick is shown
// until a key and the game waits meanwhile; every installed card deck draws its cards.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/media.h"
#include "core/table.h"
#include "game/game.h"
#include "game/game_autoplay.h"
#include "game/game_transcript.h"
#include "game/relay.h"
#include "media/card_decks.h"
#include "media/pictures.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/deck_choice.h"
#include "ui/frm_main.h"
#include "ui/last_trick.h"
#include "ui/series_keeper.h"
#include "ui/table_widgets.h"

namespace {

using dw::Ctl;

QString ProgramDir() { return QCoreApplication::applicationDirPath(); }

// A window over a table as the program makes it: the relays over the virtual host and a store.
struct RelayWindow {
  explicit RelayWindow(const QString& records, const dw::MemoryStore* from = nullptr)
      : pictures(ProgramDir()), window(pictures), relayHost(host), relayStore(store),
        table(window, relayHost, relayStore, media) {
    if (from) store.sections = from->sections;
    table.AppPath = ProgramDir().toStdString();
    window.SetRecordFolder(records);
    window.Attach(&table);
  }
  // The series record is closed while the table is still there.
  ~RelayWindow() { window.close(); }
  dw::Pictures pictures;
  dw::FrmMain window;
  dw::VirtualHost host;
  dw::MemoryStore store;
  dw::SilentMedia media;
  dw::RelayHost relayHost;
  dw::RelayStore relayStore;
  dw::Table table;
};

// Answers the modal dialogs: message boxes with Yes (or No) or OK, any other dialog cancelled.
struct Answerer {
  explicit Answerer(bool yes = true) {
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [this, yes] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        boxes.push_back(box->text());
        QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
        if (!b) b = box->button(QMessageBox::Ok);
        if (b) b->click();
        else box->reject();
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      }
      // The final score table's OK, once it can be pressed.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmScore" && top->isVisible())
          if (auto* ok = top->findChild<QPushButton*>("btnOK"); ok && ok->isEnabled()) ok->click();
    });
    timer.start();
  }
  QTimer timer;
  QStringList boxes;
};

std::vector<std::string> Lines(const QString& path) {
  std::ifstream in(path.toStdString());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

QString OnlyRecord(const QString& dir) {
  const QStringList files = QDir(dir).entryList({"series-*.jsonl"}, QDir::Files, QDir::Name);
  return files.size() == 1 ? QDir(dir).filePath(files.front()) : QString();
}

// The human's decisions from the built-in player until the series ends or the window closes.
void PlayOn(RelayWindow& w, dw::BuiltInPlayer& player, const std::function<void()>& beforeEach = {}) {
  for (int n = 0; w.table.GameStopped == 0 && !w.window.Closing() && n < 20000; ++n) {
    if (beforeEach) beforeEach();
    if (!player.Act(w.table)) break;
  }
}

// Pokes and a change of the message mode while the game goes on, as a player would: at chosen
// yields, so that a resumed series meets them at the same moments.
void Meddle(RelayWindow& w, const bool* paused = nullptr) {
  w.relayHost.SetOnYield([&w, paused](std::uint64_t yield) {
    if (w.window.Closing() || (paused && *paused)) return;
    if (yield % 41 == 7)
      static_cast<QToolButton*>(w.window.Widget(Ctl::btnPlayerName, 1 + static_cast<int>(yield / 41) % 4))->click();
    if (yield == 300) w.window.Action(Ctl::mnuOptionModeChat)->trigger();
    if (yield == 2500) w.window.Action(Ctl::mnuOptionModeNormal)->trigger();
  });
}

}  // namespace

class SeriesKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void aSeriesQuitAndResumedEndsAsPlayedThrough_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<double>("quitAt");  // the part of the series played before the quit
    QTest::newRow("seed 3, in the first deal") << 3 << 0.002;
    QTest::newRow("seed 3, in the first game") << 3 << 0.13;
    QTest::newRow("seed 8, in the second game") << 8 << 0.31;
    QTest::newRow("seed 8, late") << 8 << 0.77;
    QTest::newRow("seed 15, in the middle") << 15 << 0.5;
    QTest::newRow("seed 21, at the end") << 21 << 0.97;
  }
  void aSeriesQuitAndResumedEndsAsPlayedThrough() {
    QFETCH(int, seed);
    QFETCH(double, quitAt);
    Answerer answerer;
    // Played through; between the moment of the quit and the human's next decision nobody meddles,
    // as the program was not running then.
    QTemporaryDir throughDir;
    std::vector<std::string> through;
    double quitTime = 0;
    {
      RelayWindow probe(QString{});
      dw::BuiltInPlayer player(static_cast<std::uint64_t>(seed));
      dw::SeatPlayers(probe.table, {0, 1, 2, 3, 4}, "テスト");
      probe.window.SetFirstSeed(static_cast<std::uint64_t>(seed));
      Meddle(probe);
      probe.window.StartSeries();
      PlayOn(probe, player);
      quitTime = probe.host.now() * quitAt;
    }
    {
      RelayWindow w(throughDir.path());
      w.window.SetFirstSeed(static_cast<std::uint64_t>(seed));
      bool away = false, quitPassed = false;
      w.host.At(quitTime, [&] { away = quitPassed = true; });
      Meddle(w, &away);
      dw::BuiltInPlayer player(static_cast<std::uint64_t>(seed));
      dw::SeatPlayers(w.table, {0, 1, 2, 3, 4}, "テスト");
      w.window.StartSeries();
      PlayOn(w, player, [&] { away = false; });
      w.window.close();
      through = Lines(OnlyRecord(throughDir.path()));
      QVERIFY(quitPassed);
    }
    QVERIFY(through.size() > 100);
    QVERIFY(std::any_of(through.begin(), through.end(),
                        [](const std::string& l) { return l.rfind("{\"ev\":\"series_end\"", 0) == 0; }));
    // Quit at a moment, and resumed in a new window over the same settings and records.
    QTemporaryDir dir;
    dw::MemoryStore kept;
    dw::BuiltInPlayer player(static_cast<std::uint64_t>(seed));
    {
      RelayWindow w(dir.path());
      w.window.SetFirstSeed(static_cast<std::uint64_t>(seed));
      Meddle(w);
      w.host.At(quitTime, [&w] { w.window.close(); });
      dw::SeatPlayers(w.table, {0, 1, 2, 3, 4}, "テスト");
      w.window.StartSeries();
      PlayOn(w, player);
      QVERIFY(w.window.Closing());
      kept.sections = w.store.sections;
    }
    RelayWindow w(dir.path(), &kept);
    w.window.Action(Ctl::mnuGameStart)->trigger();
    QCOMPARE(w.table.GameStopped, dw::False);
    QVERIFY(answerer.boxes.contains(QStringLiteral("前回のシリーズが途中で終わっています。続きから始めますか？")));
    Meddle(w);
    PlayOn(w, player);
    // The one record holds the whole series, as played through, and the point it was resumed.
    std::vector<std::string> resumed = Lines(OnlyRecord(dir.path()));
    QCOMPARE(std::erase(resumed, std::string("{\"ev\":\"resumed\"}")), std::size_t{1});
    QCOMPARE(resumed.size(), through.size());
    for (std::size_t i = 0; i < through.size(); ++i) QCOMPARE(resumed[i], through[i]);
    // The series counts once.
    QCOMPARE(w.store.GetSetting("テスト", "Kaisu", "0"), "1");
    // Nothing is offered any more.
    answerer.boxes.clear();
    w.window.Action(Ctl::mnuGameStart)->trigger();
    QVERIFY(!answerer.boxes.contains(QStringLiteral("前回のシリーズが途中で終わっています。続きから始めますか？")));
    w.window.close();
  }

  void aReplayEndsWithTheRecordedTotalsAndTouchesNothing() {
    Answerer answerer;
    QTemporaryDir dir;
    dw::MemoryStore kept;
    QString path;
    {
      RelayWindow w(dir.path());
      w.window.SetFirstSeed(5);
      w.table.Mode = 2;
      Meddle(w);
      dw::BuiltInPlayer player(5);
      dw::SeatPlayers(w.table, {0, 6, 7, 8, 9}, "テスト");
      w.window.StartSeries();
      PlayOn(w, player);
      path = OnlyRecord(dir.path());
      w.window.close();
      kept.sections = w.store.sections;
    }
    const std::vector<std::string> recorded = Lines(path);
    std::string totals;
    for (const std::string& l : recorded)
      if (l.rfind("{\"ev\":\"series_end\"", 0) == 0) totals = l;
    QVERIFY(!totals.empty());
    kept.sections["Rules"]["Min"] = "12";  // the settings of the player who watches
    kept.sections["Option"]["Mode"] = "1";
    RelayWindow w(dir.path(), &kept);
    const auto before = w.store.sections;
    // At the first bid the widow lies on the table, face up in a replay; the human's own clicks do
    // nothing to it.
    struct Log : dw::EventObserver {
      std::vector<std::string> lines;
      std::function<void(std::string_view)> onEvent;
      void OnEvent(std::string_view name, std::initializer_list<dw::EventField> fields) override {
        lines.push_back(dw::JsonLine(name, fields));
        if (onEvent) onEvent(name);
      }
    } log;
    w.table.observers.push_back(&log);
    bool widowFaceUp = false, handsShown = false;
    log.onEvent = [&](std::string_view name) {
      if (name != "bid" || widowFaceUp) return;
      QCOMPARE(w.window.State(Ctl::imgThrownCard, 1).picture.kind, dw::Picture::Kind::Back);
      auto* box = static_cast<dw::PictureBox*>(w.window.Widget(Ctl::imgThrownCard, 1));
      const QPixmap face = w.pictures.Pixmap(dw::Picture::OfCard(w.table.Widow[1]), box->pixmap().deviceIndependentSize().toSize(),
                                             box->pixmap().devicePixelRatio());
      widowFaceUp = box->pixmap().toImage() == face.toImage();
      // The characters' hands are shown face up beside the table.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->accessibleName() == QStringLiteral("コンピュータの手札"))
          handsShown = top->accessibleDescription().startsWith(QString::fromStdString(w.table.Player[1].Name) + "：");
      static_cast<QPushButton*>(w.window.Widget(Ctl::btnNotStand))->click();
      static_cast<QToolButton*>(w.window.Widget(Ctl::btnPlayerName, 2))->click();
    };
    w.window.Keeper().Replay(path);
    QVERIFY(std::find(log.lines.begin(), log.lines.end(), totals) != log.lines.end());
    QCOMPARE(w.window.State(Ctl::mnuGameStart).enabled, true);
    QVERIFY(!w.window.Keeper().Replaying());
    // No record, count, average or setting was touched, and no record was written.
    QCOMPARE(w.store.sections, before);
    QCOMPARE(w.table.Mode, dw::i16{1});
    QCOMPARE(w.table.Min, dw::i16{12});
    QCOMPARE(QDir(dir.path()).entryList({"series-*.jsonl"}).size(), 1);
    QCOMPARE(Lines(path), recorded);
    QVERIFY(widowFaceUp);
    QVERIFY(handsShown);
    for (QWidget* top : QApplication::topLevelWidgets())
      QVERIFY(!top->isVisible() || top->accessibleName() != QStringLiteral("コンピュータの手札"));
  }

  void aRecordThatCannotBeResumedIsRefusedAndKept_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged") << true << true << "unreadable";
    QTest::newRow("another version") << false << true << "unreplayable";
    QTest::newRow("declined") << false << false << "declined";
  }
  void aRecordThatCannotBeResumedIsRefusedAndKept() {
    QFETCH(bool, damaged);
    QFETCH(bool, yes);
    QFETCH(QString, reason);
    Answerer answerer(yes);
    QTemporaryDir dir;
    QString path;
    {
      RelayWindow w(dir.path());
      w.window.SetFirstSeed(9);
      w.host.At(150, [&w] { w.window.close(); });
      dw::BuiltInPlayer player(9);
      dw::SeatPlayers(w.table, {0, 1, 2, 3, 4}, "テスト");
      w.window.StartSeries();
      PlayOn(w, player);
      path = OnlyRecord(dir.path());
    }
    std::vector<std::string> lines = Lines(path);
    if (damaged) lines[3] = "{\"ev\":\"deal\",";
    else {
      // Another deal than the engine makes from this seed.
      const std::size_t at = lines[2].find("\"hands\":[[") + 10;
      lines[2][at] = lines[2][at] == '9' ? '8' : static_cast<char>(lines[2][at] + 1);
    }
    {
      std::ofstream out(path.toStdString());
      for (const std::string& l : lines) out << l << '\n';
    }
    RelayWindow w(dir.path());
    w.window.Action(Ctl::mnuGameStart)->trigger();  // refused, and the selection starts a new series
    std::vector<std::string> after = Lines(path);
    QCOMPARE(after.size(), lines.size() + (yes && !damaged ? 2 : 1));
    QVERIFY(std::equal(lines.begin(), lines.end(), after.begin()));
    QCOMPARE(after.back(), "{\"ev\":\"abandoned\",\"reason\":\"" + reason.toStdString() + "\"}");
    QCOMPARE(w.store.GetSetting("テスト", "Kaisu", "0"), "0");
    w.window.close();
  }

  void theLastTrickIsShownUntilAKey() {
    Answerer answerer;
    RelayWindow w(QString{});
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QAction* action = nullptr;
    for (QAction* a : w.window.findChildren<QAction*>())
      if (a->text() == QStringLiteral("前のトリック(&L)")) action = a;
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(!action->isEnabled());
    dw::BuiltInPlayer player(4);
    dw::SeatPlayers(w.table, {0, 1, 2, 3, 4}, "テスト");
    w.window.SetFirstSeed(4);
    w.window.StartSeries();
    bool shown = false, waited = true;
    int trickWhenShown = 0;
    // In a pause after the second trick: the view opens, the game waits until a key.
    w.host.At(0, [] {});
    for (int n = 0; w.table.GameStopped == 0 && w.table.TrickNo < 3 && n < 2000; ++n) player.Act(w.table);
    QVERIFY(action->isEnabled());
    QTimer::singleShot(30, [&] {
      auto* view = w.window.findChild<dw::LastTrickView*>();
      shown = view && view->isVisible() && view->accessibleName().startsWith(QStringLiteral("前のトリック"));
      if (view) view->grab().save(QDir::temp().filePath("dwelkin-last-trick.png"));
      trickWhenShown = w.table.TrickNo;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.window, Qt::Key_Space);
    });
    const int before = w.table.TrickNo;
    action->trigger();
    waited = w.table.TrickNo == before;
    QVERIFY(shown);
    QVERIFY(waited);
    QCOMPARE(trickWhenShown, before);
    QVERIFY(!w.window.findChild<dw::LastTrickView*>());
    // Closing while it shows ends it at once.
    QTimer::singleShot(30, [&] { w.window.close(); });
    action->trigger();
    QVERIFY(w.window.Closing());
  }

  void everyInstalledDeckDrawsItsCardsAndBack() {
    const std::vector<dw::CardDeckInfo> decks = dw::InstalledCardDecks();
    QVERIFY(!decks.empty());
    dw::Pictures own(ProgramDir());
    const QImage ownJoker = own.Pixmap(dw::Picture::OfCard(53), QSize(64, 90), 1).toImage();
    QVERIFY(!ownJoker.isNull());
    for (const dw::CardDeckInfo& d : decks) {
      auto deck = std::make_shared<dw::CardDeck>(d.svg);
      QVERIFY2(deck->IsValid(), qPrintable(d.name));
      dw::Pictures pictures(ProgramDir());
      pictures.SetDeck(deck);
      for (int code = 0; code <= 53; ++code) {
        const dw::Picture p = code == 0 ? dw::Picture::CardBack() : dw::Picture::OfCard(static_cast<dw::Card>(code));
        for (qreal dpr : {1.0, 2.0}) {
          const QPixmap pm = pictures.Pixmap(p, QSize(64, 90), dpr);
          QVERIFY2(!pm.isNull(), qPrintable(d.name + QStringLiteral(" card %1").arg(code)));
          QCOMPARE(pm.deviceIndependentSize().toSize(), QSize(64, 90));
          QCOMPARE(pm.size(), QSize(64, 90) * dpr);
          // Something is drawn in the middle of the card.
          const QImage img = pm.toImage();
          QVERIFY2(qAlpha(img.pixel(img.width() / 2, img.height() / 2)) > 0, qPrintable(d.name + QStringLiteral(" card %1").arg(code)));
        }
      }
      if (!deck->HasJoker()) QCOMPARE(pictures.Pixmap(dw::Picture::OfCard(53), QSize(64, 90), 1).toImage(), ownJoker);
    }
  }

  void theDeckChosenIsKeptAndAnUnreadableOneFallsBack() {
    const std::vector<dw::CardDeckInfo> decks = dw::InstalledCardDecks();
    QVERIFY(!decks.empty());
    RelayWindow w(QString{});
    QAction* item = nullptr;
    for (QAction* a : w.window.findChildren<QAction*>())
      if (a->isCheckable() && a->data().toString() == decks.front().id) item = a;
    QVERIFY(item);
    dw::SeatPlayers(w.table, {0, 1, 2, 3, 4}, "テスト");
    w.window.SetFirstSeed(2);
    w.window.StartSeries();
    const QImage ownCard = static_cast<dw::PictureBox*>(w.window.Widget(Ctl::imgCard, 1))->pixmap().toImage();
    item->trigger();
    QCOMPARE(w.store.GetSetting("Option", "CardDeck", ""), decks.front().id.toStdString());
    QVERIFY(item->isChecked());
    const QImage deckCard = static_cast<dw::PictureBox*>(w.window.Widget(Ctl::imgCard, 1))->pixmap().toImage();
    QVERIFY(deckCard != ownCard);
    QCOMPARE(deckCard.size(), ownCard.size());
    for (int zoom : {150, 200}) {
      w.window.SetZoom(zoom);
      QCOMPARE(static_cast<dw::PictureBox*>(w.window.Widget(Ctl::imgCard, 1))->pixmap().deviceIndependentSize().toSize(),
               QSize(64, 90) * (zoom / 100.0));
    }
    w.window.close();
    // A window over settings naming a deck that is not there shows its own cards.
    dw::MemoryStore kept;
    kept.sections["Option"]["CardDeck"] = "no-such-deck";
    RelayWindow other(QString{}, &kept);
    QCOMPARE(other.window.Decks().Chosen(), QString());
    QVERIFY(other.pictures.Deck() == nullptr);
  }
};

QTEST_MAIN(SeriesKeeperTest)
#include "series_keeper_test.moc"
