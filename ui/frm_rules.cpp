/*
 * Builds and runs the rules dialog, one window with two uses: a modal form that edits the Table's
 * rules, and a modeless view of them with the controls disabled. FrmRules creates the dialog on
 * first use, and sets its mode and layout before each showing. The constructor fills the controls
 * from the Table; OK in settings mode writes them back to the Table and its store. OK merely hides
 * the dialog, so the next showing reuses the controls as they stand, whereas cancelling unloads it
 * and the next showing reads the Table afresh.
 */
#include "ui/frm_rules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <array>
#include <functional>

#include "core/media.h"
#include "core/rules.h"
#include "core/store.h"
#include "core/table.h"
#include "ui/frm_main.h"
#include "ui/twips.h"

namespace dw {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Besides being the title, this text marks the settings mode: Ok compares the window title with it
// to decide whether to save.
inline constexpr const char* SettingsCaption = "ルール設定";
inline constexpr const char* CheckCaption = "ルール確認";
inline constexpr const char* Caution = "ルールの変更はプレイヤーの選択時のみ行えます。";
inline constexpr int RulesHelpContext = 14;

// The dialog's size in twips; the places of the controls are in Relayout.
inline constexpr int DialogWidth = 8400;
inline constexpr int DialogHeight = 5535;

// The number scroll bar's value grows downwards: the number shown is 23 minus its value.
inline constexpr int MinLevelBase = 23;

}  // namespace

// Holds the controls and converts between them and the rule fields of the Table. It knows its
// owner just through the unload callback, which reject calls and accept does not.
class RulesDialog : public QDialog {
 public:
  RulesDialog(Table& t, QWidget* parent, std::function<void()> unload);

  void ShowRules();
  void SaveRules();
  void Depend();
  void Relayout(const Twips& tw);
  void SetMode(bool check);
  bool InExec() const { return inExec_; }
  // Shows the dialog modally and returns its result. exec runs a nested event loop in which the
  // dialog can be destroyed, so the guarded pointer is tested before inExec_ is written again.
  int Run() {
    inExec_ = true;
    const QPointer<RulesDialog> self(this);
    const int r = exec();
    if (self) inExec_ = false;
    return r;
  }

  // Cancel, Escape and the title bar's close button all end here. The base call comes first, to
  // hide the dialog and end a modal exec; the callback then makes the owner let go of it.
  void reject() override {
    QDialog::reject();
    if (unload_) unload_();
  }

 private:
  // W needs a constructor taking a text and a parent, which is why the scroll bar and the plain
  // panel are built by hand. The accessible name falls back to the caption; a separate one is
  // passed where the caption carries a shortcut mark or makes no sense without its neighbours.
  template <class W>
  W* Make(QWidget* parent, const char* name, const char* caption, const char* accessible = nullptr) {
    auto* w = new W(Q(caption), parent);
    w->setObjectName(Q(name));
    w->setAccessibleName(Q(accessible ? accessible : caption));
    return w;
  }
  void Ok();
  // Turns the bar's position into the minimum count: position 13 gives 10, position 10 gives 13.
  int MinLevel() const { return MinLevelBase - vscMinLevel_->value(); }

  Table& t_;
  std::function<void()> unload_;
  // True just while exec runs. Visibility can't stand in for it, since the modeless check window
  // is visible too.
  bool inExec_ = false;

  QWidget* fraRule_;
  QGroupBox *fraSA_, *fraTJ_, *fra_Joker_, *fraNoVordane_;
  QRadioButton *optSAasAlmighty_, *optSAasSpeculation_, *optTJasSeiJack_, *optTJasOmoteJack_;
  QCheckBox *chkSame2_, *chkSame2Trump_, *chkSame2Stronger_, *chkYoromeki_;
  QLabel* lblCap1turn_;
  QCheckBox *chk1turnDisableRequest_, *chk1turnDisableSame2_, *chk1turnDisablePartcard_, *chk1turnDisableTrump_;
  QCheckBox* chkJoker_;
  QRadioButton *optJokerRequest_, *optJokerStrong_, *optJokerPostalmighty_;
  std::array<QRadioButton*, 2> optJokerRequestSuit_{};
  QCheckBox *chkJokerRequestStrong_, *chkJokerRequestKillsame2_, *chkJokerRequestSP3_;
  QLabel *lblCapMinLevel_, *lblMinLevel_;
  QScrollBar* vscMinLevel_;
  QCheckBox *chkUraJackHiden_, *chkRestand_, *chkHideCards_, *chkPerfect_, *chkCutGame_;
  QRadioButton *optNoVordaneRedeal_, *optNoVordaneForce_;
  QPushButton *btnOK_, *btnCancel_, *btnHelp_;
  QLabel* lblCaution_;
};

// Creates the controls with their starting states, then connects the signals, and reads the Table
// last, so that changes made by ShowRules already reach the handlers.
RulesDialog::RulesDialog(Table& t, QWidget* parent, std::function<void()> unload)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      t_(t),
      unload_(std::move(unload)) {
  setObjectName("frmRules");
  setWindowTitle(Q(SettingsCaption));

  // All rule controls live under this one panel, so SetMode can disable them together while the
  // buttons and the caution text, children of the dialog itself, stay usable.
  fraRule_ = new QWidget(this);
  fraRule_->setObjectName("fraRule");
  fraRule_->setAccessibleName(Q("ルール"));

  fraSA_ = Make<QGroupBox>(fraRule_, "fraSA", "スペードのエースの呼び方");
  optSAasAlmighty_ = Make<QRadioButton>(fraSA_, "optSAasAlmighty", "「オールマイティ」");
  optSAasSpeculation_ = Make<QRadioButton>(fraSA_, "optSAasSpeculation", "「スペキュレーション」");
  optSAasAlmighty_->setChecked(true);

  fraTJ_ = Make<QGroupBox>(fraRule_, "fraTJ", "切り札のジャックの呼び方");
  optTJasSeiJack_ = Make<QRadioButton>(fraTJ_, "optTJasSeiJack", "「正ジャック」");
  optTJasOmoteJack_ = Make<QRadioButton>(fraTJ_, "optTJasOmoteJack", "「表ジャック」");
  optTJasSeiJack_->setChecked(true);

  chkSame2_ = Make<QCheckBox>(fraRule_, "chkSame2", "セイム2");
  chkSame2Trump_ = Make<QCheckBox>(fraRule_, "chkSame2Trump", "切り札でも行う", "セイム2：切り札でも行う");
  chkSame2Stronger_ =
      Make<QCheckBox>(fraRule_, "chkSame2Stronger", "裏ジャックより強い", "セイム2：裏ジャックより強い");
  chkSame2Trump_->setEnabled(false);
  chkSame2Stronger_->setEnabled(false);
  chkYoromeki_ = Make<QCheckBox>(fraRule_, "chkYoromeki", "よろめき");

  lblCap1turn_ = Make<QLabel>(fraRule_, "lblCap1turn", "1巡目のみの制限");
  chk1turnDisableRequest_ =
      Make<QCheckBox>(fraRule_, "chk1turnDisableRequest", "切り札請求不可", "1巡目のみの制限：切り札請求不可");
  chk1turnDisableSame2_ =
      Make<QCheckBox>(fraRule_, "chk1turnDisableSame2", "セイム2無効", "1巡目のみの制限：セイム2無効");
  chk1turnDisablePartcard_ =
      Make<QCheckBox>(fraRule_, "chk1turnDisablePartcard", "役札無効", "1巡目のみの制限：役札無効");
  chk1turnDisableTrump_ =
      Make<QCheckBox>(fraRule_, "chk1turnDisableTrump", "切り札無効", "1巡目のみの制限：切り札無効");
  chk1turnDisableSame2_->setEnabled(false);

  fraNoVordane_ = Make<QGroupBox>(fraRule_, "fraNoVordane", "誰も立候補しないとき");
  optNoVordaneRedeal_ = Make<QRadioButton>(fraNoVordane_, "optNoVordaneRedeal", "流してカードを配り直す");
  optNoVordaneForce_ = Make<QRadioButton>(fraNoVordane_, "optNoVordaneForce", "強制的にVordaneを決める");
  optNoVordaneRedeal_->setChecked(true);

  chkJoker_ = Make<QCheckBox>(fraRule_, "chkJoker", "ジョーカー使用");
  chkJoker_->setChecked(true);
  // The frame has no title because chkJoker_ sits just above it as its heading; the accessible
  // name makes up for that.
  fra_Joker_ = Make<QGroupBox>(fraRule_, "fra_Joker", "", "ジョーカーの強さ");
  optJokerRequest_ = Make<QRadioButton>(fra_Joker_, "optJokerRequest", "台札時のみ請求", "ジョーカー：台札時のみ請求");
  optJokerRequest_->setToolTip(Q("台札時のみ切り札請求、それ以外の時はパスの代わり"));
  optJokerRequestSuit_[0] =
      Make<QRadioButton>(fra_Joker_, "optJokerRequestSuit0", "切り札請求", "台札時のみ請求：切り札請求");
  optJokerRequestSuit_[1] =
      Make<QRadioButton>(fra_Joker_, "optJokerRequestSuit1", "任意のマーク請求", "台札時のみ請求：任意のマーク請求");
  chkJokerRequestStrong_ =
      Make<QCheckBox>(fra_Joker_, "chkJokerRequestStrong", "台札時は最強", "台札時のみ請求：台札時は最強");
  chkJokerRequestKillsame2_ = Make<QCheckBox>(fra_Joker_, "chkJokerRequestKillsame2", "常にセイム2を無効化",
                                              "台札時のみ請求：常にセイム2を無効化");
  chkJokerRequestSP3_ =
      Make<QCheckBox>(fra_Joker_, "chkJokerRequestSP3", "S3でジョーカー請求", "台札時のみ請求：S3でジョーカー請求");
  optJokerStrong_ = Make<QRadioButton>(fra_Joker_, "optJokerStrong", "常に最強", "ジョーカー：常に最強");
  optJokerPostalmighty_ =
      Make<QRadioButton>(fra_Joker_, "optJokerPostalmighty", "オールマイティに次ぐ", "ジョーカー：オールマイティに次ぐ");
  // Two groups share the joker frame: the joker's strength, and the suit the request joker asks.
  auto* strength = new QButtonGroup(this);
  // Radio buttons under one parent exclude each other by default, so without separate groups
  // choosing a suit would clear the chosen strength.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(optJokerRequest_), static_cast<QAbstractButton*>(optJokerStrong_),
                             static_cast<QAbstractButton*>(optJokerPostalmighty_)})
    strength->addButton(b);
  auto* requestSuit = new QButtonGroup(this);
  requestSuit->addButton(optJokerRequestSuit_[0]);
  requestSuit->addButton(optJokerRequestSuit_[1]);
  // ShowRules leaves these two choices alone when Joker is 0, so ticking the joker box in a newly
  // created dialog starts from the request joker with the first suit option.
  optJokerRequest_->setChecked(true);
  optJokerRequestSuit_[0]->setChecked(true);

  lblCapMinLevel_ = Make<QLabel>(fraRule_, "lblCapMinLevel", "立候補最低枚数");
  lblMinLevel_ = Make<QLabel>(fraRule_, "lblMinLevel", "10", "立候補最低枚数の値");
  lblMinLevel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  vscMinLevel_ = new QScrollBar(Qt::Vertical, fraRule_);
  vscMinLevel_->setObjectName("vscMinLevel");
  vscMinLevel_->setAccessibleName(Q("立候補最低枚数"));
  // Moving up a vertical scroll bar lowers its value, so with the reversed scale the up arrow
  // raises the number shown. The four positions cover the counts 10 to 13.
  vscMinLevel_->setRange(10, 13);
  vscMinLevel_->setSingleStep(1);
  vscMinLevel_->setPageStep(1);
  vscMinLevel_->setValue(13);
  // A scroll bar takes no keyboard focus by default; without this the Tab key would pass it by in
  // spite of its place in the tab order.
  vscMinLevel_->setFocusPolicy(Qt::StrongFocus);
  lblCapMinLevel_->setBuddy(vscMinLevel_);

  chkUraJackHiden_ = Make<QCheckBox>(fraRule_, "chkUraJackHiden", "裏ジャックは台札制限無し");
  chkRestand_ = Make<QCheckBox>(fraRule_, "chkRestand", "立ち直し（副官・切り札の変更）可能");
  chkHideCards_ = Make<QCheckBox>(fraRule_, "chkHideCards", "カード交換時の捨て札隠蔽");
  chkPerfect_ = Make<QCheckBox>(fraRule_, "chkPerfect", "Vordane軍が20枚取ると負け");
  chkCutGame_ = Make<QCheckBox>(fraRule_, "chkCutGame", "勝敗決定時に試合終了");

  btnOK_ = Make<QPushButton>(this, "btnOK", "設定(&O)", "設定");
  btnCancel_ = Make<QPushButton>(this, "btnCancel", "ｷｬﾝｾﾙ(&C)", "キャンセル");
  btnHelp_ = Make<QPushButton>(this, "btnHelp", "ヘルプ(&H)", "ヘルプ");
  btnOK_->setDefault(true);
  lblCaution_ = Make<QLabel>(this, "lblCaution", Caution);
  lblCaution_->hide();

  // Tab order: down the left column, then the joker and the right column, then the buttons.
  const QList<QWidget*> order = {optSAasAlmighty_, optSAasSpeculation_, optTJasSeiJack_, optTJasOmoteJack_,
                                 chkSame2_, chkSame2Trump_, chkSame2Stronger_, chkYoromeki_,
                                 chk1turnDisableRequest_, chk1turnDisableSame2_, chk1turnDisablePartcard_,
                                 chk1turnDisableTrump_, optNoVordaneRedeal_, optNoVordaneForce_, chkJoker_,
                                 optJokerRequest_, optJokerRequestSuit_[0], optJokerRequestSuit_[1],
                                 chkJokerRequestStrong_, chkJokerRequestKillsame2_, chkJokerRequestSP3_,
                                 optJokerStrong_, optJokerPostalmighty_, vscMinLevel_, chkUraJackHiden_,
                                 chkRestand_, chkHideCards_, chkPerfect_, chkCutGame_, btnOK_, btnCancel_, btnHelp_};
  // The pairs are linked from first to last because each call places its second widget directly
  // after its first.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(chkSame2_, &QCheckBox::toggled, this, [this] { Depend(); });
  connect(chkJoker_, &QCheckBox::toggled, this, [this] { Depend(); });
  // A change of strength signals twice, once for the button going off and once for the one going
  // on. Depend derives everything from the current states, so the repeat gives the same result.
  connect(strength, &QButtonGroup::buttonToggled, this, [this] { Depend(); });
  connect(vscMinLevel_, &QScrollBar::valueChanged, this, [this] {
    lblMinLevel_->setText(QString::number(MinLevel()));
    vscMinLevel_->setAccessibleDescription(QString::number(MinLevel()) + Q("枚"));
  });
  connect(btnOK_, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] { t_.media.ShowHelp(RulesHelpContext); });

  ShowRules();
}

// Copies the Table's rules into the controls. In a radio pair it checks just the chosen button,
// and the exclusive group clears the other.
void RulesDialog::ShowRules() {
  (t_.SAasAlmighty == True ? optSAasAlmighty_ : optSAasSpeculation_)->setChecked(true);
  (t_.TJasSeiJack == True ? optTJasSeiJack_ : optTJasOmoteJack_)->setChecked(true);

  // Bit 1 is the trump option and bit 2 the stronger option: 3 ticks both, while 4 ticks neither
  // yet still counts as on.
  if (t_.Same2 > 0) {
    chkSame2_->setChecked(true);
    chkSame2Trump_->setChecked((t_.Same2 & 1) != 0);
    chkSame2Stronger_->setChecked((t_.Same2 & 2) != 0);
  } else {
    // The two sub-options keep their ticks here; Depend disables them.
    chkSame2_->setChecked(false);
  }

  chkYoromeki_->setChecked(t_.Yoromeki != 0);
  chkRestand_->setChecked(t_.Restand == True);
  chkPerfect_->setChecked(t_.Perfect == True);
  chkCutGame_->setChecked(t_.CutGame == True);
  chkHideCards_->setChecked(t_.HideCards == True);
  chkUraJackHiden_->setChecked(t_.UraJackHiden == True);
  (t_.NoVordane == True ? optNoVordaneForce_ : optNoVordaneRedeal_)->setChecked(true);

  // Only the bits that are set tick their box; the others keep their state.
  if (t_.DISABLERequest & 1) chk1turnDisableRequest_->setChecked(true);
  if (t_.DISABLERequest & 2) chk1turnDisableSame2_->setChecked(true);
  if (t_.DISABLERequest & 4) chk1turnDisablePartcard_->setChecked(true);
  if (t_.DISABLERequest & 8) chk1turnDisableTrump_->setChecked(true);

  // The label is set directly as well, because the bar sends no signal when its value does not
  // change. A Min of 12 puts the bar at 11.
  lblMinLevel_->setText(QString::number(t_.Min));
  vscMinLevel_->setValue(MinLevelBase - t_.Min);

  // Joker is 0 for none, 1 for request, 2 for strong and 3 for postalmighty. JokerPass is decoded
  // under 1 alone: a value of 6, which is 2 + 4, selects the first suit option and ticks the
  // strong and Killsame2 boxes, leaving SP3 clear.
  if (t_.Joker != 0) {
    chkJoker_->setChecked(true);
    if (t_.Joker == 2) {
      optJokerStrong_->setChecked(true);
    } else if (t_.Joker == 3) {
      optJokerPostalmighty_->setChecked(true);
    } else if (t_.Joker == 1) {
      optJokerRequest_->setChecked(true);
      optJokerRequestSuit_[(t_.JokerPass & 1) ? 1 : 0]->setChecked(true);
      chkJokerRequestStrong_->setChecked((t_.JokerPass & 2) != 0);
      chkJokerRequestKillsame2_->setChecked((t_.JokerPass & 4) != 0);
      chkJokerRequestSP3_->setChecked((t_.JokerPass & 8) != 0);
    }
  } else {
    chkJoker_->setChecked(false);
  }

  btnOK_->show();
  // Called outright because a box that already had the right state sends no toggled signal.
  Depend();
}

// Writes the rules to the Table and the store together, so they take effect in memory and are
// kept. The bit values must match those ShowRules decodes.
void RulesDialog::SaveRules() {
  Store& s = t_.store;
  // Both helpers set the Table's field first and store that same field, so the converted value is
  // what gets written.
  const auto boolean = [&](i16& variable, std::string_view key, bool on) {
    variable = on ? True : False;
    WriteBoolean(s, RulesSection, key, variable);
  };
  const auto integer = [&](i16& variable, std::string_view key, int value) {
    variable = static_cast<i16>(value);
    WriteInteger(s, RulesSection, key, variable);
  };

  boolean(t_.SAasAlmighty, "SAasAlmighty", optSAasAlmighty_->isChecked());
  boolean(t_.TJasSeiJack, "TJasSeiJack", optTJasSeiJack_->isChecked());

  // Same2 on without either option is 4: the value stays above 0, with bits 1 and 2 clear.
  int same2 = 0;
  // The trump option alone gives 1, the stronger option alone 2 and both 3. With the main box
  // clear the result is 0, whatever ticks the disabled sub-options still hold.
  if (chkSame2_->isChecked()) {
    same2 = (chkSame2Trump_->isChecked() ? 1 : 0) + (chkSame2Stronger_->isChecked() ? 2 : 0);
    if (same2 == 0) same2 = 4;
  }
  integer(t_.Same2, "Same2", same2);

  boolean(t_.Yoromeki, "Yoromeki", chkYoromeki_->isChecked());
  boolean(t_.Restand, "Restand", chkRestand_->isChecked());
  boolean(t_.HideCards, "HideCards", chkHideCards_->isChecked());
  boolean(t_.Perfect, "Perfect", chkPerfect_->isChecked());
  boolean(t_.CutGame, "CutGame", chkCutGame_->isChecked());
  boolean(t_.NoVordane, "NoVordane", optNoVordaneForce_->isChecked());
  boolean(t_.UraJackHiden, "UraJackHiden", chkUraJackHiden_->isChecked());

  // A sum of one bit per box: request and partcard ticked give 1 + 4 = 5. isChecked ignores
  // whether a box is enabled, so a tick on the Same2 box counts even while Same2 is off.
  integer(t_.DISABLERequest, "DISABLERequest",
          (chk1turnDisableRequest_->isChecked() ? 1 : 0) + (chk1turnDisableSame2_->isChecked() ? 2 : 0) +
              (chk1turnDisablePartcard_->isChecked() ? 4 : 0) + (chk1turnDisableTrump_->isChecked() ? 8 : 0));

  integer(t_.Min, "Min", MinLevel());

  // Clears the field in memory alone; with no joker or another strength, the store keeps its
  // earlier JokerPass. Under the request joker, the second suit option with strong and SP3 gives 1
  // + 2 + 8 = 11.
  t_.JokerPass = 0;
  if (!chkJoker_->isChecked()) {
    integer(t_.Joker, "Joker", 0);
  } else if (optJokerRequest_->isChecked()) {
    integer(t_.Joker, "Joker", 1);
    // The stored JokerPass is read only under the request joker, so it is written only then.
    integer(t_.JokerPass, "JokerPass",
            (optJokerRequestSuit_[1]->isChecked() ? 1 : 0) + (chkJokerRequestKillsame2_->isChecked() ? 4 : 0) +
                (chkJokerRequestStrong_->isChecked() ? 2 : 0) + (chkJokerRequestSP3_->isChecked() ? 8 : 0));
  } else if (optJokerStrong_->isChecked()) {
    integer(t_.Joker, "Joker", 2);
  } else if (optJokerPostalmighty_->isChecked()) {
    integer(t_.Joker, "Joker", 3);
  }
}

// Which controls can be used follows the boxes and options they depend on; a disabled control
// keeps its tick or selection, and only SaveRules decides what counts.
void RulesDialog::Depend() {
  const bool same2 = chkSame2_->isChecked();
  chkSame2Trump_->setEnabled(same2);
  chkSame2Stronger_->setEnabled(same2);
  chk1turnDisableSame2_->setEnabled(same2);

  const bool joker = chkJoker_->isChecked();
  fra_Joker_->setEnabled(joker);
  optJokerRequest_->setEnabled(joker);
  optJokerStrong_->setEnabled(joker);
  optJokerPostalmighty_->setEnabled(joker);

  // The request options need both the joker box and the request strength; Killsame2 needs Same2 on
  // top of these.
  const bool request = joker && optJokerRequest_->isChecked();
  optJokerRequestSuit_[0]->setEnabled(request);
  optJokerRequestSuit_[1]->setEnabled(request);
  chkJokerRequestStrong_->setEnabled(request);
  chkJokerRequestSP3_->setEnabled(request);
  chkJokerRequestKillsame2_->setEnabled(request && same2);
}

// Saves in settings mode alone; in check mode the button just closes the window. The mode is read
// from the title, so a title set anywhere but through SetMode would change what OK does.
void RulesDialog::Ok() {
  if (windowTitle() == Q(SettingsCaption)) SaveRules();
  accept();  // hides the dialog; it stays loaded
}

void RulesDialog::SetMode(bool check) {
  setWindowTitle(Q(check ? CheckCaption : SettingsCaption));
  btnOK_->setText(Q(check ? "確認(&S)" : "設定(&O)"));
  btnOK_->setAccessibleName(Q(check ? "確認" : "設定"));
  lblCaution_->setVisible(check);
  // Qt remembers which children were disabled on their own, so enabling the panel again brings
  // back the state Depend left, with no need to call it here.
  fraRule_->setEnabled(!check);
}

// Places are relative to each control's parent: a button at 240, 270 inside fraSA_, itself at 120,
// 60, lands at 360, 330 on the panel. It runs before each showing, with the main window's current
// twips.
void RulesDialog::Relayout(const Twips& tw) {
  setFont(tw.Font(9));
  setFixedSize(tw.Size(DialogWidth, DialogHeight));
  tw.Place(fraRule_, 0, 0, DialogWidth, 4980);

  // Left column.
  tw.Place(fraSA_, 120, 60, 3960, 840);
  tw.Place(optSAasAlmighty_, 240, 270, 3600, 255);
  tw.Place(optSAasSpeculation_, 240, 540, 3600, 255);
  tw.Place(fraTJ_, 120, 960, 3960, 840);
  tw.Place(optTJasSeiJack_, 240, 270, 3600, 255);
  tw.Place(optTJasOmoteJack_, 240, 540, 3600, 255);
  tw.Place(chkSame2_, 240, 1920, 3600, 255);
  tw.Place(chkSame2Trump_, 600, 2190, 3360, 255);
  tw.Place(chkSame2Stronger_, 600, 2460, 3360, 255);
  tw.Place(chkYoromeki_, 240, 2790, 3600, 255);
  tw.Place(lblCap1turn_, 240, 3120, 3600, 255);
  tw.Place(chk1turnDisableRequest_, 600, 3390, 1680, 255);
  tw.Place(chk1turnDisableSame2_, 2340, 3390, 1680, 255);
  tw.Place(chk1turnDisablePartcard_, 600, 3660, 1680, 255);
  tw.Place(chk1turnDisableTrump_, 2340, 3660, 1680, 255);
  tw.Place(fraNoVordane_, 120, 4020, 3960, 840);
  tw.Place(optNoVordaneRedeal_, 240, 270, 3600, 255);
  tw.Place(optNoVordaneForce_, 240, 540, 3600, 255);

  // Right column: the joker, the minimum count and the other switches.
  tw.Place(chkJoker_, 4440, 60, 3600, 255);
  tw.Place(fra_Joker_, 4320, 300, 3960, 2220);
  tw.Place(optJokerRequest_, 120, 180, 3720, 255);
  tw.Place(optJokerRequestSuit_[0], 480, 450, 1500, 255);
  tw.Place(optJokerRequestSuit_[1], 2040, 450, 1860, 255);
  tw.Place(chkJokerRequestStrong_, 480, 720, 3360, 255);
  tw.Place(chkJokerRequestKillsame2_, 480, 990, 3360, 255);
  tw.Place(chkJokerRequestSP3_, 480, 1260, 3360, 255);
  tw.Place(optJokerStrong_, 120, 1590, 3720, 255);
  tw.Place(optJokerPostalmighty_, 120, 1860, 3720, 255);
  tw.Place(lblCapMinLevel_, 4440, 2760, 1800, 255);
  tw.Place(lblMinLevel_, 6240, 2760, 420, 255);
  tw.Place(vscMinLevel_, 6780, 2640, 255, 495);
  tw.Place(chkUraJackHiden_, 4440, 3240, 3720, 255);
  tw.Place(chkRestand_, 4440, 3510, 3720, 255);
  tw.Place(chkHideCards_, 4440, 3780, 3720, 255);
  tw.Place(chkPerfect_, 4440, 4050, 3720, 255);
  tw.Place(chkCutGame_, 4440, 4320, 3720, 255);

  // A font set on the label itself takes precedence over the dialog's, so it has to be set anew
  // with each layout.
  QFont bold = tw.Font(9, true);
  lblMinLevel_->setFont(bold);

  // The bottom strip lies below the rule panel, which ends at 4980. The caution text ends at 120 +
  // 4440 = 4560, short of the OK button at 4680.
  tw.Place(lblCaution_, 120, 5100, 4440, 255);
  tw.Place(btnOK_, 4680, 5040, 1140, 375);
  tw.Place(btnCancel_, 5910, 5040, 1140, 375);
  tw.Place(btnHelp_, 7140, 5040, 1140, 375);
}

FrmRules::FrmRules(Table& t, FrmMain& main) : t_(t), main_(main) {}

FrmRules::~FrmRules() { delete dialog_.data(); }

// Null while no dialog is loaded; one that OK has hidden is still returned.
QDialog* FrmRules::Window() const { return dialog_.data(); }

// A new dialog reads the Table in its constructor; a loaded one comes back as it stands. The
// callback captures this object, so it must exist for as long as the dialog can be rejected.
RulesDialog* FrmRules::Load() {
  if (!dialog_) dialog_ = new RulesDialog(t_, &main_, [this] { Unload(); });
  return dialog_.data();
}

// Lets go of the dialog along with any unsaved edits. Does nothing when none is loaded.
void FrmRules::Unload() {
  RulesDialog* d = dialog_.data();
  if (!d) return;
  // Cleared before the dialog is closed, so that a nested call finds nothing left to unload and
  // the next Load creates a new dialog.
  dialog_.clear();
  if (d->InExec()) d->done(QDialog::Rejected);  // the modal exec returns once this handler is done
  // Needed for the modeless check window, for which done is not called.
  d->hide();
  // Deletion is put off because this can run inside the dialog's own reject, which must still be
  // able to return.
  d->deleteLater();
}

namespace {
// Needs the final size, so Relayout has to come first. On an available area of 1920 by 1040 at the
// origin, whose centre is 959, 519, a window of 560 by 368 goes to 679, 335. Without a screen it
// stays where it is.
void CentreOnScreen(QWidget* w, QWidget* over) {
  QScreen* screen = over->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}
}  // namespace

// Opens the settings and blocks until they are closed. A call while they are already open modally
// is ignored, as is one while the main window is closing.
void FrmRules::ShowSettings() {
  if (main_.Closing()) return;
  RulesDialog* d = Load();
  if (d->InExec()) return;
  // Qt applies a change of modality when a window is shown, so a visible one has to be hidden
  // before exec.
  if (d->isVisible()) d->hide();  // a check window still open becomes the modal settings
  d->SetMode(false);
  d->Relayout(main_.twips());
  CentreOnScreen(d, &main_);
  // Cancelling unloads the dialog during this call, so d must not be used after it.
  d->Run();
}

// Shows the rules without blocking the game. It gives way to open modal settings, since switching
// the mode there would disable the controls in mid-edit and stop OK from saving.
void FrmRules::ShowCheck() {
  if (main_.Closing()) return;
  RulesDialog* d = Load();
  if (d->InExec()) return;
  d->SetMode(true);
  d->Relayout(main_.twips());
  // A check window already open keeps the place the player gave it and is just brought to the
  // front.
  if (!d->isVisible()) {
    CentreOnScreen(d, &main_);
    d->show();
  }
  d->raise();
  d->activateWindow();
}

// Also ends open modal settings without saving: Unload rejects them, which lets the waiting
// ShowSettings return.
void FrmRules::Close() { Unload(); }

}  // namespace dw
