// The auction for the Vordane, and the human's auction buttons.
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
