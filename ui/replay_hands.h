// The computer seats' hands during a replay: a small window beside the table that shows what every
// character holds, face up, as the recorded series is played again.
#pragma once

#include <QWidget>

namespace dw {

class FrmMain;
struct Table;

class ReplayHands : public QWidget {
 public:
  ReplayHands(FrmMain& main, const Table& t);
  // Shows the hands as they are now (a repaint is scheduled; the screen reader's text follows).
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  FrmMain& main_;
  const Table& t_;
};

}  // namespace dw
