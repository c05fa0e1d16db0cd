// The auction for the Vordane, and the human's auction buttons.
//
// The seats are asked in turn from seat GameNo; whoever stands raises DeclaredCount by one, and the
// last seat standing is the Vordane. A deal nobody takes is thrown in and dealt again, after a second
// round in chat mode, or a Vordane is forced by the turned-up widow under the rule NoVordane. The
// human answers with btnStand "立つ" and btnNotStand "パス" and the bid dialog; as Vordane it picks
// its discards and confirms them with btnStand "捨てる", and may re-stand with btnReStand "立ち直す"
// under the rule Restand. A click on a button that is hidden or disabled is ignored.
#pragma once

#include "core/table.h"

namespace dw {

// Runs the auction from seat BidTurn; returns when the human must decide (the buttons are shown)
// and when the auction and the exchange are over.
void DecideVordane(Table& t);
void btnStand_Click(Table& t);
void btnNotStand_Click(Table& t);
void btnReStand_Click(Table& t);

}  // namespace dw
