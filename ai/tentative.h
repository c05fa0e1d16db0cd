// Tentative plays: a computer player puts a candidate into its own PlayedCard to ask the judge
// whether it would win (HandScan::WinnerWith), or to weigh the table with it. The seat's
// PlayedCard is what it was again when the play goes out of scope.
#pragma once

#include "core/table.h"

namespace dw {

class TentativePlay {
 public:
  TentativePlay(Table& t, int seat) : t_(t), seat_(seat), saved_(t.Player[seat].PlayedCard) {}
  ~TentativePlay() { t_.Player[seat_].PlayedCard = saved_; }
  TentativePlay(const TentativePlay&) = delete;
  TentativePlay& operator=(const TentativePlay&) = delete;

  void Put(int card) { t_.Player[seat_].PlayedCard = static_cast<Card>(card); }

 private:
  Table& t_;
  int seat_;
  Card saved_;
};

}  // namespace dw
