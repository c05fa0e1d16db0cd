/*
 * Shows the game's table as a Qt window and turns the user's clicks, keys and menu choices into
 * calls on the game. The game's side is a set of control states: Changed takes one altered
 * property at a time to Apply, which writes it to the widget or menu action, and Relayout writes
 * the stored states again after a change of zoom, deck or screen. User input is dropped while no
 * table is attached, and the keeper can hold back or take over much of it. StartSeries fixes a
 * seed and opens a record that listens to the table's events until EndRecord. Once closing_ is
 * set, dialogs are no longer opened and waiting ones return as dismissed.
 */
#include "ui/frm_main.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "bidding/auction.h"
#include "core/options.h"
#include "core/rules.h"
#include "core/table.h"
#include "game/game.h"
#include "game/game_autoplay.h"
#include "game/game_menu.h"
#include "game/game_transcript.h"
#include "game/human_play.h"
#include "media/pictures.h"
#include "ui/deck_choice.h"
#include "ui/frm_about.h"
#include "ui/frm_rules.h"
#include "ui/frm_score.h"
#include "ui/frm_selection.h"
#include "ui/frm_stand.h"
#include "ui/series_keeper.h"
#include "ui/table_widgets.h"

namespace dw {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The area below the menu bar: the table's width, and tall enough for the status strip whole.
constexpr layout::Size ClientArea{layout::Window.width, 6480};
// In twips, like the other layout values. The strip runs from 5850 to the client area's bottom at
// 6480, so it is 630 high; the rule band starts at 6180 and Relayout makes it 285 high, ending at
// 6465, just inside the strip.
constexpr int StripTop = 5850;
constexpr layout::Point lblBackAt{0, StripTop};
constexpr layout::Point shpBacklblRuleAt{0, 6180};
constexpr int StripWidth = ClientArea.width;

// The value is the percentage as text; Attach reads back "150" and "200" and takes anything else
// as 100.
inline constexpr std::string_view ZoomKey = "Zoom";

// The auction buttons' access keys; their captions carry none.
QKeySequence AccessKey(Ctl c) {
  switch (c) {
    case Ctl::btnStand: return QKeySequence(Qt::ALT | Qt::Key_S);
    case Ctl::btnNotStand: return QKeySequence(Qt::ALT | Qt::Key_P);
    case Ctl::btnReStand: return QKeySequence(Qt::ALT | Qt::Key_R);
    default: return {};
  }
}

QString CardName(Card c) {
  // The joker is tested before the range check, so its number need not lie within 1 to 52. Other
  // numbers outside that range give an empty name, which ApplyAccessibleName reads as no card.
  if (c == JokerCard) return QStringLiteral("ジョーカー");
  if (c < 1 || c > 52) return {};
  return Q(SuitName(SuitOf(c))) + QStringLiteral("の") + Q(NumberName(NumberOf(c)));
}

QString PictureName(const Picture& p) {
  switch (p.kind) {
    case Picture::Kind::Card: return CardName(static_cast<Card>(p.id));
    case Picture::Kind::Back: return QStringLiteral("裏向きのカード");
    case Picture::Kind::Mark:
      // Marks 0 and 5 are not suits and get names of their own; the other ids go to SuitName.
      if (p.id == 0) return QStringLiteral("パス");
      if (p.id == 5) return QStringLiteral("副官");
      return Q(SuitName(p.id));
    default: return {};
  }
}

}  // namespace

// The series played in the window, written as it is played: the transcript in the per-user data
// folder, one file a series, each line flushed whole. A file that cannot be written is given up
// quietly; the game never waits for it.
class SeriesRecord : public EventObserver {
 public:
  // A resumed series appends to its record.
  explicit SeriesRecord(const QString& path, bool append = false)
      : out_(path.toStdString(), std::ios::out | (append ? std::ios::app : std::ios::trunc)), writer_(out_) {}
  // Also false after a failed write, since the stream keeps its error state; from then on OnEvent
  // and Note do nothing.
  bool ok() const { return out_.good(); }
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    if (!out_.good()) return;
    if (menuCommand && name == "box") {
      // A menu command's message box: no replay shows it again.
      std::string line = JsonLine(name, fields);
      // Inserts before the last character, the closing brace: {"a":1} becomes {"a":1,"menu":1}.
      // This relies on the line ending in the brace, with the line break added later by Note.
      line.insert(line.size() - 1, R"(,"menu":1)");
      return Note(line);
    }
    writer_.OnEvent(name, fields);
    out_.flush();
  }
  // Writes a finished line as it stands, past the transcript writer, so the caller answers for its
  // form.
  void Note(const std::string& line) {
    if (!out_.good()) return;
    out_ << line << '\n';
    out_.flush();
  }
  // Switched through FrmMain::TagMenuBoxes. It affects "box" events alone; other events are
  // written as usual while it is on.
  bool menuCommand = false;

 private:
  // Declared before writer_, which is constructed on this stream and so needs it to exist first
  // and to be destroyed last.
  std::ofstream out_;
  TranscriptWriter writer_;
};

FrmMain::FrmMain(Pictures& pictures) : pictures_(pictures) {
  setWindowTitle("Dwelkin");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAccessibleName(QStringLiteral("Dwelkin のテーブル"));
  // The keeper and the deck choice come before the build steps, because BuildMenus lets both add
  // items and ApplyPicture asks the keeper. DesignState needs the widgets and actions to exist,
  // and Relayout comes last to place them from the states just set.
  keeper_ = std::make_unique<SeriesKeeper>(*this);
  decks_ = std::make_unique<DeckChoice>(*this);
  BuildControls();
  BuildMenus();
  DesignState();
  Relayout();
}

// The table is made after the window and goes first, so the window must not reach it here; the
// series record it may still hold is closed with the window.
FrmMain::~FrmMain() = default;

// Creates the widgets once and connects them; positions, captions and visibility come later from
// the control states. The handlers test table_ when they run, not when they are connected, because
// there is no table until Attach.
void FrmMain::BuildControls() {
  surface_ = new TableSurface(this);
  // Both functions read twips_ at each call, so printed text follows a zoom change without being
  // set up again.
  surface_->font = [this] { return twips_.Font(36); };
  surface_->place = [this](int left, int top) { return QPoint(twips_.Px(left), twips_.Px(top)); };
  setCentralWidget(surface_);

  lblBack_ = new Panel(surface_, QColor(0xd4, 0xd0, 0xc8), QColor(0x80, 0x80, 0x80));
  shpBacklblRule_ = new Panel(surface_, QColor(0xe8, 0xe6, 0xe0), QColor(0xe8, 0xe6, 0xe0));
  lblStatus_ = new QLabel(surface_);
  lblStatus_->setAlignment(Qt::AlignCenter);
  lblRule_ = new LinkLabel(surface_);
  lblRule_->setAlignment(Qt::AlignCenter);
  connect(static_cast<LinkLabel*>(lblRule_), &LinkLabel::clicked, this, [this] {
    // The table test has to come first: Rules() makes its dialog from *table_.
    if (table_ && lblRule_->isVisible()) Rules().ShowCheck();
  });

  shpBacklblMsg_ = new Panel(surface_, QColor(0xff, 0xfb, 0xf0), QColor(0x30, 0x50, 0x30));
  imgFace_ = new PictureBox(surface_, true);
  lblPlName_ = new QLabel(surface_);
  lblMsg_ = new QLabel(surface_);
  lblMsg_->setWordWrap(true);
  lblMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* l : {lblPlName_, lblMsg_}) l->setStyleSheet("color: black; background: transparent;");

  for (int s = 1; s <= 5; ++s) {
    imgGetCard_[s] = new PictureBox(surface_);
    imgGetCard_[s]->SetClickable(true);
    connect(imgGetCard_[s], &PictureBox::clicked, this, [this, s] {
      if (table_) imgGetCard_Click(*table_, s);
    });
    lblGetCard_[s] = new QLabel(surface_);
    lblGetCard_[s]->setAlignment(Qt::AlignCenter);
    lblGetCard_[s]->setStyleSheet("color: white; background: transparent;");
    imgRole_[s] = new PictureBox(surface_);
    btnPlayerName_[s] = new QToolButton(surface_);
    btnPlayerName_[s]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnPlayerName_[s]->setFocusPolicy(Qt::StrongFocus);
    connect(btnPlayerName_[s], &QToolButton::clicked, this, [this, s] {
      // The keeper sees the click before the game does; when Poke returns false, the game is not
      // told of it.
      if (table_ && keeper_->Poke(s)) btnPlayerName_Click(*table_, s);
    });
  }
  // A loop of its own, after all the seats: Qt stacks later siblings on top, so a thrown card lies
  // above every seat's button and pile.
  for (int s = 1; s <= 5; ++s) imgThrownCard_[s] = new PictureBox(surface_);

  hand_.clear();
  for (int k = 1; k <= 13; ++k) {
    imgCard_[k] = new HandCard(surface_, k);
    hand_.push_back(imgCard_[k]);
    connect(imgCard_[k], &PictureBox::clicked, this, [this, k] {
      if (table_ && keeper_->AcceptsHuman()) imgCard_Click(*table_, k);
    });
    connect(imgCard_[k], &HandCard::pointed, this, [this](int k, int x, int y, Qt::MouseButtons b, Qt::KeyboardModifiers m) {
      if (!table_ || !keeper_->AcceptsHuman()) return;
      // The pointer arrives in pixels and the game wants twips, so the factor shrinks as the zoom
      // grows: at 200 percent one pixel counts for half as many twips as at 100 percent.
      const double perPixel = layout::TwipsPerPixel / twips_.zoom;
      imgCard_MouseMove(*table_, k, static_cast<int>(b), static_cast<int>(m), static_cast<int>(x * perPixel),
                        static_cast<int>(y * perPixel));
    });
    // The keyboard's choice during play raises the card as the pointer does.
    connect(imgCard_[k], &HandCard::focused, this, [this](int k) {
      // Focus has no pointer position, so the move is reported without buttons or modifiers at the
      // card's corner.
      if (table_ && keeper_->AcceptsHuman()) imgCard_MouseMove(*table_, k, 0, 0, 0, 0);
    });
  }
  // Done after the loop, when hand_ holds all thirteen cards from left to right.
  for (HandCard* c : hand_) c->SetRow(&hand_);

  btnStand_ = new QPushButton(surface_);
  btnNotStand_ = new QPushButton(surface_);
  btnReStand_ = new QPushButton(surface_);
  connect(btnStand_, &QPushButton::clicked, this, [this] {
    if (table_ && keeper_->AcceptsHuman()) btnStand_Click(*table_);
  });
  connect(btnNotStand_, &QPushButton::clicked, this, [this] {
    if (table_ && keeper_->AcceptsHuman()) btnNotStand_Click(*table_);
  });
  connect(btnReStand_, &QPushButton::clicked, this, [this] {
    if (table_ && keeper_->AcceptsHuman()) btnReStand_Click(*table_);
  });

  lblJudge_ = new QLabel(surface_);
  lblJudge_->setAlignment(Qt::AlignCenter);
  lblJudge_->setStyleSheet("color: #000080; background: white; padding: 0px 2px;");

  tmrKeepEnabled_ = new QTimer(this);
  // In milliseconds. The timer does not start here; Apply starts and stops it from the
  // tmrKeepEnabled state.
  tmrKeepEnabled_->setInterval(100);
  connect(tmrKeepEnabled_, &QTimer::timeout, this, &FrmMain::TimerTick);

  // Tab order: the hand from left to right, the auction buttons, the seats, the piles, the link.
  QWidget* previous = nullptr;
  // setTabOrder links two widgets at a time, so each call ties its widget to the one before; the
  // first call only remembers its widget. The calls below therefore have to stand in the wanted
  // order.
  auto chain = [&previous](QWidget* w) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  };
  for (int k = 1; k <= 13; ++k) chain(imgCard_[k]);
  for (QWidget* w : {static_cast<QWidget*>(btnStand_), static_cast<QWidget*>(btnReStand_),
                     static_cast<QWidget*>(btnNotStand_)})
    chain(w);
  for (int s = 1; s <= 5; ++s) chain(btnPlayerName_[s]);
  for (int s = 1; s <= 5; ++s) chain(imgGetCard_[s]);
  chain(lblRule_);
}

void FrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  // Files each action under its control id in actions_, where Apply finds it to set the enabled
  // and checked states. The action itself only sends the id to MenuCommand, so a new item also
  // needs a case there or in the keeper.
  auto item = [this](QMenu* menu, Ctl c, const QString& caption, QKeySequence shortcut = {}, bool checkable = false) {
    QAction* a = menu->addAction(caption);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    a->setCheckable(checkable);
    actions_[static_cast<std::size_t>(c)] = a;
    connect(a, &QAction::triggered, this, [this, c] { MenuCommand(c); });
    return a;
  };
  QMenu* game = bar->addMenu(QStringLiteral("ゲーム(&G)"));
  item(game, Ctl::mnuGameStart, QStringLiteral("開始(&S)..."));
  item(game, Ctl::mnuGameStop, QStringLiteral("中止(&T)"));
  game->addSeparator();
  item(game, Ctl::mnuGameGotcards, QStringLiteral("取ったカードのチェック(&G)..."), QKeySequence(Qt::CTRL | Qt::Key_G));
  item(game, Ctl::mnuGameUsedcards, QStringLiteral("既出カードのチェック(&C)..."), QKeySequence(Qt::CTRL | Qt::Key_C));
  item(game, Ctl::mnuGameScore, QStringLiteral("成績表(&R)..."), QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* beforeQuit = game->addSeparator();
  item(game, Ctl::mnuGameQuit, QStringLiteral("終了(&Q)"));
  keeper_->AddMenuItems(game, beforeQuit);

  QMenu* option = bar->addMenu(QStringLiteral("オプション(&O)"));
  QMenu* speed = option->addMenu(QStringLiteral("スピード(&S)"));
  item(speed, Ctl::mnuOptionSpeedFast, QStringLiteral("高速(&F)"), {}, true);
  item(speed, Ctl::mnuOptionSpeedSlow, QStringLiteral("低速(&L)"), {}, true);
  QMenu* sound = option->addMenu(QStringLiteral("サウンド(&P)"));
  item(sound, Ctl::mnuOptionSoundBGM, QStringLiteral("BGM(&B)"), {}, true);
  item(sound, Ctl::mnuOptionSoundEffect, QStringLiteral("効果音(&E)"), {}, true);
  QMenu* mode = option->addMenu(QStringLiteral("メッセージモード(&M)"));
  item(mode, Ctl::mnuOptionModeNormal, QStringLiteral("普通(&H)"), {}, true);
  item(mode, Ctl::mnuOptionModeChat, QStringLiteral("お喋り(&C)"), {}, true);
  option->addSeparator();
  item(option, Ctl::mnuOptionRule, QStringLiteral("ルール確認(&R)..."), QKeySequence(Qt::CTRL | Qt::Key_R));
  item(option, Ctl::mnuOptionShowlbl, QStringLiteral("判定理由の表示(&J)"), {}, true);

  QMenu* view = bar->addMenu(QStringLiteral("表示(&V)"));
  // An action group is exclusive by default, so ticking one zoom unticks the others. These actions
  // stay out of actions_ and call SetZoom directly, without passing through MenuCommand.
  auto* zoom = new QActionGroup(this);
  // The order has to match the list of percentages in SetZoom, which ticks the actions by
  // position.
  const std::array<std::pair<int, const char*>, 3> zooms{{{100, "100 %(&1)"}, {150, "150 %(&5)"}, {200, "200 %(&2)"}}};
  for (std::size_t z = 0; z < zooms.size(); ++z) {
    QAction* a = view->addAction(QString::fromUtf8(zooms[z].second));
    a->setCheckable(true);
    zoom->addAction(a);
    zoomActions_[z] = a;
    const int percent = zooms[z].first;
    connect(a, &QAction::triggered, this, [this, percent] { SetZoom(percent); });
  }
  view->addSeparator();
  decks_->AddMenu(view);

  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  item(help, Ctl::mnuHelpHelp, QStringLiteral("Vordaneのヘルプ(&N)..."));
  help->addSeparator();
  item(help, Ctl::mnuHelpVersion, QStringLiteral("バージョン情報(&V)..."));
}

// The controls as the window is designed: positions, captions, what is hidden and disabled.
void FrmMain::DesignState() {
  // From here on only control states are set, through the same setters the game uses. Sizes are
  // not part of the state; Apply supplies them for each kind of control.
  for (int s = 1; s <= 5; ++s) {
    Move(Ctl::btnPlayerName, s, layout::btnPlayerName[s].left, layout::btnPlayerName[s].top);
    SetVisible(Ctl::btnPlayerName, s, false);
    Move(Ctl::imgRole, s, layout::imgRole[s].left, layout::imgRole[s].top);
    Move(Ctl::imgGetCard, s, layout::imgGetCard[s].left, layout::imgGetCard[s].top);
    Move(Ctl::lblGetCard, s, layout::lblGetCard[s].left, layout::lblGetCard[s].top);
    Move(Ctl::imgThrownCard, s, layout::imgThrownCard[s].left, layout::imgThrownCard[s].top);
    SetBold(Ctl::lblGetCard, s, true);
  }
  for (int k = 1; k <= 13; ++k) {
    Move(Ctl::imgCard, k, layout::HandLeft(k), layout::HandTop);
    SetVisible(Ctl::imgCard, k, false);
  }
  // The marks have no widget here: Widget gives null for them, so this changes the state alone.
  for (int m = 0; m <= 5; ++m) SetVisible(Ctl::imgMark, m, false);
  Move(Ctl::shpBacklblMsg, 0, layout::shpBacklblMsg.left, layout::shpBacklblMsg.top);
  Move(Ctl::imgFace, 0, layout::imgFace.left, layout::imgFace.top);
  Move(Ctl::lblPlName, 0, layout::lblPlName.left, layout::lblPlName.top);
  Move(Ctl::lblMsg, 0, layout::lblMsg.left, layout::lblMsg.top);
  // The left edge is a placeholder, since Apply centres this label by the width of its text.
  Move(Ctl::lblJudge, 0, 0, layout::lblJudgeTop);
  Move(Ctl::lblStatus, 0, layout::lblStatus.left, layout::lblStatus.top);
  Move(Ctl::lblBack, 0, lblBackAt.left, lblBackAt.top);
  Move(Ctl::shpBacklblRule, 0, shpBacklblRuleAt.left, shpBacklblRuleAt.top);
  Move(Ctl::lblRule, 0, layout::lblRule.left, layout::lblRule.top);
  Move(Ctl::btnStand, 0, layout::btnStand.left, layout::btnStand.top);
  Move(Ctl::btnNotStand, 0, layout::btnNotStand.left, layout::btnNotStand.top);
  Move(Ctl::btnReStand, 0, layout::btnReStand.left, layout::btnReStand.top);
  SetBold(Ctl::lblJudge, 0, true);
  for (Ctl c : {Ctl::shpBacklblMsg, Ctl::imgFace, Ctl::lblMsg, Ctl::lblRule, Ctl::lblJudge, Ctl::btnStand,
                Ctl::btnNotStand, Ctl::btnReStand})
    SetVisible(c, 0, false);
  SetCaption(Ctl::lblRule, 0, "　　ルール確認...");
  SetCaption(Ctl::btnStand, 0, "立つ");
  SetCaption(Ctl::btnNotStand, 0, "パス");
  SetCaption(Ctl::btnReStand, 0, "立ち直す");
  // Keeps the music poll off until the game turns it on.
  SetEnabled(Ctl::tmrKeepEnabled, 0, false);
  for (Ctl c : {Ctl::mnuGameStop, Ctl::mnuGameGotcards, Ctl::mnuGameUsedcards, Ctl::mnuGameScore, Ctl::mnuOptionRule})
    SetEnabled(c, 0, false);
  SetChecked(Ctl::mnuOptionSpeedSlow, 0, true);
  SetChecked(Ctl::mnuOptionShowlbl, 0, true);
}

// Accepts null, which detaches the window and loads nothing. With a table it reads the stored
// options, rules, zoom and deck, and hands the table to the keeper last, when those are in place.
void FrmMain::Attach(Table* table) {
  table_ = table;
  if (!table_) return;
  Table& t = *table_;
  // Form_Load.
  LoadOptions(t);
  LoadRules(t);
  const std::string zoom = t.store.GetSetting(OptionSection, ZoomKey, "100");
  SetZoom(zoom == "150" ? 150 : zoom == "200" ? 200 : 100);
  // No series is running yet, so the table begins as stopped.
  t.GameStopped = True;
  decks_->Attach(t);
  keeper_->Attach(t);
}

void FrmMain::SetRecordFolder(const QString& folder) { recordFolder_ = folder; }

void FrmMain::SetZoom(int percent) {
  // Any value other than 150 or 200 counts as 100; 125, for example, gives a zoom of 1.0.
  if (percent != 150 && percent != 200) percent = 100;
  twips_.zoom = percent / 100.0;
  for (std::size_t z = 0; z < zoomActions_.size(); ++z)
    if (zoomActions_[z]) zoomActions_[z]->setChecked(percent == std::array{100, 150, 200}[z]);
  Relayout();
}

// Places every control from what the game set, at the zoom; the window keeps a fixed size.
void FrmMain::Relayout() {
  // Fonts are made from the zoom as well, so the menus grow with the table. The search for menus
  // is recursive and so reaches the submenus.
  QFont menuFont = twips_.Font(9);
  menuBar()->setFont(menuFont);
  for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setFont(menuFont);
  surface_->setFixedSize(twips_.Size(ClientArea.width, ClientArea.height));
  lblBack_->setGeometry(twips_.Rect(lblBackAt.left, lblBackAt.top, StripWidth, ClientArea.height - StripTop));
  shpBacklblRule_->setGeometry(twips_.Rect(shpBacklblRuleAt.left, shpBacklblRuleAt.top, StripWidth, 285));
  // The states are applied again property by property, because sizes, fonts and pictures all
  // depend on the zoom. ZOrder is left out: applying it would raise controls and disturb the
  // stacking the game has set.
  for (int s = 1; s <= 5; ++s)
    for (Ctl c : {Ctl::btnPlayerName, Ctl::imgRole, Ctl::imgGetCard, Ctl::lblGetCard, Ctl::imgThrownCard})
      for (Prop p : {Prop::Position, Prop::Caption, Prop::Picture, Prop::Visible, Prop::Bold}) Apply(c, s, p);
  for (int k = 1; k <= 13; ++k)
    for (Prop p : {Prop::Position, Prop::Picture, Prop::Visible}) Apply(Ctl::imgCard, k, p);
  for (Ctl c : {Ctl::shpBacklblMsg, Ctl::imgFace, Ctl::lblPlName, Ctl::lblMsg, Ctl::lblStatus, Ctl::lblRule,
                Ctl::btnStand, Ctl::btnNotStand, Ctl::btnReStand, Ctl::lblJudge})
    for (Prop p : {Prop::Position, Prop::Caption, Prop::Picture, Prop::Visible, Prop::Enabled}) Apply(c, 0, p);
  // A fixed size at each zoom: the old one is let go first.
  setMinimumSize(0, 0);
  // QWIDGETSIZE_MAX is Qt's value for no limit. With the earlier fixed size still in force,
  // adjustSize could not take the window from 200 percent back to 100.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  adjustSize();
  setFixedSize(sizeHint());
}

// Seats count from 1 to 5 and hand cards from 1 to 13; an index outside its range gives null, as
// does a control without a widget. The callers test for that. For single controls the index is
// ignored.
QWidget* FrmMain::Widget(Ctl c, int i) const {
  const bool seat = i >= 1 && i <= 5;
  switch (c) {
    case Ctl::frmMain: return surface_;
    case Ctl::btnPlayerName: return seat ? btnPlayerName_[i] : nullptr;
    case Ctl::imgRole: return seat ? imgRole_[i] : nullptr;
    case Ctl::imgGetCard: return seat ? imgGetCard_[i] : nullptr;
    case Ctl::lblGetCard: return seat ? lblGetCard_[i] : nullptr;
    case Ctl::imgThrownCard: return seat ? imgThrownCard_[i] : nullptr;
    case Ctl::imgCard: return i >= 1 && i <= 13 ? imgCard_[i] : nullptr;
    case Ctl::shpBacklblMsg: return shpBacklblMsg_;
    case Ctl::imgFace: return imgFace_;
    case Ctl::lblPlName: return lblPlName_;
    case Ctl::lblMsg: return lblMsg_;
    case Ctl::lblJudge: return lblJudge_;
    case Ctl::lblStatus: return lblStatus_;
    case Ctl::lblBack: return lblBack_;
    case Ctl::shpBacklblRule: return shpBacklblRule_;
    case Ctl::lblRule: return lblRule_;
    case Ctl::btnStand: return btnStand_;
    case Ctl::btnNotStand: return btnNotStand_;
    case Ctl::btnReStand: return btnReStand_;
    default: return nullptr;
  }
}

// Apply takes a non-null result as the sign that the control is a menu item, so the entry has to
// stay null for the others.
QAction* FrmMain::Action(Ctl c) const { return actions_[static_cast<std::size_t>(c)]; }

// Takes one changed property of one control. The widget is updated first and the change is
// reported next, while a running record is still registered; only then may the series end, so the
// change that ends it can still reach the record.
void FrmMain::Changed(Ctl c, int i, Prop what) {
  Apply(c, i, what);
  if (table_) ReportViewChange(*table_, c, i, what);
  // The series is over once Start is usable again.
  if (c == Ctl::mnuGameStart && what == Prop::Enabled && State(c).enabled) {
    // The keeper is told while the record is still open; EndRecord then unregisters and closes it.
    keeper_->SeriesOver();
    EndRecord();
  }
  keeper_->ViewChanged(c, what);
}

void FrmMain::Apply(Ctl c, int i, Prop what) {
  const ControlState& s = State(c, i);
  // Menu items have only these two properties here and end at this return; they have no widget to
  // look up.
  if (QAction* a = Action(c)) {
    if (what == Prop::Enabled) a->setEnabled(s.enabled);
    if (what == Prop::Checked) a->setChecked(s.checked);
    return;
  }
  if (c == Ctl::tmrKeepEnabled) {
    if (what == Prop::Enabled) {
      // The timer's enabled state means running or not: start() begins the polling in TimerTick
      // and stop() ends it.
      if (s.enabled) tmrKeepEnabled_->start();
      else tmrKeepEnabled_->stop();
    }
    return;
  }
  QWidget* w = Widget(c, i);
  // Controls without a widget end here, and so does frmMain, whose widget is the drawing surface
  // itself and is not moved or hidden by a state.
  if (!w || c == Ctl::frmMain) return;
  switch (what) {
    case Prop::Visible: w->setVisible(s.visible); break;
    case Prop::Enabled: w->setEnabled(s.enabled); break;
    case Prop::ZOrder: w->raise(); break;
    case Prop::Picture: ApplyPicture(c, i); break;
    case Prop::Position:
    case Prop::Bold:
    case Prop::Caption:
    case Prop::Checked: {
      // Position, weight and caption are handled as one step, because text, font and geometry
      // depend on each other: a new caption on lblJudge, for instance, also changes its width and
      // left edge. The switch below supplies the size in twips and the font size in points, with 9
      // where nothing else is set.
      const QString text = Q(s.caption);
      int width = 0, height = 0;
      double points = 9;
      switch (c) {
        case Ctl::btnPlayerName:
          width = layout::btnPlayerNameSize.width, height = layout::btnPlayerNameSize.height, points = 7.5;
          break;
        case Ctl::imgRole: width = layout::imgRoleSize.width, height = layout::imgRoleSize.height; break;
        case Ctl::imgGetCard:
        case Ctl::imgThrownCard: width = layout::BigCardSize.width, height = layout::BigCardSize.height; break;
        case Ctl::lblGetCard:
          width = layout::lblGetCardSize.width, height = layout::lblGetCardSize.height, points = 11.25;
          break;
        case Ctl::imgCard: width = layout::HandCardSize.width, height = layout::HandCardSize.height; break;
        case Ctl::shpBacklblMsg: width = layout::shpBacklblMsgSize.width, height = layout::shpBacklblMsgSize.height; break;
        case Ctl::imgFace: width = layout::imgFaceSize.width, height = layout::imgFaceSize.height; break;
        case Ctl::lblPlName:
          width = layout::lblPlNameSize.width, height = layout::lblPlNameSize.height, points = 7.5;
          break;
        case Ctl::lblMsg: width = layout::lblMsgSize.width, height = layout::lblMsgSize.height, points = 10.5; break;
        case Ctl::lblStatus:
          // Centred in the width the window shows, which is narrower than the label.
          width = StripWidth, height = layout::lblStatusSize.height, points = 11.25;
          break;
        case Ctl::lblRule: width = StripWidth, height = layout::lblRuleSize.height; break;
        case Ctl::btnStand:
        case Ctl::btnNotStand:
        case Ctl::btnReStand: width = layout::StandButtonSize.width, height = layout::StandButtonSize.height; break;
        case Ctl::lblJudge: points = 14.25; break;
        default: break;
      }
      const QFont font = twips_.Font(points, s.bold);
      w->setFont(font);
      // The game's texts break lines with a carriage return, which Qt does not show as a line
      // break, so it is turned into a line feed.
      if (auto* label = qobject_cast<QLabel*>(w)) label->setText(QString(text).replace('\r', '\n'));
      else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);  // which also resets the button's shortcut
        if (c == Ctl::btnStand || c == Ctl::btnNotStand || c == Ctl::btnReStand) {
          // Set again after each setText, or Alt+S, Alt+P and Alt+R would be lost with the first
          // caption change.
          button->setShortcut(AccessKey(c));
          button->setToolTip(AccessKey(c).toString(QKeySequence::NativeText));
        }
      }
      if (c == Ctl::lblJudge) {
        // Sized to its text and centred across the table.
        const QSize size = QFontMetrics(font).size(0, QString(text).replace('\r', '\n')) + QSize(twips_.Px(60), 0);
        // The stored left edge is not used. On a table 600 pixels wide, a label 200 pixels wide
        // starts at (600 - 200) / 2 = 200. The 60 twips added to the text width make room for the
        // style sheet's padding.
        w->setGeometry((twips_.Px(ClientArea.width) - size.width()) / 2, twips_.Px(s.top), size.width(), size.height());
      } else {
        w->setGeometry(twips_.Rect(s.left, s.top, width, height));
      }
      if (c == Ctl::btnPlayerName) ApplyPicture(c, i);
      if (c == Ctl::lblRule) static_cast<QLabel*>(w)->setStyleSheet("color: #0000c0; text-decoration: underline;");
      break;
    }
  }
  // Runs for position changes too, because a hand card's accessible description depends on its top
  // edge.
  ApplyAccessibleName(c, i);
}

void FrmMain::ApplyPicture(Ctl c, int i) {
  // The keeper has the last word on what is drawn: it gets the picture from the state and returns
  // the one to show.
  const Picture p = keeper_->Shown(c, i, State(c, i).picture);
  const qreal dpr = devicePixelRatioF();
  if (c == Ctl::btnPlayerName) {
    QToolButton* b = btnPlayerName_[i];
    // A default QSize is invalid, so without a picture, or without a known natural size, the icon
    // area falls back to 49 by 49 below and the button keeps its shape.
    const QSize natural = p.kind == Picture::Kind::None ? QSize() : pictures_.NaturalSize(p);
    // A face from a file is fitted into the button's picture area.
    QSize size = natural.isValid() ? natural : QSize(49, 49);
    if (p.kind == Picture::Kind::FaceFile) size = QSize(49, 49);
    // The product is cut off, not rounded: 49 pixels at 150 percent is 73.5 and becomes 73. The
    // card sizes further down are rounded, so the same numbers would give 74 there.
    size = QSize(static_cast<int>(size.width() * twips_.zoom), static_cast<int>(size.height() * twips_.zoom));
    b->setIconSize(size);
    b->setIcon(p.kind == Picture::Kind::None ? QIcon() : QIcon(pictures_.Pixmap(p, size, dpr)));
    return;
  }
  auto* box = qobject_cast<PictureBox*>(Widget(c, i));
  // Relayout also applies the picture property to labels and buttons, which are not picture boxes;
  // those leave here.
  if (!box) return;
  // An empty pile takes no keyboard focus.
  if (c == Ctl::imgGetCard) box->setFocusPolicy(p.kind == Picture::Kind::None ? Qt::NoFocus : Qt::StrongFocus);
  if (p.kind == Picture::Kind::None) {
    box->SetPixmap({});
    return;
  }
  // The speaking face is fitted to its fixed layout area; every other box takes the picture's
  // natural size, scaled by the zoom.
  QSize size = c == Ctl::imgFace ? twips_.Size(layout::imgFaceSize.width, layout::imgFaceSize.height)
                                 : pictures_.NaturalSize(p);
  if (c != Ctl::imgFace) size = QSize(static_cast<int>(size.width() * twips_.zoom + 0.5), static_cast<int>(size.height() * twips_.zoom + 0.5));
  box->SetPixmap(pictures_.Pixmap(p, size, dpr));
}

// Gives the control the name a screen reader speaks, built from its state. Seat controls begin
// with the player's name, or with the seat number while the name button is blank.
void FrmMain::ApplyAccessibleName(Ctl c, int i) {
  QWidget* w = Widget(c, i);
  if (!w) return;
  const ControlState& s = State(c, i);
  const QString seatName = i >= 1 && i <= 5 ? Q(State(Ctl::btnPlayerName, i).caption) : QString();
  const QString who = seatName.trimmed().isEmpty() ? QStringLiteral("%1番の席").arg(i) : seatName.trimmed();
  const QString picture = PictureName(s.picture);
  QString name;
  switch (c) {
    case Ctl::btnPlayerName: name = who; break;
    case Ctl::imgRole: name = who + QStringLiteral("の役：") + (picture.isEmpty() ? QStringLiteral("なし") : picture); break;
    case Ctl::imgGetCard: name = who + QStringLiteral("の取った絵札：") + (picture.isEmpty() ? QStringLiteral("なし") : picture); break;
    case Ctl::lblGetCard: name = who + QStringLiteral("の取った絵札の枚数：") + Q(s.caption); break;
    case Ctl::imgThrownCard: name = who + QStringLiteral("の場のカード：") + (picture.isEmpty() ? QStringLiteral("なし") : picture); break;
    case Ctl::imgCard:
      name = picture.isEmpty() ? QStringLiteral("手札%1").arg(i) : picture;
      // Coordinates grow downwards, so a top above HandTop means a smaller number: the card is
      // raised. The description is cleared again when it drops back.
      w->setAccessibleDescription(s.top < layout::HandTop ? QStringLiteral("上げてあります") : QString());
      break;
    case Ctl::imgFace: name = QStringLiteral("話している人の顔"); break;
    case Ctl::lblPlName: name = QStringLiteral("話している人：") + Q(s.caption); break;
    case Ctl::lblMsg: name = QStringLiteral("メッセージ：") + Q(s.caption).replace('\r', ' '); break;
    case Ctl::lblJudge: name = QStringLiteral("判定理由：") + Q(s.caption).replace('\r', ' '); break;
    case Ctl::lblStatus: name = QStringLiteral("状況：") + Q(s.caption); break;
    case Ctl::lblRule: name = QStringLiteral("ルール確認"); break;
    case Ctl::btnStand:
    case Ctl::btnNotStand:
    case Ctl::btnReStand: name = Q(s.caption); break;
    case Ctl::shpBacklblMsg: name = QStringLiteral("メッセージ欄"); break;
    default: return;
  }
  // Apply comes here after almost any property change, so a name that stayed the same is not set
  // again.
  if (w->accessibleName() != name) w->setAccessibleName(name);
  // A new player name reaches the role, pile, count and thrown card of that seat through one more
  // call each. The recursion ends there, since none of those is a name button.
  if (c == Ctl::btnPlayerName) {
    // The seat's other controls are named after it.
    for (Ctl other : {Ctl::imgRole, Ctl::imgGetCard, Ctl::lblGetCard, Ctl::imgThrownCard})
      if (Widget(other, i)) ApplyAccessibleName(other, i);
  }
}

// The one entry for the items kept in actions_. A command without a table, or during closing, is
// dropped.
void FrmMain::MenuCommand(Ctl c) {
  if (!table_ || closing_) return;
  Table& t = *table_;
  // True means the keeper has dealt with the command. The checks are still synchronised, because
  // Qt may already have flipped the tick.
  if (keeper_->Command(c)) {
    SyncMenuChecks();
    return;
  }
  switch (c) {
    case Ctl::mnuGameStart:
      if (!State(Ctl::mnuGameStart).enabled) break;
      StartMusic(t, "THEME.MID");
      Selection().ShowModal();
      break;
    case Ctl::mnuGameStop: mnuGameStop_Click(t); break;
    case Ctl::mnuGameGotcards: mnuGameGotcards_Click(t); break;
    case Ctl::mnuGameUsedcards: mnuGameUsedcards_Click(t); break;
    case Ctl::mnuGameScore: mnuGameScore_Click(t); break;
    // Goes through closeEvent, so quitting from the menu saves the options just as the window's
    // close button does.
    case Ctl::mnuGameQuit: close(); break;
    case Ctl::mnuOptionSpeedFast: mnuOptionSpeedFast_Click(t); break;
    case Ctl::mnuOptionSpeedSlow: mnuOptionSpeedSlow_Click(t); break;
    case Ctl::mnuOptionSoundBGM: mnuOptionSoundBGM_Click(t); break;
    case Ctl::mnuOptionSoundEffect: mnuOptionSoundEffect_Click(t); break;
    case Ctl::mnuOptionModeNormal: mnuOptionModeNormal_Click(t); break;
    case Ctl::mnuOptionModeChat: mnuOptionModeChat_Click(t); break;
    case Ctl::mnuOptionShowlbl: mnuOptionShowlbl_Click(t); break;
    case Ctl::mnuOptionRule:
      if (State(Ctl::mnuOptionRule).enabled) Rules().ShowCheck();
      break;
    case Ctl::mnuHelpHelp: t.media.ShowHelp(0); break;
    case Ctl::mnuHelpVersion: {
      // The box is not modal. Choosing the item again while it is open brings the same box to the
      // front.
      FrmAbout& about = About();
      about.show();
      about.raise();
      about.activateWindow();
      break;
    }
    default: break;
  }
  SyncMenuChecks();
}

// Qt ticks a checkable item itself when it is chosen; the game's own state decides.
void FrmMain::SyncMenuChecks() {
  for (Ctl c : {Ctl::mnuOptionSpeedFast, Ctl::mnuOptionSpeedSlow, Ctl::mnuOptionSoundBGM, Ctl::mnuOptionSoundEffect,
                Ctl::mnuOptionModeNormal, Ctl::mnuOptionModeChat, Ctl::mnuOptionShowlbl})
    if (QAction* a = Action(c)) a->setChecked(State(c).checked);
}

// Asks the media whether the sequencer has finished. Only the first seven characters are compared,
// in upper case, so "stopped" with anything after it still counts. Any other answer leaves the
// timer running for the next tick.
void FrmMain::TimerTick() {
  if (!table_) return;
  const std::string answer = table_->media.SendCommand("STATUS SQ MODE");
  const QString mode = Q(answer).left(7).toUpper();
  if (mode == "STOPPED") {
    // The score table may not have been made yet; it is created only when first shown.
    if (score_) score_->EnableOk();
    SetEnabled(Ctl::tmrKeepEnabled, 0, false);
  }
}

// Made at the first call and kept for later ones. It is built from *table_, so the callers have to
// make sure a table is attached. Code that only closes a dialog tests the member instead, so as
// not to create one for that.
FrmStand& FrmMain::Stand() {
  if (!stand_) stand_ = std::make_unique<FrmStand>(*table_, *this);
  return *stand_;
}
FrmSelection& FrmMain::Selection() {
  if (!selection_) selection_ = std::make_unique<FrmSelection>(*table_, *this);
  return *selection_;
}
FrmScore& FrmMain::ScoreTable() {
  if (!score_) score_ = std::make_unique<FrmScore>(*table_, *this);
  return *score_;
}
FrmRules& FrmMain::Rules() {
  if (!rules_) rules_ = std::make_unique<FrmRules>(*table_, *this);
  return *rules_;
}
FrmAbout& FrmMain::About() {
  // The box deletes itself on closing, so this test depends on about_ reading as null afterwards;
  // a new box is then made.
  if (!about_) about_ = new FrmAbout(*this);
  return *about_;
}

void FrmMain::StartSeries() {
  if (!table_ || closing_) return;
  Table& t = *table_;
  // A preset seed is used as it is and then raised by one, so a start value of 41 gives 41, 42, 43
  // for successive series. Without one, the clock's milliseconds are multiplied, where overflow
  // simply wraps in unsigned arithmetic, then halved and masked; the shift binds tighter than the
  // mask.
  const std::uint64_t seed = nextSeed_ ? *nextSeed_
                                       : (static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) * 1000003u) >> 1 &
                                             0x7fffffffffffull;
  if (nextSeed_) *nextSeed_ += 1;
  // Every series plays under a seed of its own, so that the record replays it exactly.
  t.host.SetFixedSeed(seed);
  keeper_->SeriesStarting();
  // Opened before the start is reported, so that the record is already listening and can take the
  // seed down; play begins only after that.
  BeginRecord(seed);
  ReportSeriesStart(t, seed);
  StartGame(t);
}

void FrmMain::BeginRecord(std::uint64_t seed) {
  // Closes a record left from before, so that two are not registered at once.
  EndRecord();
  // An empty folder name turns recording off. mkpath also succeeds when the folder is already
  // there.
  if (recordFolder_.isEmpty() || !QDir().mkpath(recordFolder_)) return;
  const QString name = QStringLiteral("series-%1-%2.jsonl")
                           .arg(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"))
                           .arg(seed);
  record_ = std::make_unique<SeriesRecord>(QDir(recordFolder_).filePath(name));
  if (!record_->ok()) {
    record_.reset();
    return;
  }
  // The table holds a plain pointer while record_ keeps the ownership, so EndRecord has to take it
  // out of the list before the record is destroyed.
  table_->observers.push_back(record_.get());
}

// Can be called with no record open, as BeginRecord and closeEvent do. The erase has to precede
// the reset, or the table would go on sending events to a destroyed observer.
void FrmMain::EndRecord() {
  if (!record_) return;
  if (table_) std::erase(table_->observers, record_.get());
  record_.reset();
}

// Opens the file for appending but does not register the record with the table; events reach it
// from there only after ListenRecord. Returns false, with no record held, when the file cannot be
// opened.
bool FrmMain::ContinueRecord(const QString& path) {
  EndRecord();
  record_ = std::make_unique<SeriesRecord>(path, true);
  if (record_->ok()) return true;
  record_.reset();
  return false;
}

void FrmMain::ListenRecord() {
  // Registers the record once at most: a second entry in the list would write every event twice.
  if (table_ && record_ && std::find(table_->observers.begin(), table_->observers.end(), record_.get()) == table_->observers.end())
    table_->observers.push_back(record_.get());
}

// Null when nothing is being recorded. The window keeps the ownership, and the pointer is good
// only until EndRecord or the next record.
EventObserver* FrmMain::RecordObserver() { return record_.get(); }

// Without a record the line is dropped.
void FrmMain::NoteInRecord(const std::string& line) {
  if (record_) record_->Note(line);
}

// The flag belongs to the current record, so a record opened later starts with it off.
void FrmMain::TagMenuBoxes(bool on) {
  if (record_) record_->menuCommand = on;
}

// A replay wrote into a sealed store, which forgets it: the card deck chosen meanwhile is kept.
void FrmMain::ReplayFinished() { decks_->Save(); }

// Left and top are passed on unscaled; the place function given in BuildControls converts them at
// the current zoom.
void FrmMain::PrintOnSurface(int left, int top, std::string_view text) { surface_->Print({left, top, Q(text)}); }
void FrmMain::ClearSurface() { surface_->Clear(); }

// Turns text with tabs into an HTML table, so that columns line up in a proportional font. Cell
// text is escaped, which lets a "<" show as itself, and white-space:pre keeps runs of spaces.
QString FrmMain::TabTable(const QString& text, bool everyTabAColumn) {
  QString html = QStringLiteral("<table cellspacing='0' cellpadding='1'>");
  for (const QStringList& cells : TabGrid(text, everyTabAColumn)) {
    html += QStringLiteral("<tr>");
    // A row without cells would collapse, so a blank line gets one cell with a non-breaking space.
    if (cells.isEmpty()) html += QStringLiteral("<td>&nbsp;</td>");
    for (const QString& cell : cells)
      html += QStringLiteral("<td style='padding-right:12px; white-space:pre'>") + cell.toHtmlEscaped() +
              QStringLiteral("</td>");
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

MsgBoxResult FrmMain::MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) {
  // Reported before any early return, so observers learn of a box that is not shown as well.
  if (table_) ReportMessageBox(*table_, title, text);
  // A series played through at once answers its boxes unseen.
  if (keeper_->AnswersBoxes()) return MsgBoxResult::Ok;
  // Dismissing means Cancel where the box has that button and OK where it has no other.
  const MsgBoxResult dismissed = style == MsgBoxStyle::OkCancel ? MsgBoxResult::Cancel : MsgBoxResult::Ok;
  if (closing_) return dismissed;
  QString body = Q(text);
  QMessageBox box(this);
  box.setWindowTitle(Q(title));
  box.setFont(twips_.Font(9));
  if (body.contains('\t')) {
    box.setTextFormat(Qt::RichText);
    // The title decides how tabs are split: for this one box every tab counts as a column of its
    // own.
    box.setText(TabTable(body, Q(title) == QStringLiteral("既出カードのチェック")));
  } else {
    box.setTextFormat(Qt::PlainText);
    // The pair is replaced first; the other way round, "a\r\nb" would end up with two line breaks.
    box.setText(body.replace("\r\n", "\n").replace('\r', '\n'));
  }
  box.setStandardButtons(style == MsgBoxStyle::OkCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(style == MsgBoxStyle::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  // exec runs an event loop of its own, in which the window can be closed. CloseDialogs reaches
  // the box through this pointer, which is cleared right after because the box lives on the stack.
  openBox_ = &box;
  const int answer = box.exec();
  openBox_ = nullptr;
  activateWindow();  // the keyboard comes back to the table
  // Closing during the box overrides whatever button was pressed, so the game does not act on an
  // OK.
  if (closing_) return dismissed;
  return answer == QMessageBox::Ok ? MsgBoxResult::Ok : dismissed;
}

// Returns an empty result during closing. A recorded answer from the keeper is used in place of
// the dialog, so a replay passes here without waiting.
BidDialogResult FrmMain::ShowBidDialog(BidDialogMode mode, int disabledMark) {
  if (closing_) return {};
  if (const auto recorded = keeper_->BidAnswer(mode)) return *recorded;
  return Stand().Show(mode, disabledMark);
}
void FrmMain::CloseBidDialog() {
  if (stand_) stand_->Close();
}
void FrmMain::ShowScoreTable(bool final) {
  if (closing_) return;
  // The second argument is false while the music poll runs; TimerTick then calls EnableOk once the
  // music has stopped.
  ScoreTable().WriteScore(final, !State(Ctl::tmrKeepEnabled).enabled);
}
void FrmMain::CloseRuleDialog() {
  if (rules_) rules_->Close();
}

// The open message box goes first, so that its exec can return. Dialogs that were never made are
// skipped, not created.
void FrmMain::CloseDialogs() {
  if (openBox_) openBox_->reject();
  if (stand_) stand_->Close();
  if (rules_) rules_->Close();
  if (score_) score_->Close();
  if (selection_) selection_->Close();
  if (about_) about_->close();
  // Any other window of the program (the help, a file dialog) closes with the table.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
}

// Form_Unload: the options are saved, the music stops and every window closes. The game's steps
// notice the stop after their pauses, which end at once from now on, and the program ends when the
// outermost event loop is reached again.
void FrmMain::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    // Set before anything is closed, because dialogs returning from their event loops test it, and
    // so do MsgBox, ShowBidDialog, ShowScoreTable and StartSeries before they begin something new.
    // It also keeps a second close event from saving and closing twice.
    closing_ = true;
    keeper_->Closing();
    if (table_) {
      Table& t = *table_;
      t.GameStopped = True;
      SaveOptions(t);
      t.store.SaveSetting(OptionSection, ZoomKey, std::to_string(ZoomPercent()));
      StopMusic(t);
      tmrKeepEnabled_->stop();
    }
    CloseDialogs();
    // Last, after the dialogs, so that what they still report on closing can reach the record.
    EndRecord();
  }
  event->accept();
  QCoreApplication::quit();
}

bool FrmMain::event(QEvent* e) {
  // The new screen may have another pixel ratio, and pictures are drawn for the ratio in force at
  // the time.
  if (e->type() == QEvent::ScreenChangeInternal) Relayout();
  if (e->type() == QEvent::KeyPress) {
    // Left and Right with nothing of the hand focused take the keyboard to the hand.
    auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::NoModifier) {
      for (int step = 0; step < 13; ++step) {
        // Right tries cards 1 to 13 and Left 13 down to 1, passing over hidden ones: with cards 1
        // to 4 hidden, Right lands on card 5. If none is visible, the key goes on to QMainWindow.
        HandCard* c = imgCard_[key->key() == Qt::Key_Left ? 13 - step : 1 + step];
        if (c->isVisible()) {
          c->setFocus(Qt::TabFocusReason);
          return true;
        }
      }
    }
  }
  return QMainWindow::event(e);
}

}  // namespace dw
