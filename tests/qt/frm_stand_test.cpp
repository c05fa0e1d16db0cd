// The bid dialog frmStand: its four modes, the re-stand count, its refusals and its life within a deal.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "bidding/auction.h"
#include "core/table.h"
#include "media/pictures.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/frm_main.h"
#include "ui/frm_stand.h"
#include "ui/stand_choice.h"

Q_DECLARE_METATYPE(dw::BidDialogMode)

namespace {

using dw::BidDialogMode;
using dw::BidDialogResult;
using dw::Ctl;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class HelpMedia : public dw::SilentMedia {
 public:
  void ShowHelp(int context) override { contexts.push_back(context); }
  std::vector<int> contexts;
};

// A table window over test doubles, with the dialog the game opens.
struct Window {
  Window() { main.Attach(&t); }
  dw::Pictures pictures{QCoreApplication::applicationDirPath()};
  dw::FrmMain main{pictures};
  dw::VirtualHost host;
  dw::MemoryStore store;
  HelpMedia media;
  dw::Table t{main, host, store, media};
  dw::FrmStand& stand() { return main.Stand(); }
};

// The controls of an open dialog, by their names.
struct Controls {
  explicit Controls(QDialog* d) : d(d) {
    for (int m = 1; m <= 4; ++m) mark[m] = d->findChild<QToolButton*>(QString("optMark%1").arg(m));
  }
  template <class W>
  W* Get(const char* name) const { return d->findChild<W*>(name); }
  QLabel* level() const { return Get<QLabel>("lblStandLevel"); }
  QComboBox* combo(const char* name) const { return Get<QComboBox>(name); }
  QRadioButton* opt(const char* name) const { return Get<QRadioButton>(name); }
  QPushButton* button(const char* name) const { return Get<QPushButton>(name); }
  int checkedMark() const {
    for (int m = 1; m <= 4; ++m)
      if (mark[m]->isChecked()) return m;
    return 0;
  }
  // The arrow keys move among the marks of the active window only.
  void activate() const {
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d)) qWarning("the dialog is not the active window");
  }
  void key(int key) const { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key(key)); }

  QDialog* d;
  QToolButton* mark[5]{};
};

// Runs `act` inside the dialog that `open` opens; a dialog `act` leaves open is closed as the game
// would. The timer goes with the call, so an `act` that never ran cannot run later.
void Inside(dw::FrmStand& stand, const std::function<void(Controls&)>& act, const std::function<void()>& open) {
  bool ran = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QDialog* d = stand.Dialog();
    if (!d || !d->isVisible()) return;
    ran = true;
    Controls c(d);
    c.activate();
    act(c);
    if (d->isVisible()) stand.Close();
  });
  timer.start(0);
  open();
  QVERIFY2(ran, "the dialog did not open");
}

BidDialogResult Run(dw::FrmStand& stand, BidDialogMode mode, int disabled, const std::function<void(Controls&)>& act) {
  BidDialogResult r;
  Inside(stand, act, [&] { r = stand.Show(mode, disabled); });
  return r;
}

// Answers the message box that `trigger` opens with OK and gives back its text.
QString NextBoxText(const std::function<void()>& trigger) {
  QString text;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  timer.start(0);
  trigger();
  return text;
}

void Choose(QComboBox* combo, int index) {
  combo->setFocus();
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
}

}  // namespace

class FrmStandTest : public QObject {
  Q_OBJECT

 private slots:
  void modes_data();
  void modes();
  void bidChoiceAndItsLife();
  void roleCards_data();
  void roleCards();
  void reStandCount_data();
  void reStandCount();
  void cancelLeavesTheContract();
  void request();
  void closingTable();
};

void FrmStandTest::modes_data() {
  QTest::addColumn<BidDialogMode>("mode");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("cancel");  // Cancel usable, Esc closes
  QTest::addColumn<bool>("aide");    // fraAide and the count in view
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("zoom");
  QTest::newRow("bid") << BidDialogMode::Bid << "立つ" << true << true << 2100 << 100;
  QTest::newRow("forced") << BidDialogMode::Forced << "立つ（強制です。ｷｬﾝｾﾙはできません）" << false << true << 2100 << 150;
  QTest::newRow("re-stand") << BidDialogMode::ReStand << "立ち直す" << true << true << 2100 << 200;
  QTest::newRow("request") << BidDialogMode::Request << "請求" << false << false << 1150 << 150;
}

void FrmStandTest::modes() {
  QFETCH(BidDialogMode, mode);
  QFETCH(QString, caption);
  QFETCH(bool, cancel);
  QFETCH(bool, aide);
  QFETCH(int, height);
  QFETCH(int, zoom);
  Window w;
  w.main.SetZoom(zoom);
  w.t.DeclaredCount = 14;
  w.t.Trump = dw::Club;
  w.t.AideCard = 1;
  w.t.AideCardText = "オールマイティ";
  bool escClosed = true;
  const BidDialogResult r = Run(w.stand(), mode, 0, [&](Controls& c) {
    QCOMPARE(c.d->windowTitle(), caption);
    const dw::Twips tw{zoom / 100.0};
    QCOMPARE(c.d->size(), tw.Size(5925, height));
    QCOMPARE(c.Get<QPushButton>("btnOK")->geometry(), tw.Rect(4560, 180, 1215, 375));
    QCOMPARE(c.mark[4]->iconSize(), tw.Size(480, 480));
    QCOMPARE(c.Get<QGroupBox>("fraAide")->isVisible(), aide);
    QCOMPARE(c.level()->isVisible(), aide);
    QCOMPARE(c.Get<QLabel>("lblLevel")->isVisible(), aide);
    if (aide) {
      QCOMPARE(c.Get<QLabel>("lblLevel")->text(), QString("で　　　　　枚"));
      QCOMPARE(c.level()->text(), QString("14"));
      QVERIFY(c.level()->font().bold());
    }
    QCOMPARE(c.button("btnCancel")->isVisible() && c.button("btnCancel")->isEnabled(), cancel);
    QCOMPARE(c.button("btnCancel")->text(), QString("ｷｬﾝｾﾙ(&C)"));
    QVERIFY(c.button("btnOK")->isVisible());
    for (QWidget* control : c.d->findChildren<QWidget*>())
      if (!control->objectName().isEmpty() && control->focusPolicy() != Qt::NoFocus)
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    if (aide) QCOMPARE(c.level()->accessibleName(), QString("14枚"));
    for (int m = 1; m <= 4; ++m) {
      QCOMPARE(c.mark[m]->accessibleName(), Q(dw::SuitName(m)));
      QVERIFY(!c.mark[m]->icon().isNull());
      QVERIFY(c.mark[m]->isEnabled());
    }
    // Only a re-stand opens on the trump.
    QCOMPARE(c.checkedMark(), mode == BidDialogMode::ReStand ? dw::Club : 0);
    if (aide) {
      QTest::mouseClick(c.button("btnHelp"), Qt::LeftButton);
      QCOMPARE(w.media.contexts, std::vector<int>{20});
    }
    c.key(Qt::Key_Escape);
    escClosed = !c.d->isVisible();
  });
  QCOMPARE(escClosed, cancel);
  QVERIFY(!r.stood);
}

// In a bid the aide's suit follows the trump and a number names the aide freely; OK keeps the
// dialog's choice for the next opening in the deal, Close forgets it.
void FrmStandTest::bidChoiceAndItsLife() {
  Window w;
  w.t.DeclaredCount = 13;
  BidDialogResult r = Run(w.stand(), BidDialogMode::Bid, 0, [&](Controls& c) {
    QCOMPARE(NextBoxText([&] { QTest::mouseClick(c.button("btnOK"), Qt::LeftButton); }),
             QString("必ず切り札と副官の指定をしてください。"));
    QVERIFY(c.d->isVisible());
    QVERIFY(c.opt("optPartCard")->isChecked());
    QTest::mouseClick(c.mark[dw::Heart], Qt::LeftButton);
    QCOMPARE(c.combo("cmbAideMark")->currentText(), QString("ハート"));
    Choose(c.combo("cmbAideNumber"), 11);
    QVERIFY(c.opt("optFree")->isChecked());
    QCOMPARE(c.level()->text(), QString("13"));
    c.key(Qt::Key_Return);
  });
  QVERIFY(r.stood);
  QCOMPARE(int(r.mark), dw::Heart);
  QCOMPARE(int(r.aide), int(dw::HeartQueen));
  QCOMPARE(Q(r.aideText), QString("ハートのQ"));

  // Outbid in the same deal: the dialog opens with the previous choice.
  w.t.DeclaredCount = 15;
  r = Run(w.stand(), BidDialogMode::Bid, 0, [&](Controls& c) {
    QCOMPARE(c.checkedMark(), dw::Heart);
    QVERIFY(c.opt("optFree")->isChecked());
    QCOMPARE(c.combo("cmbAideNumber")->currentText(), QString("Q"));
    QCOMPARE(c.level()->text(), QString("15"));
    // Back to a role card: the trump jack of the chosen mark.
    QTest::mouseClick(c.opt("optPartCard"), Qt::LeftButton);
    Choose(c.combo("cmbPartCard"), 1);
    QTest::mouseClick(c.button("btnOK"), Qt::LeftButton);
  });
  QVERIFY(r.stood);
  QCOMPARE(int(r.aide), 2 * 13 - 2);
  QCOMPARE(Q(r.aideText), QString("正ジャック"));

  // Unloaded at the end of the auction: the next deal's dialog starts afresh.
  w.stand().Close();
  Run(w.stand(), BidDialogMode::Bid, 0, [&](Controls& c) {
    QCOMPARE(c.checkedMark(), 0);
    QVERIFY(c.opt("optPartCard")->isChecked());
    QCOMPARE(c.combo("cmbPartCard")->currentIndex(), 0);
    QCOMPARE(c.combo("cmbAideMark")->currentIndex(), -1);
    QCOMPARE(c.combo("cmbAideNumber")->currentText(), QString("A"));
  });
}

void FrmStandTest::roleCards_data() {
  QTest::addColumn<int>("almighty");
  QTest::addColumn<int>("seiJack");
  QTest::addColumn<int>("joker");
  QTest::addColumn<QStringList>("list");
  QTest::newRow("no joker") << -1 << -1 << 0 << QStringList{"オールマイティ", "正ジャック", "裏ジャック"};
  QTest::newRow("joker, other names")
      << 0 << 0 << 2 << QStringList{"スペキュレーション", "表ジャック", "裏ジャック", "ジョーカー"};
}

void FrmStandTest::roleCards() {
  QFETCH(int, almighty);
  QFETCH(int, seiJack);
  QFETCH(int, joker);
  QFETCH(QStringList, list);
  Window w;
  w.t.SAasAlmighty = static_cast<dw::i16>(almighty);
  w.t.TJasSeiJack = static_cast<dw::i16>(seiJack);
  w.t.Joker = static_cast<dw::i16>(joker);
  const BidDialogResult r = Run(w.stand(), BidDialogMode::Bid, 0, [&](Controls& c) {
    QStringList shown;
    for (int i = 0; i < c.combo("cmbPartCard")->count(); ++i) shown << c.combo("cmbPartCard")->itemText(i);
    QCOMPARE(shown, list);
    QTest::mouseClick(c.mark[dw::Club], Qt::LeftButton);
    Choose(c.combo("cmbPartCard"), 2);
    QTest::mouseClick(c.button("btnOK"), Qt::LeftButton);
  });
  QCOMPARE(int(r.aide), 11);  // the ura jack of clubs is the spade jack
  QCOMPARE(Q(r.aideText), QString("裏ジャック"));
}

// The count a re-stand would commit stays in view; above 18 the aide is kept, above 19 the mark too.
void FrmStandTest::reStandCount_data() {
  QTest::addColumn<int>("count");
  QTest::newRow("18") << 18;
  QTest::newRow("19") << 19;
  QTest::newRow("20") << 20;
}

void FrmStandTest::reStandCount() {
  QFETCH(int, count);
  Window w;
  w.t.DeclaredCount = static_cast<dw::i16>(count);
  w.t.Trump = dw::Spade;
  w.t.AideCard = 11;
  w.t.AideCardText = "正ジャック";
  w.t.VordaneSeat = dw::HumanSeat;
  const BidDialogResult r = Run(w.stand(), BidDialogMode::ReStand, 0, [&](Controls& c) {
    const bool aideFree = count <= 18, markFree = count <= 19;
    QCOMPARE(c.opt("optFree")->isEnabled(), aideFree);
    QCOMPARE(c.combo("cmbPartCard")->isEnabled(), aideFree);
    QCOMPARE(c.combo("cmbAideNumber")->isEnabled(), aideFree);
    QCOMPARE(c.mark[dw::Diamond]->isEnabled(), markFree);
    QCOMPARE(c.checkedMark(), dw::Spade);
    if (aideFree) {
      // The fresh dialog shows the almighty: another aide than the contract's costs 2.
      QCOMPARE(c.level()->text(), QString::number(count + 2));
      Choose(c.combo("cmbPartCard"), 1);
    } else {
      QCOMPARE(c.combo("cmbPartCard")->currentText(), QString("正ジャック"));
    }
    QCOMPARE(c.level()->text(), QString::number(count));
    if (markFree) {
      QTest::mouseClick(c.mark[dw::Diamond], Qt::LeftButton);
      QCOMPARE(c.level()->text(), QString::number(count + 1));
      QTest::mouseClick(c.mark[dw::Spade], Qt::LeftButton);
      QCOMPARE(c.level()->text(), QString::number(count));
      QTest::mouseClick(c.mark[dw::Heart], Qt::LeftButton);
      // A re-stand never moves the aide's suit with the mark.
      QCOMPARE(c.combo("cmbAideMark")->currentIndex(), -1);
    }
    if (aideFree) {
      Choose(c.combo("cmbAideNumber"), 1);
      Choose(c.combo("cmbAideNumber"), 0);  // the spade ace named freely is not the almighty's text
      QCOMPARE(c.combo("cmbAideMark")->currentIndex(), -1);
      QCOMPARE(c.level()->text(), QString::number(count + 3));
      Choose(c.combo("cmbAideMark"), 0);
      QCOMPARE(c.level()->text(), QString::number(count + 3));
    }
    QTest::mouseClick(c.button("btnOK"), Qt::LeftButton);
  });
  QVERIFY(r.stood);
  QCOMPARE(int(r.mark), count <= 19 ? dw::Heart : dw::Spade);
  QCOMPARE(Q(r.aideText), QString(count <= 18 ? "スペードのA" : "正ジャック"));
  QCOMPARE(int(w.t.DeclaredCount), count);  // the dialog only chooses

  // Committed, the choice stays in the hidden dialog: the next re-stand opens at the count as it is.
  if (count == 18) {
    w.t.DeclaredCount = 17;
    w.t.Trump = dw::Heart;
    w.t.AideCard = 1;
    w.t.AideCardText = "スペードのA";
    Run(w.stand(), BidDialogMode::ReStand, 0, [&](Controls& c) {
      QVERIFY(c.opt("optFree")->isChecked());
      QCOMPARE(c.level()->text(), QString("17"));
    });
  }
}

// Cancel through the auction's own buttons: the bid takes its count back, the re-stand leaves the
// contract as it was; both unload the dialog.
void FrmStandTest::cancelLeavesTheContract() {
  Window w;
  w.t.GameStopped = dw::False;
  w.t.DeclaredCount = 12;
  w.t.BidTurn = dw::HumanSeat;
  for (Ctl c : {Ctl::btnStand, Ctl::btnNotStand, Ctl::btnReStand}) w.t.view.SetVisible(c, 0, true);
  QString shown;
  Inside(
      w.stand(),
      [&](Controls& c) {
        shown = c.level()->text();
        QTest::mouseClick(c.mark[dw::Diamond], Qt::LeftButton);
        c.key(Qt::Key_Escape);
      },
      [&] { dw::btnStand_Click(w.t); });
  QCOMPARE(shown, QString("13"));
  QCOMPARE(int(w.t.DeclaredCount), 12);
  QVERIFY(w.t.view.State(Ctl::btnNotStand).visible && w.t.view.State(Ctl::btnNotStand).enabled);

  w.t.VordaneSeat = dw::HumanSeat;
  w.t.DeclaredCount = 16;
  w.t.Trump = dw::Heart;
  w.t.AideCard = 25;
  w.t.AideCardText = "ハートのQ";
  Inside(
      w.stand(),
      [&](Controls& c) {
        QCOMPARE(c.combo("cmbAideMark")->currentIndex(), -1);  // the bid's choice went with its Cancel
        QCOMPARE(c.checkedMark(), dw::Heart);
        QTest::mouseClick(c.mark[dw::Club], Qt::LeftButton);
        Choose(c.combo("cmbPartCard"), 2);
        shown = c.level()->text();
        QTest::mouseClick(c.button("btnCancel"), Qt::LeftButton);
      },
      [&] { dw::btnReStand_Click(w.t); });
  QCOMPARE(shown, QString("19"));
  QCOMPARE(int(w.t.DeclaredCount), 16);
  QCOMPARE(int(w.t.Trump), dw::Heart);
  QCOMPARE(int(w.t.AideCard), 25);
  QCOMPARE(Q(w.t.AideCardText), QString("ハートのQ"));
  QVERIFY(!w.stand().Dialog()->isVisible());
}

// The request: a barred mark is unchecked and disabled, Esc does nothing, OK wants a mark.
void FrmStandTest::request() {
  Window w;
  w.t.DeclaredCount = 20;
  w.t.Trump = dw::Spade;
  w.t.AideCardText = "オールマイティ";
  w.t.AideCard = 1;
  // A re-stand at 20 left spades selected and the marks disabled in the hidden dialog.
  Run(w.stand(), BidDialogMode::ReStand, 0, [](Controls& c) { QTest::mouseClick(c.button("btnOK"), Qt::LeftButton); });
  const BidDialogResult r = Run(w.stand(), BidDialogMode::Request, dw::Spade, [&](Controls& c) {
    QVERIFY(!c.mark[dw::Spade]->isChecked());
    QVERIFY(!c.mark[dw::Spade]->isEnabled());
    QVERIFY(c.mark[dw::Heart]->isEnabled());
    QVERIFY(!c.button("btnCancel")->isVisible());
    QVERIFY(!c.button("btnHelp")->isVisible());
    c.key(Qt::Key_Escape);
    QVERIFY(c.d->isVisible());
    QCOMPARE(NextBoxText([&] { c.key(Qt::Key_Return); }), QString("請求したいマークを選択してください。"));
    QVERIFY(c.d->isVisible());
    // By keyboard: the focus is on the first mark that can be chosen.
    c.activate();
    QCOMPARE(c.d->focusWidget(), static_cast<QWidget*>(c.mark[dw::Heart]));
    c.key(Qt::Key_Space);
    c.key(Qt::Key_Right);
    QCOMPARE(c.checkedMark(), dw::Club);
    c.key(Qt::Key_Return);
  });
  QVERIFY(r.stood);
  QCOMPARE(int(r.mark), dw::Club);
}

void FrmStandTest::closingTable() {
  Window w;
  w.main.show();
  BidDialogResult r = Run(w.stand(), BidDialogMode::Forced, 0, [&](Controls& c) {
    QTest::mouseClick(c.mark[dw::Heart], Qt::LeftButton);
    w.main.close();  // the table closes its dialogs
    QVERIFY(!c.d->isVisible());
  });
  QVERIFY(!r.stood);
  QVERIFY(w.main.Closing());
  r = w.stand().Show(BidDialogMode::Bid, 0);
  QVERIFY(!r.stood);
  QVERIFY(!w.stand().Dialog()->isVisible());
}

QTEST_MAIN(FrmStandTest)
#include "frm_stand_test.moc"
