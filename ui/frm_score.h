// frmScore: the points of the series, one row a game, the totals and the human's place. Opened
// from the menu during a series, and at its end as a small presentation whose OK ends the series.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <string>

class QLabel;
class QPushButton;

namespace dw {

class FrmMain;
struct Table;

class FrmScore {
 public:
  FrmScore(Table& t, FrmMain& main);
  ~FrmScore();
  FrmScore(const FrmScore&) = delete;
  FrmScore& operator=(const FrmScore&) = delete;

  // Fills and shows the table (modeless). `final` after the fifth game: OK then ends the series;
  // `okEnabled` false while the result music plays.
  void WriteScore(bool final, bool okEnabled);
  // The music watch found the result music stopped.
  void EnableOk();
  void Close();

  // The window while it exists (its controls carry their names as object names), for tests.
  QDialog* Dialog() const { return dialog_; }

  // A number with its sign in front: "+ 0", "- 3".
  static std::string Signed(long value);

 private:
  void Build();
  void Layout();
  void btnOK_Click();

  Table& t_;
  FrmMain& main_;
  QPointer<QDialog> dialog_;
  int filling_ = 0;  // counts the fillings, so that a presentation stops when the table is filled anew
  std::array<QLabel*, 6> lblPlName_{}, lblScore_{}, lblTotal_{};
  QLabel *lblGameTimes_ = nullptr, *lblMsg_ = nullptr;
  QPushButton* btnOK_ = nullptr;
};

}  // namespace dw
