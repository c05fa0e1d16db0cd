// The widgets of the table window that Qt has no ready form for: a picture control (a card, a pile,
// a role mark, a face), a card of the human's hand that can be pointed at, clicked and chosen by
// keyboard, a clickable label, and the table surface with the text printed on it.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace dw {

// A message text with tabs as rows of cells, so that a message box can show its columns lined up in
// any font. The texts were written for tab stops: a run of tabs moves to the next column (a short
// label is followed by two tabs where a long one has one), and a line that starts with tabs
// continues the columns after an empty first cell. Where every tab ends a cell of its own (a grid
// with empty cells, as the used-cards check), `everyTabAColumn` keeps each one.
QList<QStringList> TabGrid(const QString& text, bool everyTabAColumn);

// Shows a pixmap at its own size from the top left, or stretched over the control. Clickable and
// focusable when asked to be; a focused control is framed.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent, bool stretch = false);
  void SetPixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return pixmap_; }
  bool HasPicture() const { return !pixmap_.isNull(); }
  void SetClickable(bool on);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QPixmap pixmap_;
  bool stretch_;
  bool clickable_ = false;
};

// imgCard(k): a card of the hand row. Reports clicks and pointer moves (in pixels from its top left);
// Left and Right move the keyboard focus along the row, Enter and Space click.
class HandCard : public PictureBox {
  Q_OBJECT

 public:
  HandCard(QWidget* parent, int index);
  int index() const { return index_; }
  // The row the card belongs to, to find its neighbours.
  void SetRow(const std::vector<HandCard*>* row) { row_ = row; }

 signals:
  void pointed(int index, int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void focused(int index);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  bool FocusNeighbour(int step);
  int index_;
  const std::vector<HandCard*>* row_ = nullptr;
};

// lblRule: a label that acts as a link, by click or by Enter and Space when focused.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// A filled panel (shpBacklblMsg, shpBacklblRule, lblBack).
class Panel : public QWidget {
 public:
  Panel(QWidget* parent, QColor fill, QColor border);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fill_, border_;
};

// The table surface: the dark green cloth and the text printed on it.
class TableSurface : public QWidget {
 public:
  explicit TableSurface(QWidget* parent);
  struct Text {
    int left, top;  // twips
    QString text;
  };
  void Print(Text text) {
    texts_.push_back(std::move(text));
    update();
  }
  void Clear() {
    texts_.clear();
    update();
  }
  const std::vector<Text>& texts() const { return texts_; }
  std::function<QFont()> font;
  std::function<QPoint(int left, int top)> place;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<Text> texts_;
};

}  // namespace dw
