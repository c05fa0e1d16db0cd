// The score table: rows, signed numbers, totals, the human's place, and the final presentation.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>

#include "core/table.h"
#include "game/game.h"
#include "media/pictures.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/frm_main.h"
#include "ui/frm_score.h"

namespace {

struct Fixture {
  // Attach needs the finished table, since it hands main that member's address. The fixture starts
  // with a series running; the test of the finished series sets GameStopped back to True.
  Fixture() : table(main, host, store, media) {
    main.SetRecordFolder({});
    main.Attach(&table);
    // Index 0 is a filler, so that a name's index is its seat, 1 to 5.
    const char* names[] = {"", "Pelk", "Tuzo", "Nimsa", "Vesk", "花子"};
    for (int s = 1; s <= 5; ++s) table.Player[s].Name = names[s];
    table.GameStopped = dw::False;
  }
  // Points of games 1.. for seats 1..5.
  void Points(std::initializer_list<std::array<int, 5>> games) {
    // g is raised before use, so the first array lands in Points[1], and game[s - 1] turns seats
    // 1..5 into array indexes 0..4.
    int g = 0;
    for (const auto& game : games) {
      ++g;
      for (int s = 1; s <= 5; ++s) table.Player[s].Points[g] = static_cast<dw::i16>(game[s - 1]);
    }
  }
  dw::FrmScore& Score() { return main.ScoreTable(); }
  QString Text(const QString& label) {
    auto* l = Score().Dialog()->findChild<QLabel*>(label);
    if (!l) qFatal("no label %s", qPrintable(label));
    return l->text();
  }
  QPushButton* Ok() { return Score().Dialog()->findChild<QPushButton*>("btnOK"); }

  // Members are built in this order: main takes pictures, and table takes main, host, store and
  // media, so none may move below its user.
  dw::Pictures pictures{QCoreApplication::applicationDirPath()};
  dw::FrmMain main{pictures};
  dw::VirtualHost host;
  dw::MemoryStore store;
  dw::SilentMedia media;
  dw::Table table;
};

}  // namespace

class FrmScoreTest : public QObject {
  Q_OBJECT

 private slots:
  void signsStandApartFromTheNumber() {
    QCOMPARE(dw::FrmScore::Signed(0), std::string("+ 0"));
    QCOMPARE(dw::FrmScore::Signed(12), std::string("+ 12"));
    QCOMPARE(dw::FrmScore::Signed(-3), std::string("- 3"));
  }

  void duringTheFirstGameOneRowOfZeros() {
    Fixture f;
    f.table.GameNo = 1;
    f.Score().WriteScore(false, true);
    QDialog* d = f.Score().Dialog();
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QCOMPARE(d->windowTitle(), QString("成績表"));
    QCOMPARE(f.Text("lblGameTimes"), QString("1回戦\n"));
    for (int s = 1; s <= 5; ++s) {
      QCOMPARE(f.Text(QString("lblPlName%1").arg(s)), QString::fromStdString(f.table.Player[s].Name));
      QCOMPARE(f.Text(QString("lblScore%1").arg(s)), QString("+ 0\n"));
      QCOMPARE(f.Text(QString("lblTotal%1").arg(s)), QString("+ 0"));
    }
    // All five totals are 0, so nobody is ahead of the human and the tie counts as first place.
    QCOMPARE(f.Text("lblMsg"), QString("貴方は1位です。"));
    QCOMPARE(f.host.pauses, 0);
  }

  void equalTotalsShareTheBetterPlace() {
    struct Case {
      std::array<int, 5> totals;
      int place;
    };
    // The last total is the human's, and the place is 1 plus the number of higher totals. In {5,
    // 3, 3, 1, 3} one total beats 3, giving 2; in {0, 0, 0, 1, -1} all four others beat -1, giving
    // 5.
    const Case cases[] = {{{4, -2, 4, 0, 4}, 1}, {{5, 3, 3, 1, 3}, 2}, {{0, 0, 0, 1, -1}, 5}, {{-9, 2, 2, 2, 2}, 1}};
    for (const Case& c : cases) {
      Fixture f;
      f.table.GameNo = 2;
      f.Points({{0, 0, 0, 0, 0}, c.totals});
      f.Score().WriteScore(false, true);
      QCOMPARE(f.Text("lblMsg"), QString("貴方は%1位です。").arg(c.place));
      QCOMPARE(f.Text("lblTotal2"), QString::fromStdString(dw::FrmScore::Signed(c.totals[1])));
    }
  }

  void openingTwiceShowsOneTable() {
    Fixture f;
    f.table.GameNo = 3;
    // Seat 1 totals 2 - 3 = -1 and seat 5 totals 0 + 1 = 1. Game 3 has no points yet but still
    // gets its row, "+ 0".
    f.Points({{2, -1, -1, 0, 0}, {-3, 1, 1, 0, 1}});
    f.Score().WriteScore(false, true);
    f.Score().WriteScore(false, true);
    int tables = 0;
    for (QDialog* d : f.main.findChildren<QDialog*>())
      if (d->isVisible() && d->windowTitle() == "成績表") ++tables;
    QCOMPARE(tables, 1);
    QCOMPARE(f.Text("lblGameTimes"), QString("1回戦\n2回戦\n3回戦\n"));
    QCOMPARE(f.Text("lblScore1"), QString("+ 2\n- 3\n+ 0\n"));
    QCOMPARE(f.Text("lblTotal1"), QString("- 1"));
    QCOMPARE(f.Text("lblTotal5"), QString("+ 1"));
    // OK during a series only closes the table.
    QTest::mouseClick(f.Ok(), Qt::LeftButton);
    QVERIFY(!f.Score().Dialog()->isVisible());
    QCOMPARE(f.table.Player[1].Name, std::string("Pelk"));
  }

  void afterTheSeriesItFillsStepByStepAndItsOkEndsTheSeries() {
    Fixture f;
    f.table.GameNo = 6;
    f.table.GameStopped = dw::True;
    // Seat 5 sums to -4 - 2 + 0 - 3 + 9 = 0, while the others reach 3, 4, 1 and 1, so the human
    // ends fifth.
    f.Points({{1, 1, 1, 1, -4}, {2, 0, 0, 0, -2}, {0, 0, 0, 0, 0}, {0, 3, 0, 0, -3}, {0, 0, 0, 0, 9}});
    // The menu opens the table again in the middle of the presentation: one table, five rows.
    f.host.After(0.3, [&] { f.Score().WriteScore(false, false); });
    f.Score().WriteScore(true, false);
    QCOMPARE(int{f.table.GameNo}, 5);
    QVERIFY(f.host.pauses >= 5);
    QCOMPARE(f.Text("lblGameTimes").count("回戦"), 5);
    QCOMPARE(f.Text("lblScore5").count('\n'), 5);
    QCOMPARE(f.Text("lblTotal5"), QString("+ 0"));

    // The first presentation was interrupted by the second opening, so its pauses have just a
    // lower bound. Counting from zero again gives an exact number for an undisturbed run.
    f.host.pauses = 0;
    f.Score().WriteScore(true, false);
    QCOMPARE(f.host.pauses, 41);  // names, rows, totals and the place
    QCOMPARE(f.Text("lblMsg"), QString("5位でした。"));
    QVERIFY(!f.Ok()->isEnabled());
    // The presentation leaves OK disabled, and a click on a disabled button has no effect, so
    // EnableOk has to come before the click.
    f.Score().EnableOk();
    QVERIFY(f.Ok()->isEnabled());
    QTest::mouseClick(f.Ok(), Qt::LeftButton);
    QVERIFY(!f.Score().Dialog()->isVisible());
    QVERIFY(f.table.Player[1].Name.empty());  // the table went back to idle
  }
};

QTEST_MAIN(FrmScoreTest)
#include "frm_score_test.moc"
