/*
 * Shows the points of a series in a modeless dialog: a column a player, a row a game, the totals
 * below and the human's place. WriteScore builds the dialog if there is none, lays it out and
 * clears it at each call, then fills it either at once or with a pause after each entry. During
 * such a pause the dialog may be hidden, destroyed or filled again, so the filling checks for this
 * before it goes on. OK and Close only hide the dialog, and the next WriteScore reuses it.
 */
#include "ui/frm_score.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "core/cards.h"
#include "core/table.h"
#include "game/game.h"
#include "ui/frm_main.h"

namespace dw {

namespace {

constexpr int WindowWidth = 6825, WindowHeight = 2670;
constexpr int ColumnStep = 1200;
constexpr double StepPause = 0.05;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int ScoreHeight = 1095;  // the score columns hold the five games

// A label of one line a game. The rows keep one pitch across the columns, so that a game's points
// stand level with its number whatever the font's own line spacing.
class RowsLabel : public QLabel {
 public:
  using QLabel::QLabel;
  double pitch = 15;  // pixels a row
  int offset = 0;     // pixels above the first row inside the contents

 protected:
  // This replaces QLabel's own painting, so the frame has to be drawn here too. The text ends with
  // a line break, and the empty row after it draws nothing.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect().adjusted(margin(), 0, -margin(), 0);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const QStringList rows = text().split('\n');
    const int align = static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextDontClip;
    for (int i = 0; i < rows.size(); ++i) {
      // The product is cut to whole pixels, not the pitch, so that rounding does not add up: a
      // pitch of 14.6 puts the rows at 0, 14, 29, 43 and 58.
      const int top = area.top() + offset + static_cast<int>(i * pitch);
      p.drawText(QRect(area.left(), top, area.width(), static_cast<int>(pitch)), align, rows[i]);
    }
  }
};

// Layout casts lblScore_ and lblGameTimes_ to RowsLabel without a check, so these must be made
// with rows true.
QLabel* MakeLabel(QWidget* parent, const QString& name, Qt::Alignment align, bool rows = false) {
  QLabel* l = rows ? new RowsLabel(parent) : new QLabel(parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align);
  l->setFocusPolicy(Qt::NoFocus);
  return l;
}

}  // namespace

FrmScore::FrmScore(Table& t, FrmMain& main) : t_(t), main_(main) {}

// The main window, as parent, may have deleted the dialog already; the QPointer is then null and
// the delete does nothing.
FrmScore::~FrmScore() { delete dialog_.data(); }

std::string FrmScore::Signed(long value) { return (value >= 0 ? "+ " : "- ") + std::to_string(std::labs(value)); }

void FrmScore::Build() {
  auto* d = new QDialog(&main_);
  dialog_ = d;
  d->setObjectName("frmScore");
  d->setWindowTitle("成績表");
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                    Qt::MSWindowsFixedSizeDialogHint);
  d->setModal(false);
  for (int i = 1; i <= 5; ++i) {
    lblPlName_[i] = MakeLabel(d, QStringLiteral("lblPlName%1").arg(i), Qt::AlignHCenter | Qt::AlignTop);
    lblScore_[i] = MakeLabel(d, QStringLiteral("lblScore%1").arg(i), Qt::AlignRight | Qt::AlignTop, true);
    lblScore_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblScore_[i]->setMargin(1);
    lblTotal_[i] = MakeLabel(d, QStringLiteral("lblTotal%1").arg(i), Qt::AlignRight | Qt::AlignTop);
  }
  lblGameTimes_ = MakeLabel(d, "lblGameTimes", Qt::AlignRight | Qt::AlignTop, true);
  lblGameTimes_->setAccessibleName("回戦");
  lblMsg_ = MakeLabel(d, "lblMsg", Qt::AlignLeft | Qt::AlignTop);
  lblMsg_->setAccessibleName("順位");
  btnOK_ = new QPushButton("OK(&O)", d);
  btnOK_->setObjectName("btnOK");
  btnOK_->setAccessibleName("OK");
  btnOK_->setDefault(true);
  QObject::connect(btnOK_, &QPushButton::clicked, d, [this] { btnOK_Click(); });
}

void FrmScore::Layout() {
  const Twips& tw = main_.twips();
  dialog_->setFixedSize(tw.Size(WindowWidth, WindowHeight));
  for (int i = 1; i <= 5; ++i) {
    const int column = ColumnStep * (i - 1);
    tw.Place(lblPlName_[i], 720 + column, 120, 1155, 255);
    lblPlName_[i]->setFont(tw.Font(9));
    // The first column's frame stands a little lower, as it always has.
    tw.Place(lblScore_[i], 840 + column, i == 1 ? 510 : 480, 990, 1095);
    lblScore_[i]->setFont(tw.Font(10.5));
    tw.Place(lblTotal_[i], 720 + column, 1680, 1155, 255);
    lblTotal_[i]->setFont(tw.Font(10.5, true));
  }
  tw.Place(lblGameTimes_, 120, 480, 615, 1275);
  lblGameTimes_->setFont(tw.Font(11.25));
  const int frame = lblScore_[2]->frameWidth();
  // The five rows share the height inside the frame: if 15 twips make a pixel and the frame is 1
  // wide, (73 - 2) / 5 gives 14.2 pixels. lblGameTimes_ has no frame, so the offset makes up for
  // it.
  const double pitch = (tw.Px(ScoreHeight) - 2.0 * frame) / 5;
  for (int i = 1; i <= 5; ++i) static_cast<RowsLabel*>(lblScore_[i])->pitch = pitch;
  static_cast<RowsLabel*>(lblGameTimes_)->pitch = pitch;
  static_cast<RowsLabel*>(lblGameTimes_)->offset = frame;
  tw.Place(lblMsg_, 120, 2376, 4932, 252);
  lblMsg_->setFont(tw.Font(9));
  tw.Place(btnOK_, 5400, 2160, 1320, 375);
  btnOK_->setFont(tw.Font(9));
}

void FrmScore::WriteScore(bool final, bool okEnabled) {
  if (main_.Closing()) return;
  if (!dialog_) Build();
  const bool opening = !dialog_->isVisible();
  Layout();
  // The number of this filling. A later WriteScore or Close raises filling_, which tells the older
  // filling to stop.
  const int filling = ++filling_;
  for (int i = 1; i <= 5; ++i)
    for (QLabel* l : {lblPlName_[i], lblScore_[i], lblTotal_[i]}) l->clear();
  lblGameTimes_->clear();
  lblMsg_->clear();
  btnOK_->setEnabled(okEnabled);
  if (opening) {
    if (QScreen* screen = main_.screen()) {
      QRect frame(QPoint(), dialog_->size());
      frame.moveCenter(screen->availableGeometry().center());
      dialog_->move(frame.topLeft());
    }
  }
  if (!opening) dialog_->raise();
  dialog_->show();
  dialog_->activateWindow();

  // After the fifth game the table fills step by step; OK, a stop or a newer filling ends it.
  const bool presentation = final || t_.GameNo > 5;
  // The number is cut back only after presentation has been worked out from it.
  if (t_.GameNo > 5) t_.GameNo = 5;
  const int games = std::clamp<int>(t_.GameNo, 0, 5);
  auto step = [&] {
    if (!presentation) return true;
    t_.host.Pause(StepPause);
    // dialog_ is tested first because the dialog may be gone after the pause. On false the caller
    // returns before it touches another label.
    return dialog_ && filling_ == filling && dialog_->isVisible() && !main_.Closing();
  };

  for (int i = 1; i <= 5; ++i) {
    lblPlName_[i]->setText(Q(t_.Player[i].Name));
    lblScore_[i]->setAccessibleName(Q(t_.Player[i].Name) + "の得点");
    lblTotal_[i]->setAccessibleName(Q(t_.Player[i].Name) + "の合計");
    if (!step()) return;
  }
  for (int g = 1; g <= games; ++g) {
    lblGameTimes_->setText(lblGameTimes_->text() + QString::number(g) + "回戦\n");
    if (!step()) return;
    for (int i = 1; i <= 5; ++i) {
      lblScore_[i]->setText(lblScore_[i]->text() + Q(Signed(t_.Player[i].Points[g])) + "\n");
      if (!step()) return;
    }
  }
  std::array<int, 6> totals{};
  for (int i = 1; i <= 5; ++i) {
    long total = 0;
    for (int g = 1; g <= games; ++g) total += t_.Player[i].Points[g];
    totals[i] = static_cast<int>(total);
    lblTotal_[i]->setText(Q(Signed(total)));
    if (!step()) return;
  }
  // Stops at the first rank whose total equals the human's, so a tie gives the better place: with
  // 12, 5, 5, -8 and -14 and a human total of 5 the place is 2. Rank 5 is what remains when no
  // earlier one fits.
  int place = 1;
  while (place < 5 && KthLargest(totals, place) != totals[HumanSeat]) ++place;
  lblMsg_->setText(presentation ? QString::number(place) + "位でした。" : "貴方は" + QString::number(place) + "位です。");
  step();
}

void FrmScore::EnableOk() {
  if (dialog_) btnOK_->setEnabled(true);
}

// Hiding also ends a running presentation at its next step. While GameStopped is 0, OK does
// nothing more than that.
void FrmScore::btnOK_Click() {
  dialog_->hide();
  if (t_.GameStopped != 0) ClearWindow(t_);
}

void FrmScore::Close() {
  ++filling_;
  if (dialog_) dialog_->hide();
}

}  // namespace dw
