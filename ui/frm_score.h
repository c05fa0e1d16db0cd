// frmScore: the points of the series, one row a game, the totals and the human's place. Opened
// from the menu during a series, and at its end as a small presentation whose OK ends the series.
#pragma once

namespace dw {

class FrmMain;
struct Table;

class FrmScore {
 public:
  FrmScore(Table& t, FrmMain& main);
  ~FrmScore();
  // Fills and shows the table (modeless). `final` after the fifth game: OK then ends the series;
  // `okEnabled` false while the result music plays.
  void WriteScore(bool final, bool okEnabled);
  // The music watch found the result music stopped.
  void EnableOk();
  void Close();

 private:
  Table& t_;
  FrmMain& main_;
};

}  // namespace dw
