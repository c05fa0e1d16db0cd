// The real window under random use: clicks, double clicks, pointer moves and key presses on every
// control of every window, menu commands through the menus and their shortcuts, stops, dialog
// closes and the window's close, arriving whenever the program can take them: while the game
// pauses (also in the middle of a card's slide), inside every modal dialog and message box, and
// when the game waits for the human. Each window lifetime plays under another rule set and message
// mode, at the fast speed; now and then the monkey plays sensibly so that series reach their end.
//
// After every step the table holds: every card is in exactly one place (checked whenever a card
// reaches the table, a trick is gathered and the game waits for the human), no more than twenty
// picture cards are won, and the menus show idle or running as a whole and as the game is. A
// watchdog ends the test when nothing happens for DWELKIN_MONKEY_WATCHDOG seconds (a hang).
//
//   DWELKIN_MONKEY_STEPS     the number of steps (3000 by default; millions for a run of hours)
//   DWELKIN_MONKEY_SEED      the seed of the monkey and of the series (1 by default)
//   DWELKIN_MONKEY_WATCHDOG  seconds without a step that count as a hang (120 by default)
//   DWELKIN_MONKEY_TRACE     print every step; DWELKIN_MONKEY_DIAG prints the stack of a fault
// A fault prints the last two hundred steps. The real time of the window's timers plays a part, so
// a seed repeats a run only closely, not exactly.
//
// oneWholeSeries plays one series to its end through the window with plain answers (the series
// scripts/valgrind runs under memcheck).
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <mutex>
#include <thread>
#include <execinfo.h>

#include "core/events.h"
#include "core/legality.h"
#include "core/options.h"
#include "core/table.h"
#include "game/game.h"
#include "game/human_play.h"
#include "media/pictures.h"
#include "records/records.h"
#include "tests/doubles/rule_sets.h"
#include "tests/qt/face_corpus.h"
#include "ui/frm_main.h"
#include "ui/frm_rules.h"
#include "ui/frm_score.h"
#include "ui/frm_selection.h"
#include "ui/frm_stand.h"
#include "ui/help_window.h"
#include "ui/program_media.h"
#include "ui/qt_store.h"

namespace {

using dw::Ctl;

long EnvLong(const char* name, long def) {
  bool ok = false;
  const long v = qEnvironmentVariable(name).toLong(&ok);
  return ok && v > 0 ? v : def;
}

constexpr auto& RuleSets = dw::TestRuleSets;

// Pauses take no time but let the window's events in, and the monkey acts in them.
class MonkeyHost : public dw::Host {
 public:
  void Pause(double seconds) override {
    if (seconds > 0) now_ += seconds;
    if (interrupted && interrupted()) return;
    QCoreApplication::processEvents();
    if (onPause) onPause();
  }
  void DoEvents() override { QCoreApplication::processEvents(); }
  void Beep() override {}
  double Clock() override { return now_; }

  std::function<bool()> interrupted;
  std::function<void()> onPause;

 protected:
  std::uint64_t ClockEntropy() override { return static_cast<std::uint64_t>(now_ * 1000) + 1; }

 private:
  double now_ = 0;
};

// The music plays for a while and then stops, so the final table's OK waits for it now and then.
class MonkeyMedia : public dw::Media {
 public:
  void PlaySound(std::string_view) override {}
  std::string SendCommand(std::string_view command) override {
    if (command.starts_with("PLAY")) playing = 3;
    if (command.starts_with("STOP") || command.starts_with("CLOSE")) playing = 0;
    if (command.starts_with("STATUS")) return playing > 0 && playing-- > 0 ? "playing" : "stopped";
    return {};
  }
  void ShowHelp(int context) override {
    if (help) help->Show(context);
  }
  dw::HelpWindow* help = nullptr;
  int playing = 0;
};

// Ends the test with a message when the window stops doing anything.
class Watchdog {
 public:
  Watchdog(std::atomic<long>& beats, int seconds) : beats_(beats), seconds_(seconds) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Doing(std::string what) {
    std::lock_guard<std::mutex> lock(mutex_);
    recent_.push_back(std::move(what));
    if (recent_.size() > 200) recent_.pop_front();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    long last = beats_.load();
    auto since = std::chrono::steady_clock::now();
    while (!done_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      const long now = beats_.load();
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds_)) {
        std::fprintf(stderr, "monkey: the window did nothing for %d s (a hang); the last steps:\n", seconds_);
        for (const std::string& line : recent_) std::fprintf(stderr, "  %s\n", line.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  std::atomic<long>& beats_;
  int seconds_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::deque<std::string> recent_;
  std::thread thread_;
};

// The table's invariants, checked as the game reports its steps.
class TableCheck : public dw::EventObserver {
 public:
  explicit TableCheck(dw::Table& t) : t_(t) {}
  void OnEvent(std::string_view name, std::initializer_list<dw::EventField> fields) override {
    if (name == "play") {
      long seat = 0, card = 0;
      for (const dw::EventField& f : fields) {
        if (f.key == "seat") seat = std::get<long>(f.value);
        if (f.key == "card") card = std::get<long>(f.value);
      }
      ++plays;
      Cards("a card reaches the table", true, static_cast<int>(seat), static_cast<int>(card));
    } else if (name == "trick") {
      Cards("a trick is gathered", false, 0, 0);
    } else if (name == "score") {
      ++games;
    }
    PictureCards(std::string(name));
  }

  // Hands, widow, the table and the won cards; a card in none of them has been played and gathered.
  void Cards(const std::string& when, bool tableCounts, int playedBy, int played) {
    std::array<int, 54> places{};
    const int deck = dw::DeckSize(t_);
    auto at = [&](int c) {
      if (c < 1 || c > deck) Fault(when, "card code " + std::to_string(c) + " is not in the deck");
      else ++places[c];
    };
    for (int s = 1; s <= 5; ++s) {
      for (int k = 1; k <= 10; ++k)
        if (const int c = t_.Player[s].Hand[k]; c != dw::NoCard && !(s == playedBy && c == played)) at(c);
      for (int i = 1; i <= 20; ++i)
        if (const int c = t_.Player[s].GotCards[i]; c != dw::NoCard) at(c);
      if (tableCounts && t_.Player[s].PlayedCard != dw::NoCard) at(t_.Player[s].PlayedCard);
    }
    for (int p = 1; p <= dw::WidowSize(t_); ++p) at(t_.Widow[p]);
    for (int c = 1; c <= deck; ++c) {
      if (places[c] > 1) Fault(when, "card " + std::to_string(c) + " is in two places");
      if (places[c] == 0 && t_.UsedCards[c] == 0) Fault(when, "card " + std::to_string(c) + " is lost");
    }
  }

  void PictureCards(const std::string& when) {
    int won = 0;
    for (int s = 1; s <= 5; ++s) won += dw::GotCount(t_, s);
    if (won > 20) Fault(when, std::to_string(won) + " picture cards won");
  }

  void Fault(const std::string& when, const std::string& what) {
    if (faults.empty() && qEnvironmentVariableIsSet("DWELKIN_MONKEY_DIAG")) {
      void* frames[60];
      const int n = ::backtrace(frames, 60);
      std::fprintf(stderr, "DIAG fault %s: %s\n", when.c_str(), what.c_str());
      ::backtrace_symbols_fd(frames, n, 2);
    }
    if (faults.size() < 10)
      faults.push_back("game " + std::to_string(t_.GameNo) + " trick " + std::to_string(t_.TrickNo) + ", " + when + ": " + what);
  }

  std::vector<std::string> faults;
  long plays = 0, games = 0;

 private:
  dw::Table& t_;
};

// One window's life: the program's window over a settings file of its own.
// Plain play for the whole-series tests: the first card of the hand that may be played without a
// breach (0 for none), and a modal dialog answered as a careful player would (boxes with OK, the
// player selection with a random line-up and Start, any other dialog cancelled).
int FirstPlainCard(const dw::Table& t) {
  for (int k = 1; k <= 10; ++k)
    if (t.Player[dw::HumanSeat].Hand[k] != 0 && dw::HumanRefusal(t, k) == dw::Refusal::None &&
        !dw::BreaksFollowSuit(t, k))
      return k;
  return 0;
}

void AnswerPlainly(QWidget* modal, bool keepChosenName) {
  if (!modal) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    box->button(QMessageBox::Ok)->click();
  } else if (auto* d = qobject_cast<QDialog*>(modal)) {
    if (auto* random = d->findChild<QPushButton*>("btnRandom"); random && random->isVisible()) {
      if (auto* name = d->findChild<QComboBox*>("cmbPlName"); name && (!keepChosenName || name->currentIndex() < 0)) {
        name->setCurrentIndex(0);
        emit name->activated(0);
      }
      QTest::mouseClick(random, Qt::LeftButton);
      QTest::mouseClick(d->findChild<QPushButton*>("btnStart"), Qt::LeftButton);
    } else {
      d->reject();
    }
  }
}

struct Program {
  Program(const QString& folder, const char* rules, int mode, std::uint64_t seed, bool named = true)
      : pictures(QCoreApplication::applicationDirPath()),
        store(QDir(folder).filePath("Vordane.ini")),
        window(pictures),
        help(&window),
        table(window, host, store, media),
        check(table) {
    // The settings as the rule dialog and the options menu leave them.
    {
      dw::StoreBatch batch(store);
      store.DeleteSetting("Rules");
      for (const QString& pair : QString(rules).split(',', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split('=');
        store.SaveSetting("Rules", kv[0].toStdString(), kv[1].toStdString());
      }
      store.SaveSetting("Option", "Speed", "False");
      store.SaveSetting("Option", "Mode", std::to_string(mode));
      if (named && store.GetSetting("HumanName", "1", "").empty()) store.SaveSetting("HumanName", "1", "たろう");
    }
    media.help = &help;
    table.AppPath = QCoreApplication::applicationDirPath().toStdString();
    host.interrupted = [this] { return window.Closing(); };

    window.SetRecordFolder({});
    window.SetFirstSeed(seed);
    window.Attach(&table);
    table.observers.push_back(&check);
    window.show();
    window.activateWindow();
  }
  ~Program() { std::erase(table.observers, &check); }

  dw::Pictures pictures;
  MonkeyHost host;
  dw::QtStore store;
  dw::FrmMain window;
  dw::HelpWindow help;
  MonkeyMedia media;
  dw::Table table;
  TableCheck check;
};

class Monkey {
 public:
  Monkey(Program& p, QRandomGenerator& rng, Watchdog& dog, std::atomic<long>& beats,
         const std::vector<facecorpus::Face>& faces)
      : p_(p), rng_(rng), dog_(dog), beats_(beats), faces_(faces) {
    p_.host.onPause = [this] {
      if (Chance(12)) Act("in a pause");
    };
    dw::SelectionPrompts prompts;
    prompts.input = [this](QWidget*, std::string_view, std::string_view) -> std::optional<std::string> {
      static const char* const names[] = {"たろう", "Rules", "", "Ann/Lee", "名前がとても長いプレイヤーの名前です", "Pelk", "%41\\"};
      if (Chance(5)) return std::nullopt;
      return std::string(names[rng_.bounded(int(std::size(names)))]);
    };
    prompts.openFile = [this](QWidget*, std::string_view, std::string_view, std::string_view) {
      if (Chance(4)) return std::string();
      return faces_[rng_.bounded(int(faces_.size()))].path.toStdString();
    };
    p_.window.Selection().SetPrompts(std::move(prompts));
    // Inside a modal dialog, a message box or a menu the monkey acts from a timer.
    modalTimer_.setInterval(0);
    // A timer does not fire again while its own handler runs, and a step may open a dialog: the
    // step runs from a single shot of its own.
    QObject::connect(&modalTimer_, &QTimer::timeout, [this] {
      if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) return;
      QTimer::singleShot(0, &modalTimer_, [this] {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) Act("in a dialog");
      });
    });
    modalTimer_.start();
  }
  ~Monkey() {
    modalTimer_.stop();
    p_.host.onPause = nullptr;
  }

  long steps = 0;
  long budget = 0;
  bool Done() const { return steps >= budget || p_.window.Closing() || !p_.check.faults.empty(); }

  // One step wherever the program is, then the table's check.
  void Act(const char* where) {
    if (depth_ >= MaxDepth || p_.window.Closing()) {
      // Deep in nested dialogs: only closing ones, so that the stack unwinds.
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
      }
      return;
    }
    ++depth_;
    ++steps;
    ++beats_;
    const bool top = std::string_view(where) == "at the table";
    if (steps >= budget) {
      Say(where, "the window's close");
      p_.window.close();
    } else if (Chance(1500)) {
      Say(where, "the window's close");
      p_.window.close();
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
      InMenu(popup, where);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
      InDialog(modal, where);
    } else {
      AtTheTable(where);
    }
    Check(top);
    --depth_;
  }

 private:
  static constexpr int MaxDepth = 4;

  bool Chance(int oneIn) { return rng_.bounded(oneIn) == 0; }
  template <class T>
  T* Pick(const QList<T*>& list) {
    return list.isEmpty() ? nullptr : list[rng_.bounded(int(list.size()))];
  }
  void Say(const char* where, const QString& what) {
    const dw::Table& t = p_.table;
    char state[96];
    std::snprintf(state, sizeof state, " [depth %d, stopped %d, game %d, trick %d, awaiting %d]", depth_, t.GameStopped,
                  t.GameNo, t.TrickNo, t.AwaitingHumanCard);
    std::string line = std::to_string(steps) + " " + where + ": " + what.toStdString() + state;
    if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
    recent_.push_back(line);
    if (recent_.size() > 200) recent_.pop_front();
    dog_.Doing(std::move(line));
  }

 public:
  // The last steps, for the report of a fault.
  void PrintRecent() const {
    for (const std::string& line : recent_) std::fprintf(stderr, "  %s\n", line.c_str());
  }

 private:

  static QList<QWidget*> Usable(QWidget* root) {
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && w->width() > 0 && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w))
        out.push_back(w);
    return out;
  }

  void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QPointer<QWidget> guard(target);
    if (guard) QTest::keyClick(guard, static_cast<Qt::Key>(key), mods);
  }

  void Click(QWidget* w, const char* where) {
    QPointer<QWidget> guard(w);
    const QPoint at(rng_.bounded(std::max(1, w->width())), rng_.bounded(std::max(1, w->height())));
    Say(where, QStringLiteral("click on %1 %2").arg(w->metaObject()->className(), w->objectName() + w->accessibleName()));
    switch (rng_.bounded(10)) {
      case 0: QTest::mouseDClick(w, Qt::LeftButton, {}, at); break;
      case 1: QTest::mouseClick(w, Qt::RightButton, {}, at); break;
      case 2: QTest::mouseMove(w, at); break;
      default: QTest::mouseClick(w, Qt::LeftButton, {}, at); break;
    }
    (void)guard;
  }

  void RandomKey(QWidget* target, const char* where) {
    static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
                               Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right, Qt::Key_PageUp,
                               Qt::Key_Home,   Qt::Key_End,    Qt::Key_F1,    Qt::Key_Enter};
    static const int letters[] = {Qt::Key_S, Qt::Key_P, Qt::Key_R, Qt::Key_G, Qt::Key_O, Qt::Key_V, Qt::Key_H,
                                  Qt::Key_C, Qt::Key_Q, Qt::Key_N, Qt::Key_D, Qt::Key_1, Qt::Key_2, Qt::Key_5};
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !target->isAncestorOf(focus)) focus = target;
    if (Chance(3)) {
      const int letter = letters[rng_.bounded(int(std::size(letters)))];
      const Qt::KeyboardModifiers mods = Chance(3) ? Qt::ControlModifier : Qt::AltModifier;
      Say(where, QStringLiteral("key %1 with %2").arg(letter).arg(mods.toInt()));
      Key(focus, letter, mods);
    } else {
      const int key = keys[rng_.bounded(int(std::size(keys)))];
      Say(where, QStringLiteral("key %1").arg(key));
      Key(focus, key);
    }
  }

  void InMenu(QWidget* popup, const char* where) {
    static const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Right, Qt::Key_Left};
    Say(where, "a key in a menu");
    Key(popup, keys[rng_.bounded(int(std::size(keys)))]);
  }

  void InDialog(QWidget* modal, const char* where) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && Chance(2)) {
      // As a player answers: one of its buttons.
      if (QAbstractButton* b = Pick(box->buttons())) {
        Say(where, "a message box answered with " + b->text());
        b->click();
      }
      return;
    }
    // The way a player gets on: a name, the selection's random line-up and start, the bid dialog's OK.
    if (auto* name = modal->findChild<QComboBox*>("cmbPlName"); name && name->currentIndex() < 0 && name->count() > 0 && Chance(3)) {
      Say(where, "the first name");
      name->setCurrentIndex(0);
      emit name->activated(0);
      return;
    }
    if (Chance(3)) {
      static const char* const onward[] = {"btnRandom", "btnStart", "btnOK", "btnStart", "btnOk", "cmdOK"};
      if (auto* b = modal->findChild<QAbstractButton*>(onward[rng_.bounded(int(std::size(onward)))]);
          b && b->isVisible() && b->isEnabled()) {
        Say(where, "onward with " + b->objectName());
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    switch (rng_.bounded(12)) {
      case 0:
        Say(where, "the dialog's close box");
        modal->close();
        return;
      case 1:
      case 2:
      case 3: RandomKey(modal, where); return;
      default: break;
    }
    QWidget* w = Pick(Usable(modal));
    if (!w) return;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() > 0 && Chance(2)) {
      const int index = rng_.bounded(combo->count());
      Say(where, QStringLiteral("choose %1 in %2").arg(index).arg(combo->objectName()));
      combo->setCurrentIndex(index);
      emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0) {
      QListWidgetItem* item = list->item(rng_.bounded(list->count()));
      Say(where, "an item of " + list->objectName());
      const QPoint at = list->visualItemRect(item).center();
      Chance(3) ? QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at)
                : QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
      Say(where, "the slider " + slider->objectName());
      slider->setFocus();
      Key(slider, Chance(2) ? Qt::Key_Up : Qt::Key_Down);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      Say(where, "typing");
      QTest::keyClicks(edit, Chance(2) ? QStringLiteral("たろう") : QStringLiteral("x/y"));
    } else {
      Click(w, where);
    }
  }

  void AtTheTable(const char* where) {
    dw::FrmMain& win = p_.window;
    dw::Table& t = p_.table;
    // Sensible now and then: start, bid, play a card, end the series.
    if (Chance(3)) {
      if (win.Action(Ctl::mnuGameStart)->isEnabled()) {
        Say(where, "the menu's start");
        win.Action(Ctl::mnuGameStart)->trigger();
        return;
      }
      for (Ctl c : {Ctl::btnNotStand, Ctl::btnStand, Ctl::btnReStand}) {
        QWidget* b = win.Widget(c);
        if (b->isVisible() && b->isEnabled() && Chance(2)) {
          Say(where, "an auction button");
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      }
      if (t.AwaitingHumanCard != 0) {
        QList<QWidget*> cards;
        for (int k = 1; k <= 13; ++k)
          if (QWidget* c = win.Widget(Ctl::imgCard, k); c->isVisible()) cards.push_back(c);
        if (QWidget* c = Pick(cards)) {
          Say(where, "a card of the hand");
          QTest::mouseClick(c, Qt::LeftButton);
          return;
        }
      }
      if (QDialog* score = win.ScoreTable().Dialog(); score && score->isVisible()) {
        if (auto* ok = score->findChild<QPushButton*>("btnOK"); ok && ok->isEnabled()) {
          Say(where, "the score table's OK");
          QTest::mouseClick(ok, Qt::LeftButton);
          return;
        }
      }
    }
    switch (rng_.bounded(10)) {
      case 0:
      case 1: {
        // A menu command as the menu gives it: only what is enabled.
        QList<QAction*> actions;
        for (int c = 0; c < static_cast<int>(Ctl::Count); ++c)
          if (QAction* a = win.Action(static_cast<Ctl>(c)); a && a->isEnabled() && !(static_cast<Ctl>(c) == Ctl::mnuGameQuit && !Chance(20)))
            actions.push_back(a);
        if (QAction* a = Pick(actions)) {
          Say(where, "the menu's " + a->text());
          a->trigger();
        }
        return;
      }
      case 2: RandomKey(&win, where); return;
      case 3: {
        // Another window of the program: the score table, the rule check, the version box, the help.
        QList<QWidget*> others;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w != &win && w->isVisible() && !qobject_cast<QMenu*>(w)) others.push_back(w);
        if (QWidget* other = Pick(others)) {
          if (Chance(5)) {
            Say(where, "closing another window");
            other->close();
          } else if (QWidget* w = Pick(Usable(other))) {
            Click(w, where);
          } else {
            RandomKey(other, where);
          }
        }
        return;
      }
      default: {
        if (QWidget* w = Pick(Usable(&win))) Click(w, where);
        return;
      }
    }
  }

  void Check(bool top) {
    dw::FrmMain& win = p_.window;
    dw::Table& t = p_.table;
    if (win.Closing()) return;
    if (top && t.GameStopped == 0 && t.GameNo >= 1 && (t.AwaitingHumanCard != 0 || win.Widget(Ctl::btnNotStand)->isVisible()))
      p_.check.Cards("the game waits for the human", true, 0, 0);
    p_.check.PictureCards("a step");
    const bool running = !win.Action(Ctl::mnuGameStart)->isEnabled();
    for (Ctl c : {Ctl::mnuGameStop, Ctl::mnuGameGotcards, Ctl::mnuGameUsedcards, Ctl::mnuGameScore, Ctl::mnuOptionRule})
      if (win.Action(c)->isEnabled() != running) p_.check.Fault("a step", "the menus are neither idle nor running");
    for (Ctl c : {Ctl::mnuGameQuit, Ctl::mnuHelpHelp, Ctl::mnuHelpVersion, Ctl::mnuOptionSpeedFast, Ctl::mnuOptionModeChat})
      if (!win.Action(c)->isEnabled()) p_.check.Fault("a step", "an item that is always there is disabled");
    if (t.GameStopped == 0 && !running) p_.check.Fault("a step", "a game runs while the menus are idle");
    // Four different characters and the human at the table while a game runs.
    if (t.GameStopped == 0) {
      std::array<bool, 12> seated{};
      for (int s = 1; s <= 4; ++s) {
        const int cp = t.Player[s].CpNo;
        if (cp < 1 || cp > 11 || seated[cp]) p_.check.Fault("a step", "seat " + std::to_string(s) + " has character " + std::to_string(cp));
        else seated[cp] = true;
      }
      if (t.Player[dw::HumanSeat].CpNo != 0) p_.check.Fault("a step", "the human's seat has a character");
    }
    if (!running)
      for (int s = 1; s <= 5; ++s)
        if (win.Widget(Ctl::btnPlayerName, s)->isVisible()) p_.check.Fault("a step", "a seat is shown at an idle table");
  }

  Program& p_;
  QRandomGenerator& rng_;
  Watchdog& dog_;
  std::atomic<long>& beats_;
  const std::vector<facecorpus::Face>& faces_;
  QTimer modalTimer_;
  int depth_ = 0;
  const bool trace_ = qEnvironmentVariableIsSet("DWELKIN_MONKEY_TRACE");
  std::deque<std::string> recent_;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomUseOfTheRealWindow() {
    // The offscreen platform's notes on what it cannot do would fill a long run's log.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      if (type == QtWarningMsg && (text.startsWith("This plugin does not support") || text.startsWith("libpng"))) return;
      previous(type, context, text);
    });
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
    const long total = EnvLong("DWELKIN_MONKEY_STEPS", 3000);
    const auto seed = static_cast<quint32>(EnvLong("DWELKIN_MONKEY_SEED", 1));
    QTemporaryDir dir;
    const std::vector<facecorpus::Face> faces = facecorpus::Make(dir.path());
    QRandomGenerator rng(seed);
    std::atomic<long> beats{0};
    Watchdog dog(beats, static_cast<int>(EnvLong("DWELKIN_MONKEY_WATCHDOG", 120)));
    long steps = 0, plays = 0, games = 0;
    for (int life = 0; steps < total; ++life) {
      const char* rules = RuleSets[life % std::size(RuleSets)];
      Program p(dir.path(), rules, 1 + life % 2, seed * 1000u + static_cast<unsigned>(life), life % 3 != 2);
      Monkey monkey(p, rng, dog, beats, faces);
      // A window lives for a few hundred steps, unless the monkey closes it first.
      monkey.budget = std::min<long>(total - steps, 300 + rng.bounded(1200));
      while (!monkey.Done()) {
        monkey.Act("at the table");
        QCoreApplication::processEvents();
      }
      if (!p.window.Closing()) p.window.close();
      QCoreApplication::processEvents();
      steps += monkey.steps;
      plays += p.check.plays;
      games += p.check.games;
      if (!p.check.faults.empty()) {
        std::fprintf(stderr, "The monkey's last steps:\n");
        monkey.PrintRecent();
      }
      if (!p.check.faults.empty())
        QFAIL(qPrintable(QStringLiteral("window %1 (rules \"%2\", mode %3, seed %4): %5")
                             .arg(life).arg(rules).arg(1 + life % 2).arg(seed)
                             .arg(QString::fromStdString(p.check.faults.front()))));
      QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
    qInfo("%ld steps, %ld cards played, %ld games scored", steps, plays, games);
    QVERIFY2(plays > 0, "the monkey never got a card played: the test did not reach the game");
  }

  // An access key's click comes a moment after the key: pressed just before the start, the rule
  // settings and a second start arrive while the series runs, and must change nothing of it.
  void lateClicksOfTheClosedSelectionChangeNothing() {
    QTemporaryDir dir;
    Program p(dir.path(), "Joker=1,JokerPass=1", 1, 9);
    QTimer::singleShot(0, [&] {
      QDialog* d = p.window.Selection().Dialog();
      auto* name = d->findChild<QComboBox*>("cmbPlName");
      name->setCurrentIndex(0);
      emit name->activated(0);
      QTest::mouseClick(d->findChild<QPushButton*>("btnRandom"), Qt::LeftButton);
      d->findChild<QPushButton*>("btnRules")->animateClick();
      d->findChild<QPushButton*>("btnStart")->animateClick();
      d->findChild<QPushButton*>("btnClear")->animateClick();
      QTest::mouseClick(d->findChild<QPushButton*>("btnStart"), Qt::LeftButton);
    });
    p.window.Action(Ctl::mnuGameStart)->trigger();
    QCOMPARE(p.table.GameStopped, dw::i16{0});
    std::array<std::string, 6> seated;
    for (int s = 1; s <= 5; ++s) seated[s] = p.table.Player[s].Name;
    p.store.SaveSetting(seated[1], "Kaisu", "4");
    QTest::qWait(400);  // the late clicks arrive
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(p.table.Joker, dw::i16{1});
    for (int s = 1; s <= 5; ++s) QCOMPARE(p.table.Player[s].Name, seated[s]);
    QCOMPARE(p.store.GetSetting(seated[1], "Kaisu", ""), std::string("4"));
    p.window.close();
  }

  // A start that comes while a stopped game still unwinds (in a pause after the stop) waits for
  // it: the stopped game's steps never go on in the new series. The stop comes at each of the
  // first pauses of a series in turn.
  void aStartWhileTheStoppedGameUnwindsWaitsForIt() {
    QTemporaryDir dir;
    int unwound = 0;
    for (int stopAt = 1; stopAt <= 120; stopAt += 3) {
      Program p(dir.path(), "", 1 + stopAt % 2, 5 + static_cast<unsigned>(stopAt));
      QTimer answer;
      answer.setInterval(0);
      QObject::connect(&answer, &QTimer::timeout, [&answer] {
        QTimer::singleShot(0, &answer, [] { AnswerPlainly(QApplication::activeModalWidget(), false); });
      });
      answer.start();
      int pauses = 0, phase = 0;
      p.host.onPause = [&] {
        dw::Table& t = p.table;
        if (phase == 0 && t.GameStopped == 0 && ++pauses == stopAt) {
          phase = 1;
          p.window.Action(Ctl::mnuGameStop)->trigger();  // answered OK: the table is cleared in this pause
        } else if (phase == 1 && t.GameStopped != 0) {
          phase = 2;
          ++unwound;
          p.window.Action(Ctl::mnuGameStart)->trigger();  // in a pause of the stopped game
        }
      };
      p.window.Action(Ctl::mnuGameStart)->trigger();
      auto play = [&p](int steps) {
        for (int step = 0; step < steps && p.table.GameStopped == 0; ++step) {
          if (QWidget* pass = p.window.Widget(Ctl::btnNotStand); pass->isVisible()) {
            QTest::mouseClick(pass, Qt::LeftButton);
          } else if (p.table.AwaitingHumanCard != 0) {
            if (const int k = FirstPlainCard(p.table)) QTest::mouseClick(p.window.Widget(Ctl::imgCard, k), Qt::LeftButton);
          } else {
            QCoreApplication::processEvents();
          }
        }
      };
      play(400);
      p.host.onPause = nullptr;
      // A start that waited comes once the stopped game has returned; the new series then plays.
      QCoreApplication::processEvents();
      play(200);
      if (!p.check.faults.empty())
        QFAIL(qPrintable(QStringLiteral("stop at pause %1: %2").arg(stopAt).arg(QString::fromStdString(p.check.faults.front()))));
      p.window.close();
    }
    qInfo("%d stops were followed by a pause of the stopped game", unwound);
  }

  // One series to its end through the window: pass in every auction, play the first card that may
  // be played, answer every box with OK.
  void oneWholeSeries() {
    QTemporaryDir dir;
    Program p(dir.path(), "Joker=1,JokerPass=1", 2, 77);
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
      QTimer::singleShot(0, &answer, [] { AnswerPlainly(QApplication::activeModalWidget(), true); });
    });
    answer.start();
    p.window.Action(Ctl::mnuGameStart)->trigger();
    for (int step = 0; step < 5000 && p.table.GameStopped == 0; ++step) {
      if (QWidget* pass = p.window.Widget(Ctl::btnNotStand); pass->isVisible()) {
        QTest::mouseClick(pass, Qt::LeftButton);
      } else if (p.table.AwaitingHumanCard != 0) {
        if (const int k = FirstPlainCard(p.table)) QTest::mouseClick(p.window.Widget(Ctl::imgCard, k), Qt::LeftButton);
      }
      QCoreApplication::processEvents();
    }
    QVERIFY(p.check.faults.empty());
    QCOMPARE(p.check.games, 5);
    // The final table: its OK ends the series once the music has stopped.
    QDialog* score = p.window.ScoreTable().Dialog();
    QVERIFY(score && score->isVisible());
    auto* ok = score->findChild<QPushButton*>("btnOK");
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 20000);
    std::vector<std::string> names;
    for (int s = 1; s <= 5; ++s) names.push_back(p.table.Player[s].Name);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(p.window.Action(Ctl::mnuGameStart)->isEnabled());
    // The series is in every player's record, in the file.
    dw::QtStore file(p.store.fileName());
    for (const std::string& name : names) QCOMPARE(dw::ReadRecord(file, name).kaisu, 1);
    p.window.close();
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
