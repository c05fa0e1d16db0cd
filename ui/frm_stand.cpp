/*
 * Runs one modal dialog in four modes and hands back a single result. Show drives each opening: it
 * loads the defaults if needed, sets the controls for the mode, places them, then blocks in exec
 * until a handler closes the window. The widgets themselves hold the choice; Current reads it out
 * as a StandChoice and Select writes one back, while StandChoice does the counting and builds the
 * result. The flag loaded_ decides whether the next opening keeps the previous choice or starts
 * from the defaults, and result_ carries the answer from the handlers to Show.
 */
#include "ui/frm_stand.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <array>

#include "bidding/aide.h"
#include "core/table.h"
#include "media/pictures.h"
#include "ui/frm_main.h"

namespace dw {

namespace {

// Takes the length from the view, so the text need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int FormWidth = 5925, FormHeight = 2100, RequestHeight = 1150;
// Mark m starts at 240 + (m - 1) * 720, so the fourth spans 2400 to 3015 and ends just before the
// count label at 3120.
constexpr int MarkLeft = 240, MarkStep = 720, MarkTop = 120, MarkSize = 615, MarkPicture = 480;
constexpr int ButtonLeft = 4560, ButtonWidth = 1215, ButtonHeight = 375;
// The wide gap between the characters leaves room for the number, which is a separate label laid
// over this one.
constexpr const char* LevelText = "で　　　　　枚";
constexpr const char* BoxTitle = "Dwelkin";

}  // namespace

// The window itself. Esc and the window's close go through reject(), which is the Cancel button's
// own handler: it does nothing where the mode offers no cancel.
class StandDialog : public QDialog {
 public:
  StandDialog(FrmStand& owner, QWidget* parent) : QDialog(parent), owner_(owner) {}
  void reject() override { owner_.CancelClicked(); }
  // Calls the base class directly: CancelClicked ends here, so going through reject() would call
  // it again without end. It also closes the window in the modes where cancelling is refused.
  void Unload() { QDialog::done(QDialog::Rejected); }

  // Slot 0 stays null, so that the index equals the mark number and the button's id in the group.
  std::array<QToolButton*, 5> optMark{};  // 1..4
  QButtonGroup* marks = nullptr;
  QLabel* lblLevel = nullptr;
  QLabel* lblStandLevel = nullptr;
  QGroupBox* fraAide = nullptr;
  QRadioButton* optPartCard = nullptr;
  QComboBox* cmbPartCard = nullptr;
  QRadioButton* optFree = nullptr;
  QComboBox* cmbAideMark = nullptr;
  QLabel* lblOf = nullptr;
  QComboBox* cmbAideNumber = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;

 private:
  FrmStand& owner_;
};

FrmStand::FrmStand(Table& t, FrmMain& main) : t_(t), main_(main) {}

// The dialog is a child of the main window, which may have destroyed it already; the QPointer then
// reads null and the delete does nothing.
FrmStand::~FrmStand() { delete dlg_.data(); }

QDialog* FrmStand::Dialog() const { return dlg_.data(); }

namespace {

template <class W>
W* Named(W* w, const char* objectName, const QString& accessibleName) {
  w->setObjectName(objectName);
  w->setAccessibleName(accessibleName);
  return w;
}

}  // namespace

// The controls exist once; what the form load sets is done by Load.
void FrmStand::Load() {
  if (!dlg_) {
    auto* d = new StandDialog(*this, &main_);
    dlg_ = d;
    d->setObjectName("frmStand");
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setModal(true);

    d->marks = new QButtonGroup(d);
    d->marks->setExclusive(true);
    static constexpr std::array<const char*, 5> markNames{"", "optMark1", "optMark2", "optMark3", "optMark4"};
    for (int m = 1; m <= 4; ++m) {
      auto* b = Named(new QToolButton(d), markNames[m], Q(SuitName(m)));
      b->setCheckable(true);
      b->setFocusPolicy(Qt::StrongFocus);
      b->setToolTip(Q(SuitName(m)));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
      // The chosen mark stands out from the others at a glance.
      b->setStyleSheet("QToolButton { background: palette(button); border: 1px solid palette(mid); border-radius: 3px; }"
                       "QToolButton:checked { background: palette(highlight); border: 2px solid palette(dark); }"
                       "QToolButton:focus { border: 2px solid palette(highlight); }"
                       "QToolButton:checked:focus { border: 2px solid palette(shadow); }"
                       "QToolButton:disabled { background: palette(window); }");
      // The id is the mark number, so checkedId() answers 1..4 directly, or -1 while no mark is
      // checked.
      d->marks->addButton(b, m);
      d->optMark[m] = b;
    }
    // idClicked comes from clicks and not from setChecked, so Select can set a mark without moving
    // the aide's suit.
    QObject::connect(d->marks, &QButtonGroup::idClicked, d, [this](int m) { MarkClicked(m); });

    d->lblLevel = Named(new QLabel(QString::fromUtf8(LevelText), d), "lblLevel", QString::fromUtf8("枚数"));
    d->lblStandLevel = Named(new QLabel(d), "lblStandLevel", QString());
    d->lblStandLevel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    d->fraAide = Named(new QGroupBox(QString::fromUtf8("副官"), d), "fraAide", QString::fromUtf8("副官"));
    d->optPartCard = Named(new QRadioButton(QString::fromUtf8("役札を指定"), d->fraAide), "optPartCard",
                           QString::fromUtf8("役札を指定"));
    d->cmbPartCard = Named(new QComboBox(d->fraAide), "cmbPartCard", QString::fromUtf8("役札"));
    d->optFree = Named(new QRadioButton(QString::fromUtf8("任意"), d->fraAide), "optFree", QString::fromUtf8("任意"));
    d->cmbAideMark = Named(new QComboBox(d->fraAide), "cmbAideMark", QString::fromUtf8("副官のマーク"));
    // The list counts from 0 and the marks from 1: mark 3 is entry 2.
    for (int m = 1; m <= 4; ++m) d->cmbAideMark->addItem(Q(SuitName(m)));
    d->lblOf = Named(new QLabel(QString::fromUtf8("の"), d->fraAide), "lblOf", QString::fromUtf8("の"));
    d->cmbAideNumber = Named(new QComboBox(d->fraAide), "cmbAideNumber", QString::fromUtf8("副官の数字"));
    for (int n = 1; n <= 13; ++n) d->cmbAideNumber->addItem(Q(NumberName(n)));

    d->btnOK = Named(new QPushButton(QString::fromUtf8("OK(&O)"), d), "btnOK", QString::fromUtf8("OK"));
    d->btnOK->setDefault(true);
    d->btnOK->setAutoDefault(true);
    d->btnCancel = Named(new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), d), "btnCancel", QString::fromUtf8("ｷｬﾝｾﾙ"));
    d->btnCancel->setAutoDefault(false);
    d->btnHelp = Named(new QPushButton(QString::fromUtf8("ヘルプ(&H)"), d), "btnHelp", QString::fromUtf8("ヘルプ"));
    d->btnHelp->setAutoDefault(false);

    QWidget* order[] = {d->optMark[1], d->optMark[2],   d->optMark[3],     d->optMark[4], d->optPartCard,
                        d->cmbPartCard, d->optFree,     d->cmbAideMark,    d->cmbAideNumber, d->btnOK,
                        d->btnCancel,  d->btnHelp};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    QObject::connect(d->optPartCard, &QRadioButton::toggled, d, [this] { Refresh(); });
    QObject::connect(d->optFree, &QRadioButton::toggled, d, [this] { Refresh(); });
    QObject::connect(d->cmbPartCard, &QComboBox::currentIndexChanged, d, [this] { Refresh(); });
    QObject::connect(d->cmbAideMark, &QComboBox::currentIndexChanged, d, [this] { Refresh(); });
    QObject::connect(d->cmbAideNumber, &QComboBox::currentIndexChanged, d, [this] { Refresh(); });
    // Choosing a number names the aide freely.
    QObject::connect(d->cmbAideNumber, &QComboBox::activated, d, [this] { dlg_->optFree->setChecked(true); });
    QObject::connect(d->btnOK, &QPushButton::clicked, d, [this] { OkClicked(); });
    QObject::connect(d->btnCancel, &QPushButton::clicked, d, [this] { CancelClicked(); });
    QObject::connect(d->btnHelp, &QPushButton::clicked, d, [this] { t_.media.ShowHelp(20); });
  }

  // The role cards by the rules in force.
  StandDialog* d = dlg_;
  // Clearing and refilling would otherwise fire currentIndexChanged and run Refresh on a
  // half-filled list. The block lasts to the end of Load; Select calls Refresh itself, so the
  // count is still brought up to date.
  const QSignalBlocker block(d->cmbPartCard);
  d->cmbPartCard->clear();
  // The position in this list is what Current later reports as partIndex, so the entries must keep
  // the order of RoleCardAide's index.
  for (int i = 0; i < RoleCardCount(t_); ++i) d->cmbPartCard->addItem(Q(RoleCardAide(t_, i, Spade).text));
  Select(StandChoice{});
  loaded_ = true;
}

StandChoice FrmStand::Current() const {
  const StandDialog* d = dlg_;
  StandChoice c;
  // Turns the group's -1 for no checked button into 0, the value for no mark.
  c.mark = d->marks->checkedId() > 0 ? d->marks->checkedId() : 0;
  c.partCard = !d->optFree->isChecked();
  c.partIndex = d->cmbPartCard->currentIndex();
  c.aideSuit = d->cmbAideMark->currentIndex();
  c.aideNumber = d->cmbAideNumber->currentIndex();
  return c;
}

void FrmStand::Select(const StandChoice& c) {
  StandDialog* d = dlg_;
  // An exclusive group refuses to uncheck its checked button. With c.mark at 0 the old mark would
  // stay selected, so the rule is lifted while the four are set.
  d->marks->setExclusive(false);
  for (int m = 1; m <= 4; ++m) d->optMark[m]->setChecked(m == c.mark);
  d->marks->setExclusive(true);
  (c.partCard ? d->optPartCard : d->optFree)->setChecked(true);
  d->cmbPartCard->setCurrentIndex(c.partIndex);
  d->cmbAideMark->setCurrentIndex(c.aideSuit);
  d->cmbAideNumber->setCurrentIndex(c.aideNumber);
  // The setters above may already have run Refresh with only part of the choice in place, and
  // changing a mark runs none; this last call shows the count of the whole choice.
  Refresh();
}

// Keeps the count in view: DeclaredCount in a bid, the count the re-stand would commit.
void FrmStand::Refresh() {
  StandDialog* d = dlg_;
  // A request has no count to show, its labels being hidden.
  if (!d || mode_ == BidDialogMode::Request) return;
  const QString count = QString::number(Current().ShownCount(t_, mode_));
  d->lblStandLevel->setText(count);
  d->lblStandLevel->setAccessibleName(count + QString::fromUtf8("枚"));
}

// Runs at every opening, because the height depends on the mode and the scale and pixel ratio are
// read anew.
void FrmStand::Layout(BidDialogMode mode) {
  StandDialog* d = dlg_;
  const Twips& tw = main_.twips();
  d->setFont(tw.Font(9));
  d->setFixedSize(tw.Size(FormWidth, mode == BidDialogMode::Request ? RequestHeight : FormHeight));

  const qreal dpr = d->devicePixelRatioF();
  for (int m = 1; m <= 4; ++m) {
    QToolButton* b = d->optMark[m];
    tw.Place(b, MarkLeft + (m - 1) * MarkStep, MarkTop, MarkSize, MarkSize);
    const QSize picture = tw.Size(MarkPicture, MarkPicture);
    b->setIcon(QIcon(main_.pictures().SuitButton(m, picture, dpr)));
    b->setIconSize(picture);
  }
  tw.Place(d->lblLevel, 3120, 360, 1320, 270);
  // Lies within lblLevel's area, over the gap in its text; being created later, it is drawn on
  // top.
  tw.Place(d->lblStandLevel, 3600, 360, 540, 270);
  d->lblStandLevel->setFont(tw.Font(9, true));
  tw.Place(d->fraAide, 240, 840, 4155, 1155);
  // From here to lblOf and cmbAideNumber the positions are relative to fraAide, their parent, not
  // to the window.
  tw.Place(d->optPartCard, 240, 240, 1290, 300);
  tw.Place(d->cmbPartCard, 1560, 240, 2400, 330);
  tw.Place(d->optFree, 240, 660, 1290, 300);
  tw.Place(d->cmbAideMark, 1560, 720, 1110, 330);
  tw.Place(d->lblOf, 2730, 795, 240, 255);
  tw.Place(d->cmbAideNumber, 3000, 720, 960, 330);
  tw.Place(d->btnOK, ButtonLeft, 180, ButtonWidth, ButtonHeight);
  tw.Place(d->btnCancel, ButtonLeft, 960, ButtonWidth, ButtonHeight);
  tw.Place(d->btnHelp, ButtonLeft, 1440, ButtonWidth, ButtonHeight);

  // Centred on the screen of the table.
  if (const QScreen* screen = main_.screen()) {
    const QRect area = screen->availableGeometry();
    d->move(area.center() - QPoint(d->width() / 2, d->height() / 2));
  }
}

void FrmStand::Prepare(BidDialogMode mode, int disabledMark) {
  StandDialog* d = dlg_;
  // Set before anything else, since Refresh, also when reached through Select, counts by this
  // mode.
  mode_ = mode;
  const bool request = mode == BidDialogMode::Request;
  const bool restand = mode == BidDialogMode::ReStand;

  switch (mode) {
    case BidDialogMode::Bid: d->setWindowTitle(QString::fromUtf8("立つ")); break;
    case BidDialogMode::Forced: d->setWindowTitle(QString::fromUtf8("立つ（強制です。ｷｬﾝｾﾙはできません）")); break;
    case BidDialogMode::ReStand: d->setWindowTitle(QString::fromUtf8("立ち直す")); break;
    case BidDialogMode::Request: d->setWindowTitle(QString::fromUtf8("請求")); break;
  }
  d->setAccessibleName(d->windowTitle());

  // The request shows only the marks and OK.
  d->fraAide->setVisible(!request);
  d->lblLevel->setVisible(!request);
  d->lblStandLevel->setVisible(!request);
  d->btnCancel->setVisible(!request);
  d->btnHelp->setVisible(!request);
  // CancelClicked tests this same enabled state, so disabling the button also makes Esc do nothing
  // in a forced stand.
  d->btnCancel->setEnabled(mode != BidDialogMode::Forced);

  // A re-stand above 18 keeps its aide, above 19 its mark too; it opens on the current trump.
  const bool aideFixed = restand && t_.DeclaredCount > 18;
  // At a declared count of 18 everything can be changed, at 19 only the mark, at 20 neither mark
  // nor aide.
  const bool markFixed = restand && t_.DeclaredCount > 19;
  for (QWidget* w : {static_cast<QWidget*>(d->optPartCard), static_cast<QWidget*>(d->optFree),
                     static_cast<QWidget*>(d->cmbPartCard), static_cast<QWidget*>(d->cmbAideMark),
                     static_cast<QWidget*>(d->cmbAideNumber)})
    w->setEnabled(!aideFixed);
  // Sets all four each time, which also frees a mark that an earlier opening disabled.
  for (int m = 1; m <= 4; ++m) d->optMark[m]->setEnabled(!markFixed);
  if (restand) {
    // Starts from what the controls hold, so an aide that is not fixed keeps its earlier
    // selection, and a trump outside 1..4 leaves the mark alone.
    StandChoice c = Current();
    if (t_.Trump >= 1 && t_.Trump <= 4) c.mark = t_.Trump;
    // The disabled aide controls show the aide the re-stand keeps, so that they cannot cost 2.
    if (aideFixed) c.SelectCurrentAide(t_);
    Select(c);
  }
  // Must follow the re-stand's Select, which could check this very mark again. As in Select, the
  // group has to be non-exclusive for the uncheck to work.
  if (disabledMark >= 1 && disabledMark <= 4) {
    QToolButton* b = d->optMark[disabledMark];
    d->marks->setExclusive(false);
    b->setChecked(false);
    d->marks->setExclusive(true);
    b->setEnabled(false);
  }
  Refresh();
}

BidDialogResult FrmStand::Show(BidDialogMode mode, int disabledMark) {
  if (main_.Closing() || open_) return {};
  if (!loaded_) Load();
  Prepare(mode, disabledMark);
  Layout(mode);
  // An empty result stands for Cancel, so any way out other than OK answers that.
  result_ = {};

  // The first control that takes a choice has the focus: the selected mark, else the first one.
  StandDialog* d = dlg_;
  // OK serves both as the fallback when every mark is disabled and as the sign that no enabled
  // mark was found yet. With mark 1 disabled and 3 checked, the focus goes to 2, then settles on
  // 3.
  QWidget* focus = d->btnOK;
  for (int m = 1; m <= 4; ++m) {
    QToolButton* b = d->optMark[m];
    if (!b->isEnabled()) continue;
    if (b->isChecked()) {
      focus = b;
      break;
    }
    if (focus == d->btnOK) focus = b;
  }
  focus->setFocus(Qt::OtherFocusReason);

  // exec() runs its own event loop, from which Show could be called again; the flag makes such a
  // call return at once.
  open_ = true;
  d->exec();
  open_ = false;
  // The window may have begun closing during the loop; an answer given by then is dropped.
  if (main_.Closing()) return {};
  return result_;
}

// Keeps the widgets and only marks them for reloading. An open dialog is ended through Unload, so
// this works in the forced and request modes too, and Show then returns the emptied result.
void FrmStand::Close() {
  loaded_ = false;
  result_ = {};
  if (dlg_ && dlg_->isVisible()) dlg_->Unload();
}

void FrmStand::MarkClicked(int mark) {
  // In a bid the aide's suit follows the trump.
  if (mode_ == BidDialogMode::Bid || mode_ == BidDialogMode::Forced) dlg_->cmbAideMark->setCurrentIndex(mark - 1);
  // Needed although the combo box may refresh by itself: it sends no signal when its index stays
  // the same, and a re-stand does not touch it.
  Refresh();
}

void FrmStand::OkClicked() {
  StandDialog* d = dlg_;
  const StandChoice c = Current();
  const bool request = mode_ == BidDialogMode::Request;
  // A request needs only a mark, as the aide controls are hidden; an incomplete choice leaves the
  // dialog open after the message.
  const bool complete = request ? c.mark >= 1 : c.Complete();
  if (!complete) {
    QMessageBox::information(d, QString::fromUtf8(BoxTitle),
                             QString::fromUtf8(request ? "請求したいマークを選択してください。"
                                                       : "必ず切り札と副官の指定をしてください。"));
    return;
  }
  result_ = c.Result(t_, mode_);
  d->accept();  // hidden, not unloaded: it keeps its choice within the deal
}

void FrmStand::CancelClicked() {
  StandDialog* d = dlg_;
  // The mode is tested separately because in a request the Cancel button is hidden but still
  // enabled, and Esc would otherwise get through.
  if (mode_ == BidDialogMode::Request || !d->btnCancel->isEnabled()) return;
  // Makes the next Show run Load, so a cancelled choice is not offered again.
  loaded_ = false;
  result_ = {};
  d->Unload();
}

}  // namespace dw
