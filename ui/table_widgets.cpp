/*
 * Draws the table's custom controls and turns their mouse and keyboard input into signals. A click
 * and an activating key both end in the same clicked signal, so a listener needs only one
 * connection. HandCard builds on PictureBox: it handles the arrow keys itself and passes other
 * keys down. TableSurface paints only once its font and place callbacks are set, because it stores
 * text in twips and leaves the conversion to them.
 */
#include "ui/table_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dw {

namespace {
bool IsActivateKey(const QKeyEvent* e) {
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}
void PaintFocus(QWidget* w, QPainter& p) {
  if (!w->hasFocus()) return;
  QPen pen(QColor(255, 215, 0), 2);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // The 2-pixel pen is centred on the outline, so insetting by 1 keeps the whole frame inside the
  // widget.
  p.drawRoundedRect(QRectF(w->rect()).adjusted(1, 1, -1, -1), 3, 3);
}
}  // namespace

// With everyTabAColumn false, "A\t\tB\t" gives the cells A, B; with it true, A, an empty cell, B.
// A blank line still yields an empty row, so rows match the lines of the text.
QList<QStringList> TabGrid(const QString& text, bool everyTabAColumn) {
  QList<QStringList> rows;
  // CRLF is folded to CR first, or it would leave a stray line feed at the start of the next row.
  // A lone line feed does not split.
  for (const QString& line : QString(text).replace("\r\n", "\r").split('\r')) {
    QStringList cells = line.split('\t');
    if (!everyTabAColumn) {
      QStringList joined;
      for (qsizetype k = 0; k < cells.size(); ++k)
        if (k == 0 || !cells[k].isEmpty()) joined.push_back(cells[k]);
      cells = joined;
    }
    // A closing tab ends the last cell rather than opening another; only one such empty cell is
    // dropped.
    if (!cells.isEmpty() && cells.back().isEmpty() && cells.size() > 1) cells.removeLast();
    if (cells.size() == 1 && cells.front().isEmpty()) cells.clear();
    rows.push_back(cells);
  }
  return rows;
}

PictureBox::PictureBox(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureBox::SetClickable(bool on) {
  clickable_ = on;
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!pixmap_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) p.drawPixmap(rect(), pixmap_);
    else p.drawPixmap(0, 0, pixmap_);
  }
  PaintFocus(this, p);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  // Releasing outside the control cancels the click.
  if (clickable_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(e);
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  // Auto-repeat is ignored so that a held key clicks once.
  if (clickable_ && IsActivateKey(e) && !e->isAutoRepeat()) {
    emit clicked();
    return;
  }
  QWidget::keyPressEvent(e);
}

HandCard::HandCard(QWidget* parent, int index) : PictureBox(parent), index_(index) {
  SetClickable(true);
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
}

void HandCard::mouseMoveEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  emit pointed(index_, at.x(), at.y(), e->buttons(), e->modifiers());
  PictureBox::mouseMoveEvent(e);
}

// Skips hidden and disabled cards, and returns false when none is left in that direction.
bool HandCard::FocusNeighbour(int step) {
  if (!row_) return false;
  const int n = static_cast<int>(row_->size());
  int at = -1;
  for (int k = 0; k < n; ++k)
    if ((*row_)[k] == this) at = k;
  for (int k = at + step; k >= 0 && k < n; k += step) {
    HandCard* c = (*row_)[k];
    if (c->isVisible() && c->isEnabled()) {
      c->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
  }
  return false;
}

void HandCard::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Left && FocusNeighbour(-1)) return;
  if (e->key() == Qt::Key_Right && FocusNeighbour(1)) return;
  // Swallowed here, since the base handler would let the key travel on to the parent.
  if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) return;  // the row's end
  PictureBox::keyPressEvent(e);
}

void HandCard::focusInEvent(QFocusEvent* e) {
  PictureBox::focusInEvent(e);
  update();
  emit focused(index_);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked();
  QLabel::mouseReleaseEvent(e);
}

void LinkLabel::keyPressEvent(QKeyEvent* e) {
  if (IsActivateKey(e) && !e->isAutoRepeat()) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(e);
}

Panel::Panel(QWidget* parent, QColor fill, QColor border) : QWidget(parent), fill_(fill), border_(border) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(border_);
  p.setBrush(fill_);
  // A 1-pixel outline extends one pixel past the rectangle's right and bottom, hence the -1.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TableSurface::TableSurface(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  setPalette(pal);
}

void TableSurface::paintEvent(QPaintEvent*) {
  if (texts_.empty() || !font || !place) return;
  QPainter p(this);
  p.setFont(font());
  const QFontMetrics fm(p.font());
  const int shadow = std::max(1, fm.height() / 24);
  for (const Text& t : texts_) {
    // drawText takes a baseline, so the ascent turns the placed top into one.
    const QPoint at = place(t.left, t.top) + QPoint(0, fm.ascent());
    p.setPen(QColor(0, 40, 0));
    p.drawText(at + QPoint(shadow, shadow), t.text);
    p.setPen(QColor(255, 224, 64));
    p.drawText(at, t.text);
  }
}

}  // namespace dw
