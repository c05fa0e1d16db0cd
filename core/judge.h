// The trick judge: which seat wins the current trick, and why.
//
// JudgeTrick(1) answers the winning seat 1..5, or 0 when no card on the table qualifies (an empty
// table, or a joker lead nobody could answer); JudgeTrick(2) answers the ReasonCode of the same
// decision: the units digit names the kind of card that wins (1 joker, 2 spade ace, 3 trump jack,
// 4 ura jack, 5 highest trump, 6 highest of the led suit, 7 the two of Same2, 8 the heart queen of
// Yoromeki, 9 Same2 over the ura jack), the tens add the restrictions that applied (10 Same2 void,
// 20 special cards void, 30 trump void). The judge reads the table and changes nothing; callers may
// put a candidate into their own PlayedCard, ask, and take it back.
#pragma once

#include "core/table.h"

namespace dw {

// The jack of trump, and the jack of the other suit of trump's colour.
constexpr int TrumpJackOf(int trump) { return 13 * trump - 2; }
constexpr int UraJackOf(int trump) {
  const int tj = TrumpJackOf(trump);
  return (trump == 1 || trump == 2) ? tj + 26 : tj - 26;
}

int JudgeTrick(const Table& t, int mode);

struct TrickResult {
  int winner;  // seat 1..5
  int reason;  // ReasonCode
};
// The taker of a complete trick: the judge's winner, or the TrickLeader when the judge names nobody.
TrickResult TakerOfTrick(const Table& t);

}  // namespace dw
