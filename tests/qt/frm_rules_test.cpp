// The rule dialog: what it shows for the stored rules, what it saves, its dependency rules, the
// number scroll bar, and its two modes; and that the help explains every rule it offers.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/media.h"
#include "core/rules.h"
#include "core/table.h"
#include "media/pictures.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/frm_main.h"
#include "ui/frm_rules.h"
#include "ui/help_window.h"

namespace {

QString ProgramDir() { return QCoreApplication::applicationDirPath(); }

// A store that also keeps the order of its writes.
struct LoggingStore : dw::MemoryStore {
  std::vector<std::string> keys;
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) override {
    // The section is not kept, and a key written twice appears twice, so a comparison with the
    // whole list also catches extra writes.
    keys.emplace_back(key);
    MemoryStore::SaveSetting(section, key, value);
  }
};

// Notes the help context asked for and opens no help, so a test can check which page a button
// wants.
struct HelpMedia : dw::SilentMedia {
  std::vector<int> contexts;
  void ShowHelp(int context) override { contexts.push_back(context); }
};

// A main window, a table and a store for one test. The table takes references to main, host, store
// and media, so it is declared after them.
struct Window {
  Window() : pictures(ProgramDir()), main(pictures), table(main, host, store, media) {
    table.AppPath = ProgramDir().toStdString();
    main.Attach(&table);
    // Fills the rule variables from the store, which is empty at this point. A test that writes
    // settings afterwards has to call LoadRules again before the dialog can show them.
    dw::LoadRules(table);
  }
  dw::FrmRules& rules() { return main.Rules(); }
  // Looks into the store's map directly, so that a key never written gives "(none)" and cannot be
  // mistaken for a stored text.
  std::string Stored(const char* key) const {
    const auto s = store.sections.find("Rules");
    if (s == store.sections.end()) return "(none)";
    const auto k = s->second.find(key);
    return k == s->second.end() ? "(none)" : k->second;
  }
  // Opens the settings mode and runs `act` inside its modal loop; the dialog is rejected
  // afterwards if `act` left it open, so that a failing check never hangs the test.
  void Settings(const std::function<void(QDialog&)>& act) {
    // Queued before ShowSettings blocks, so that it runs once the modal loop is going.
    QTimer::singleShot(0, [this, act] {
      QDialog* d = rules().Window();
      // Without a dialog `act` is never called, and its checks would be passed over in silence; a
      // test can set a flag in `act` to notice this.
      if (!d) return;
      act(*d);
      // The window is asked for again, not taken from `d`, because `act` may have unloaded the
      // dialog.
      if (rules().Window() && rules().Window()->isVisible()) rules().Window()->reject();
    });
    rules().ShowSettings();
    // Deletions put off with deleteLater wait for an event loop, and none runs between the steps
    // of a test, so they are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  dw::Pictures pictures;
  dw::FrmMain main;
  dw::VirtualHost host;
  LoggingStore store;
  HelpMedia media;
  dw::Table table;
};

// Both the name and the type must match. A missing control ends the program with its name in the
// message, where a null pointer would only crash later.
template <class W>
W* Find(QDialog& d, const char* name) {
  W* w = d.findChild<W*>(QString::fromUtf8(name));
  if (!w) qFatal("no control %s", name);
  return w;
}
QCheckBox* Chk(QDialog& d, const char* name) { return Find<QCheckBox>(d, name); }
QRadioButton* Opt(QDialog& d, const char* name) { return Find<QRadioButton>(d, name); }
// Works for push buttons, check boxes and radio buttons alike. As click() does nothing on a
// disabled button, a test must first enable what it wants to click.
void Click(QDialog& d, const char* name) { Find<QAbstractButton>(d, name)->click(); }
QString MinLevel(QDialog& d) { return Find<QLabel>(d, "lblMinLevel")->text(); }

// Every check box and radio button that check mode must disable. The number scroll bar is checked
// apart from these, and btnOK and btnHelp are left out because they stay usable there.
const char* const RuleControls[] = {
    "optSAasAlmighty", "optSAasSpeculation", "optTJasSeiJack", "optTJasOmoteJack", "chkSame2", "chkSame2Trump",
    "chkSame2Stronger", "chkYoromeki", "chk1turnDisableRequest", "chk1turnDisableSame2", "chk1turnDisablePartcard",
    "chk1turnDisableTrump", "chkJoker", "optJokerRequest", "optJokerRequestSuit0", "optJokerRequestSuit1",
    "chkJokerRequestStrong", "chkJokerRequestKillsame2", "chkJokerRequestSP3", "optJokerStrong",
    "optJokerPostalmighty", "chkUraJackHiden", "chkRestand", "chkHideCards", "chkPerfect", "chkCutGame",
    "optNoVordaneRedeal", "optNoVordaneForce"};

}  // namespace

// Each test builds its own Window with a fresh store, so the tests share no state and can run in
// any order.
class FrmRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // First start: the defaults show, and OK writes every key in its order, JokerPass only under
  // the request joker.
  void EmptyStoreShowsAndSavesTheDefaults() {
    Window w;
    // Proves that the lambda ran; otherwise the checks in it could be skipped unnoticed.
    bool seen = false;
    w.Settings([&](QDialog& d) {
      seen = true;
      QCOMPARE(d.windowTitle(), QString("ルール設定"));
      QVERIFY(d.isModal());
      QCOMPARE(Find<QPushButton>(d, "btnOK")->text(), QString("設定(&O)"));
      QVERIFY(!Find<QLabel>(d, "lblCaution")->isVisible());
      QVERIFY(Opt(d, "optSAasAlmighty")->isChecked());
      QVERIFY(Opt(d, "optTJasSeiJack")->isChecked());
      QVERIFY(!Chk(d, "chkJoker")->isChecked());
      QVERIFY(!Find<QGroupBox>(d, "fra_Joker")->isEnabled());
      QVERIFY(!Chk(d, "chkSame2Trump")->isEnabled());
      QVERIFY(Opt(d, "optNoVordaneRedeal")->isChecked());
      QCOMPARE(MinLevel(d), QString("10"));
      // The bar runs against the number: 23 - 10 = 13.
      QCOMPARE(Find<QScrollBar>(d, "vscMinLevel")->value(), 13);
      Click(d, "btnOK");
    });
    QVERIFY(seen);
    const std::vector<std::string> order = {"SAasAlmighty", "TJasSeiJack", "Same2", "Yoromeki", "Restand",
                                            "HideCards", "Perfect", "CutGame", "NoVordane", "UraJackHiden",
                                            "DISABLERequest", "Min", "Joker"};
    // The whole list is compared, so a missing, repeated or extra key fails as well as a wrong
    // order. JokerPass is absent because the joker is off.
    QCOMPARE(w.store.keys, order);
    QCOMPARE(w.Stored("SAasAlmighty"), std::string("True"));
    QCOMPARE(w.Stored("Min"), std::string("10"));
    QCOMPARE(w.Stored("Same2"), std::string("0"));
    QCOMPARE(w.Stored("JokerPass"), std::string("(none)"));
    QVERIFY(w.rules().Window() != nullptr);  // OK hides the dialog and keeps it loaded
    QVERIFY(!w.rules().Window()->isVisible());
  }

  // A choice made in the window is saved, read back at the next start and shown again.
  void ChoicesRoundTrip_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("stored");   // key=value
    QTest::addColumn<QStringList>("ticked");   // shown ticked after a fresh start
    QTest::addColumn<QStringList>("unticked");
    // Same2 holds the main box and its two options in one number: 3 with both options, 4 with
    // neither, and 0 only when chkSame2 itself is off.
    QTest::newRow("Same2 with both options") << QStringList{"chkSame2", "chkSame2Trump", "chkSame2Stronger"}
                                             << QStringList{"Same2=3"}
                                             << QStringList{"chkSame2", "chkSame2Trump", "chkSame2Stronger"}
                                             << QStringList{};
    QTest::newRow("Same2 alone") << QStringList{"chkSame2"} << QStringList{"Same2=4"} << QStringList{"chkSame2"}
                                 << QStringList{"chkSame2Trump", "chkSame2Stronger"};
    // chkSame2 is clicked first so that chk1turnDisableSame2 can be used, and last to switch it
    // off again. The restriction's tick still counts: all four ticks give 15 while Same2 is 0.
    QTest::newRow("every first-trick restriction")
        << QStringList{"chkSame2", "chk1turnDisableRequest", "chk1turnDisableSame2", "chk1turnDisablePartcard",
                       "chk1turnDisableTrump", "chkSame2"}
        << QStringList{"DISABLERequest=15", "Same2=0"}
        << QStringList{"chk1turnDisableRequest", "chk1turnDisableSame2", "chk1turnDisablePartcard",
                       "chk1turnDisableTrump"}
        << QStringList{"chkSame2"};
    // optJokerRequest is expected ticked though it is not clicked, as it is the choice the dialog
    // starts with. JokerPass carries the suit option and the ticks together as 11, and the box
    // left alone must come back unticked.
    QTest::newRow("request joker, any suit, strong, spade 3")
        << QStringList{"chkJoker", "optJokerRequestSuit1", "chkJokerRequestStrong", "chkJokerRequestSP3"}
        << QStringList{"Joker=1", "JokerPass=11"}
        << QStringList{"chkJoker", "optJokerRequest", "optJokerRequestSuit1", "chkJokerRequestStrong",
                       "chkJokerRequestSP3"}
        << QStringList{"optJokerRequestSuit0", "chkJokerRequestKillsame2"};
    // Only the request joker has a JokerPass, so with Joker=3 on an empty store the key must not
    // appear at all.
    QTest::newRow("joker second to the almighty") << QStringList{"chkJoker", "optJokerPostalmighty"}
                                                  << QStringList{"Joker=3", "JokerPass=(none)"}
                                                  << QStringList{"chkJoker", "optJokerPostalmighty"}
                                                  << QStringList{"optJokerRequest"};
    // Two neighbouring settings must not be mixed up: ticking one leaves the other False. The last
    // row checks the same pair the other way round.
    QTest::newRow("ura jack free, cut game apart") << QStringList{"chkUraJackHiden"}
                                                   << QStringList{"UraJackHiden=True", "CutGame=False"}
                                                   << QStringList{"chkUraJackHiden"} << QStringList{"chkCutGame"};
    QTest::newRow("names, force, the rest")
        << QStringList{"optSAasSpeculation", "optTJasOmoteJack", "optNoVordaneForce", "chkYoromeki", "chkRestand",
                       "chkHideCards", "chkPerfect", "chkCutGame"}
        << QStringList{"SAasAlmighty=False", "TJasSeiJack=False", "NoVordane=True", "Yoromeki=True",
                       "Restand=True", "HideCards=True", "Perfect=True", "CutGame=True", "UraJackHiden=False"}
        << QStringList{"optSAasSpeculation", "optTJasOmoteJack", "optNoVordaneForce", "chkYoromeki",
                       "chkRestand", "chkHideCards", "chkPerfect", "chkCutGame"}
        << QStringList{"chkUraJackHiden"};
  }
  void ChoicesRoundTrip() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, unticked);
    Window w;
    w.Settings([&](QDialog& d) {
      // The temporary from toUtf8() lives until the end of the statement, so the pointer is valid
      // for the whole call.
      for (const QString& c : clicks) Click(d, c.toUtf8().constData());
      Click(d, "btnOK");
    });
    for (const QString& kv : stored) {
      const QStringList p = kv.split('=');
      QCOMPARE(QString::fromStdString(w.Stored(p[0].toUtf8().constData())), p[1]);
    }

    // The next start reads the store afresh; the dialog loads afresh after an unload.
    w.rules().Close();
    // Copies only the rule variables out of the table, as they stood after OK.
    dw::RuleVariables saved = w.table;
    // None of the rows saves 77, so a variable that LoadRules fails to set shows up in the
    // comparisons below.
    w.table.Same2 = w.table.Joker = w.table.JokerPass = w.table.DISABLERequest = 77;
    dw::LoadRules(w.table);
    QCOMPARE(w.table.Same2, saved.Same2);
    QCOMPARE(w.table.Joker, saved.Joker);
    QCOMPARE(w.table.JokerPass, saved.JokerPass);
    QCOMPARE(w.table.DISABLERequest, saved.DISABLERequest);
    w.Settings([&](QDialog& d) {
      // The name is given as the failure message, since all controls of a row are checked in one
      // loop.
      for (const QString& c : ticked) QVERIFY2(Find<QAbstractButton>(d, c.toUtf8().constData())->isChecked(), qPrintable(c));
      for (const QString& c : unticked) QVERIFY2(!Find<QAbstractButton>(d, c.toUtf8().constData())->isChecked(), qPrintable(c));
    });
  }

  // Leaving the request joker keeps the stored JokerPass text, which the next start ignores.
  void SwitchFromTheRequestJokerKeepsTheStoredJokerPass() {
    Window w;
    w.store.SaveSetting("Rules", "Joker", "1");
    w.store.SaveSetting("Rules", "JokerPass", "11");
    // The constructor loaded the rules while the store was still empty, so the two settings above
    // need a second load.
    dw::LoadRules(w.table);
    w.Settings([&](QDialog& d) {
      QVERIFY(Opt(d, "optJokerRequest")->isChecked());
      QVERIFY(Opt(d, "optJokerRequestSuit1")->isChecked());
      QVERIFY(Chk(d, "chkJokerRequestSP3")->isChecked());
      // Choosing another kind of joker unticks optJokerRequest, and its options become disabled.
      Click(d, "optJokerPostalmighty");
      // Disabled, the request options keep their ticks.
      QVERIFY(!Chk(d, "chkJokerRequestStrong")->isEnabled());
      QVERIFY(Chk(d, "chkJokerRequestStrong")->isChecked());
      QVERIFY(Opt(d, "optJokerRequestSuit1")->isChecked());
      Click(d, "btnOK");
    });
    QCOMPARE(w.table.Joker, 3);
    QCOMPARE(w.table.JokerPass, 0);
    QCOMPARE(w.Stored("Joker"), std::string("3"));
    // The variable is 0 while the store still holds 11: JokerPass is not written for this joker,
    // and its old text is not removed.
    QCOMPARE(w.Stored("JokerPass"), std::string("11"));
    dw::LoadRules(w.table);
    QCOMPARE(w.table.JokerPass, 0);
  }

  // Which controls can be used follows chkSame2, chkJoker and the joker options; a control
  // disabled while ticked keeps its tick, and only what counts is saved.
  void DependencyRules() {
    Window w;
    w.Settings([&](QDialog& d) {
      Click(d, "chkSame2");
      QVERIFY(Chk(d, "chkSame2Trump")->isEnabled());
      QVERIFY(Chk(d, "chk1turnDisableSame2")->isEnabled());
      QVERIFY(!Chk(d, "chkJokerRequestKillsame2")->isEnabled());  // no joker yet
      Click(d, "chkJoker");
      // This box needs both chkSame2 and chkJoker; with chkSame2 alone it was still disabled.
      QVERIFY(Chk(d, "chkJokerRequestKillsame2")->isEnabled());
      QVERIFY(Opt(d, "optJokerRequestSuit0")->isEnabled());
      Click(d, "chkJokerRequestKillsame2");
      Click(d, "chkSame2Trump");
      Click(d, "chkSame2");  // off again
      QVERIFY(!Chk(d, "chkSame2Trump")->isEnabled());
      QVERIFY(Chk(d, "chkSame2Trump")->isChecked());
      // Switching chkSame2 off is enough to disable it again, though the request joker is still
      // chosen.
      QVERIFY(!Chk(d, "chkJokerRequestKillsame2")->isEnabled());
      QVERIFY(Chk(d, "chkJokerRequestKillsame2")->isChecked());
      Click(d, "optJokerStrong");
      QVERIFY(!Opt(d, "optJokerRequestSuit0")->isEnabled());
      // Only the request options go; the choice between the kinds of joker stays open while
      // chkJoker is ticked.
      QVERIFY(Opt(d, "optJokerStrong")->isEnabled());
      Click(d, "chkJoker");  // off
      QVERIFY(!Opt(d, "optJokerStrong")->isEnabled());
      QVERIFY(Opt(d, "optJokerStrong")->isChecked());
      Click(d, "btnOK");
    });
    // Several ticks are still shown under the two boxes that are off, yet all three variables must
    // be 0.
    QCOMPARE(w.table.Same2, 0);
    QCOMPARE(w.table.Joker, 0);
    QCOMPARE(w.table.JokerPass, 0);
  }

  // The number runs 10 to 13, the up arrow (and the Up key) raising it; the bar's value is 23
  // minus the number.
  void MinLevelScrollBarEnds() {
    Window w;
    w.Settings([&](QDialog& d) {
      auto* bar = Find<QScrollBar>(d, "vscMinLevel");
      // Starts at 10. The first step lowers the bar from 13 to 12, and 23 - 12 = 11; the repeated
      // 13 checks that a step at the end changes nothing.
      for (const char* expected : {"11", "12", "13", "13"}) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
        QCOMPARE(MinLevel(d), QString(expected));
      }
      QCOMPARE(bar->value(), 10);
      // The way back from 13, with one step too many at the lower end.
      for (const char* expected : {"12", "11", "10", "10"}) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
        QCOMPARE(MinLevel(d), QString(expected));
      }
      bar->setFocus();
      // From 10 the key must do what the up arrow does and give 11, which OK then saves.
      QTest::keyClick(bar, Qt::Key_Up);
      QCOMPARE(MinLevel(d), QString("11"));
      Click(d, "btnOK");
    });
    QCOMPARE(w.table.Min, 11);
    QCOMPARE(w.Stored("Min"), std::string("11"));
  }

  // Cancel and Esc unload without saving; the next opening shows the variables again.
  void CancelUnloadsWithoutSaving() {
    Window w;
    w.Settings([&](QDialog& d) {
      Click(d, "chkJoker");
      Click(d, "chkCutGame");
      Click(d, "btnCancel");
    });
    QVERIFY(w.rules().Window() == nullptr);
    // The store counts its writes, so 0 means that not even an unchanged value was written.
    QCOMPARE(w.store.writes, 0);
    w.Settings([&](QDialog& d) {
      // The ticks of the cancelled dialog must be gone, because the new one is filled from the
      // variables.
      QVERIFY(!Chk(d, "chkJoker")->isChecked());
      QVERIFY(!Chk(d, "chkCutGame")->isChecked());
      Click(d, "chkCutGame");
      // Sent to the dialog itself, where QDialog turns Esc into a reject.
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    QVERIFY(w.rules().Window() == nullptr);
    QCOMPARE(w.store.writes, 0);
    QCOMPARE(w.table.CutGame, 0);
  }

  // Close() from the table (ClearWindow, closing the program) ends the modal dialog at once.
  void CloseEndsTheModalDialog() {
    Window w;
    // Close() is called from within the modal loop, so Settings can return only if that loop ends.
    w.Settings([&](QDialog&) { w.rules().Close(); });
    QVERIFY(w.rules().Window() == nullptr);
    QCOMPARE(w.store.writes, 0);
  }

  // During a series: modeless, caption and caution, every rule control inactive, OK only closes.
  void CheckModeShowsAndChangesNothing() {
    Window w;
    w.store.SaveSetting("Rules", "Same2", "4");
    w.store.SaveSetting("Rules", "Joker", "2");
    dw::LoadRules(w.table);
    // Counted after the test's own two writes, so that only writes by the dialog make a difference
    // later.
    const int writes = w.store.writes;
    // Being modeless, the dialog returns at once and can be checked directly, without the timer
    // that Settings needs.
    w.rules().ShowCheck();
    QDialog* d = w.rules().Window();
    QVERIFY(d && d->isVisible());
    QVERIFY(!d->isModal());
    QCOMPARE(d->windowTitle(), QString("ルール確認"));
    QCOMPARE(Find<QPushButton>(*d, "btnOK")->text(), QString("確認(&S)"));
    auto* caution = Find<QLabel>(*d, "lblCaution");
    QVERIFY(caution->isVisible());
    QCOMPARE(caution->text(), QString("ルールの変更はプレイヤーの選択時のみ行えます。"));
    for (const char* name : RuleControls) QVERIFY2(!Find<QWidget>(*d, name)->isEnabled(), name);
    QVERIFY(!Find<QScrollBar>(*d, "vscMinLevel")->isEnabled());
    // The stored Same2=4 and Joker=2 must show as ticks although the controls are disabled.
    QVERIFY(Chk(*d, "chkSame2")->isChecked());
    QVERIFY(Opt(*d, "optJokerStrong")->isChecked());
    QVERIFY(Find<QPushButton>(*d, "btnHelp")->isEnabled());

    // A mouse event is used because click() would skip a disabled box by itself; here the box has
    // to ignore the user's mouse.
    QTest::mouseClick(Chk(*d, "chkYoromeki"), Qt::LeftButton);
    QVERIFY(!Chk(*d, "chkYoromeki")->isChecked());
    Click(*d, "btnHelp");
    // The same context that HelpExplainsEveryRule opens, so the button leads to the page checked
    // there.
    QCOMPARE(w.media.contexts, std::vector<int>{14});
    Click(*d, "btnOK");
    QVERIFY(!d->isVisible());
    QCOMPARE(w.store.writes, writes);
    QCOMPARE(w.table.Same2, 4);

    // Shown again, then unloaded by the table's stop.
    w.rules().ShowCheck();
    // OK has only hidden the dialog, so the pointer from the first opening still holds and the
    // same window comes back.
    QVERIFY(d->isVisible());
    // Unloads the dialog; `d` must not be used after this.
    w.rules().Close();
    QVERIFY(w.rules().Window() == nullptr);
  }

  // The help names every rule of the dialog under the dialog's own caption.
  void HelpExplainsEveryRule() {
    Window w;
    dw::HelpWindow help;
    help.Show(14);
    auto* browser = help.Window() ? help.Window()->findChild<QTextBrowser*>() : nullptr;
    QVERIFY(browser);
    const QString text = browser->document()->toPlainText();
    // Check mode is used just to have the dialog built with its captions; nothing is clicked.
    w.rules().ShowCheck();
    QDialog* d = w.rules().Window();
    QStringList captions;
    // Push buttons are abstract buttons too, but they name no rule, so only check boxes and radio
    // buttons are taken.
    for (auto* b : d->findChildren<QAbstractButton*>())
      if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) captions << b->text();
    for (auto* g : d->findChildren<QGroupBox*>())
      if (!g->title().isEmpty()) captions << g->title();
    // The prefix picks the labels that caption a rule; lblCaution does not begin with it and stays
    // out.
    for (auto* l : d->findChildren<QLabel*>())
      if (l->objectName().startsWith("lblCap")) captions << l->text();
    // Keeps the loop below from passing on an empty or shortened list. A caption added to or
    // removed from the dialog needs a new number here.
    QCOMPARE(captions.size(), 33);
    for (QString c : captions) {
      // Works on a copy of the caption: its corner brackets are dropped before the search, so the
      // help must contain the bare words.
      c.remove(QChar(0x300C)).remove(QChar(0x300D));  // 「」
      QVERIFY2(text.contains(c), qPrintable(c));
    }
    w.rules().Close();
  }
};

QTEST_MAIN(FrmRulesTest)
#include "frm_rules_test.moc"
