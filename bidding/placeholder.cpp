// Placeholder bodies until the auction lands.
#include "bidding/auction.h"

namespace dw {

void DecideVordane(Table&) {}
void btnStand_Click(Table&) {}
void btnNotStand_Click(Table&) {}
void btnReStand_Click(Table&) {}

}  // namespace dw
