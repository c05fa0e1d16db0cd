/*
 * Shows the hands of seats 1 to 4 in a small window of fixed size, once as a picture and once as
 * text for a screen reader. Both are made from the table held by reference, so the table must
 * outlive the window. Refresh builds the text at once and schedules a repaint; paintEvent then
 * reads the hands afresh, so several refreshes in a row may end in one painting.
 */
#include "ui/replay_hands.h"

#include <QPainter>
#include <QScreen>

#include "core/table.h"
#include "media/pictures.h"
#include "ui/frm_main.h"

namespace dw {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// In twips: a row a seat, the name on the left, the ten cards overlapping to the right.
constexpr int Margin = 120, NameWidth = 1350, CardStep = 270, CardWidth = 480, CardHeight = 675, RowHeight = 795;

}  // namespace

ReplayHands::ReplayHands(FrmMain& main, const Table& t) : QWidget(&main, Qt::Tool), main_(main), t_(t) {
  setWindowTitle(QStringLiteral("手札（再生）"));
  setAccessibleName(QStringLiteral("コンピュータの手札"));
  // Closing the window also deletes it, so whoever keeps a pointer to it must notice that, as a
  // QPointer does.
  setAttribute(Qt::WA_DeleteOnClose);
  const Twips& tw = main.twips();
  // In twips this is 240 + 1350 + 2430 + 480 = 4500 wide and 240 + 3180 = 3420 high.
  setFixedSize(tw.Size(2 * Margin + NameWidth + 9 * CardStep + CardWidth, 2 * Margin + 4 * RowHeight));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x00, 0x60, 0x00));
  setPalette(pal);
  // Beside the table, on its right.
  move(main.frameGeometry().topRight() + QPoint(8, 0));
  Refresh();
}

void ReplayHands::Refresh() {
  QString text;
  for (int s = 1; s <= 4; ++s) {
    const PlayerRecord& p = t_.Player[s];
    text += Q(p.Name) + QStringLiteral("：");
    bool first = true;
    for (int k = 1; k <= 10; ++k) {
      const Card c = p.Hand[k];
      if (c == NoCard) continue;
      if (!first) text += QStringLiteral("、");
      first = false;
      text += c == JokerCard ? QStringLiteral("ジョーカー")
                             : Q(std::string(SuitName(SuitOf(c)))) + QStringLiteral("の") + Q(NumberName(NumberOf(c)));
    }
    text += QStringLiteral("。");
  }
  // Setting the description raises an accessibility event, so an unchanged text is not set again.
  if (accessibleDescription() != text) setAccessibleDescription(text);
  update();
}

void ReplayHands::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const Twips& tw = main_.twips();
  p.setFont(tw.Font(9));
  p.setPen(Qt::white);
  const qreal dpr = devicePixelRatioF();
  const QSize card = tw.Size(CardWidth, CardHeight);
  for (int s = 1; s <= 4; ++s) {
    const int top = Margin + (s - 1) * RowHeight;
    p.drawText(tw.Rect(Margin, top, NameWidth - 60, CardHeight), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               Q(t_.Player[s].Name));
    // Counts the cards drawn, not the places passed, so played cards leave no gap: cards in places
    // 1, 4 and 7 are drawn at 1470, 1740 and 2010 twips.
    int shown = 0;
    for (int k = 1; k <= 10; ++k) {
      const Card c = t_.Player[s].Hand[k];
      if (c == NoCard) continue;
      p.drawPixmap(tw.Px(Margin + NameWidth + shown * CardStep), tw.Px(top),
                   main_.pictures().Pixmap(Picture::OfCard(c), card, dpr));
      ++shown;
    }
  }
}

}  // namespace dw
