/*
 * Records the last complete trick and paints it over the table. LastTrickWatch gathers the plays
 * of the running trick from the game's events and moves them to last_ when the trick event comes;
 * the deal, score and series events withdraw it. LastTrickView works on its own copy of such a
 * record. Its Run blocks in a nested event loop, with a filter on the whole application, until a
 * click, a key or Cancel ends it.
 */
#include "ui/last_trick.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPainterPath>

#include "core/layout.h"
#include "core/table.h"
#include "game/game.h"
#include "media/pictures.h"
#include "ui/frm_main.h"

namespace dw {

namespace {

// A field whose value is not a long is passed over, and 0 stands for a missing number.
long NumberField(std::initializer_list<EventField> fields, std::string_view key) {
  for (const EventField& f : fields)
    if (f.key == key)
      if (const long* n = std::get_if<long>(&f.value)) return *n;
  return 0;
}

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString CardText(Card c) {
  if (c == JokerCard) return QStringLiteral("ジョーカー");
  if (c < 1 || c > 52) return QStringLiteral("なし");
  return Q(std::string(SuitName(SuitOf(c)))) + QStringLiteral("の") + Q(NumberName(NumberOf(c)));
}

}  // namespace

void LastTrickWatch::OnEvent(std::string_view name, std::initializer_list<EventField> fields) {
  if (name == "play") {
    const long seat = NumberField(fields, "seat");
    // The seat indexes a six-element array whose slot 0 is not used for a seat, so other numbers
    // are dropped.
    if (seat < 1 || seat > 5) return;
    // 0 means that no card has been played yet, so only the first play after a reset sets the
    // leader.
    if (current_.leader == 0) current_.leader = static_cast<int>(seat);
    current_.cards[static_cast<std::size_t>(seat)] = static_cast<Card>(NumberField(fields, "card"));
  } else if (name == "trick") {
    current_.winner = static_cast<int>(NumberField(fields, "winner"));
    current_.reason = static_cast<int>(NumberField(fields, "reason"));
    current_.game = static_cast<int>(NumberField(fields, "game"));
    current_.trick = static_cast<int>(NumberField(fields, "trick"));
    last_ = current_;
    current_ = {};
    available_ = true;
    // Called once all the state is in place, so the listener can read Last() and Available() at
    // once.
    if (onChange) onChange();
  } else if (name == "deal" || name == "score" || name == "series") {
    current_ = {};
    const bool was = available_;
    available_ = false;
    // Reported only when something was withdrawn. last_ keeps its old contents, so Available() has
    // to be asked first.
    if (was && onChange) onChange();
  }
}

LastTrickView::LastTrickView(FrmMain& main, QWidget* surface, const TrickSeen& trick)
    : QWidget(surface), main_(main), trick_(trick) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setGeometry(surface->rect());
  setFocusPolicy(Qt::StrongFocus);
  Table& t = main.table();
  const auto who = [&t](int seat) {
    const std::string& name = t.Player[seat].Name;
    return name.empty() ? QStringLiteral("%1番の席").arg(seat) : Q(name);
  };
  QString description;
  for (int s = 1; s <= 5; ++s) description += who(s) + QStringLiteral("：") + CardText(trick_.cards[static_cast<std::size_t>(s)]) + QStringLiteral("。");
  // A '\r' in the reason becomes a space here, to keep the name on one line, while paintEvent
  // turns it into a line break.
  setAccessibleName(QStringLiteral("前のトリック：%1の勝ち、%2").arg(who(trick_.winner), Q(ReasonText(t, trick_.reason)).replace('\r', ' ')));
  setAccessibleDescription(description);
}

LastTrickView::~LastTrickView() { qApp->removeEventFilter(this); }

void LastTrickView::Run() {
  QEventLoop loop;
  // The loop lives only as long as Run; the QPointer then turns null, so a late Cancel does
  // nothing.
  loop_ = &loop;
  qApp->installEventFilter(this);
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  loop.exec();
  qApp->removeEventFilter(this);
  hide();
}

void LastTrickView::Cancel() {
  if (loop_) loop_->quit();
}

// The next click or key anywhere in the program ends the view, and goes no further.
bool LastTrickView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    // Qt sends this ahead of the key press when a key might be a shortcut, so it counts as a key
    // too.
    case QEvent::ShortcutOverride:
      Cancel();
      return true;
    // Swallowed without ending the view, so that letting go of the button or key that opened it
    // does not close it at once.
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel: return true;
    default: return QWidget::eventFilter(watched, event);
  }
}

void LastTrickView::paintEvent(QPaintEvent*) {
  const Twips& tw = main_.twips();
  Table& t = main_.table();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0, 0, 0, 120));
  const qreal dpr = devicePixelRatioF();
  for (int s = 1; s <= 5; ++s) {
    const Card c = trick_.cards[static_cast<std::size_t>(s)];
    const QRect at = tw.Rect(layout::imgThrownCard[s].left, layout::imgThrownCard[s].top, layout::BigCardSize.width,
                             layout::BigCardSize.height);
    if (c != NoCard) {
      const QSize natural = main_.pictures().NaturalSize(Picture::OfCard(c));
      const QSize size(static_cast<int>(natural.width() * tw.zoom + 0.5), static_cast<int>(natural.height() * tw.zoom + 0.5));
      p.drawPixmap(at.topLeft(), main_.pictures().Pixmap(Picture::OfCard(c), size, dpr));
    }
    if (s == trick_.winner) {
      // The frame takes the size of card 1, not of the winner's card, so it can be drawn even when
      // that slot is empty.
      const QSize natural = main_.pictures().NaturalSize(Picture::OfCard(1));
      QRectF frame(at.topLeft(), QSizeF(natural.width() * tw.zoom, natural.height() * tw.zoom));
      p.setPen(QPen(QColor(0xff, 0xd7, 0x00), std::max(2.0, 3 * tw.zoom)));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(frame.adjusted(-2 * tw.zoom, -2 * tw.zoom, 2 * tw.zoom, 2 * tw.zoom), 5 * tw.zoom, 5 * tw.zoom);
    }
  }
  // The judge's reason where the table shows it, and who took the trick.
  const auto label = [&](const QString& text, int top, const QFont& font, QColor ink, QColor ground) {
    p.setFont(font);
    const QSize size = QFontMetrics(font).size(0, text) + QSize(tw.Px(120), tw.Px(30));
    const QRect box((width() - size.width()) / 2, tw.Px(top), size.width(), size.height());
    p.fillRect(box, ground);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
  };
  // A winner outside 1..5 falls back to index 0, which keeps the array access within the seats.
  const std::string& taker = t.Player[trick_.winner >= 1 && trick_.winner <= 5 ? trick_.winner : 0].Name;
  label(Q(ReasonText(t, trick_.reason)).replace('\r', '\n'), 1200, tw.Font(14.25, true), QColor(0, 0, 0x80), Qt::white);
  // The name is put in last, because a "%1" inside it would be replaced by any arg that came
  // after.
  label(QStringLiteral("前のトリック（%1回戦　第%2トリック）　%3の勝ち\nクリックするかキーを押すと戻ります")
            .arg(trick_.game)
            .arg(trick_.trick)
            .arg(taker.empty() ? QStringLiteral("%1番の席").arg(trick_.winner) : Q(taker)),
        2880, tw.Font(9), Qt::black, QColor(0xff, 0xfb, 0xf0));
}

}  // namespace dw
