/*
 * Moves a card from a hand slot to PlayedCard; ComputerThrow does nothing.
 */
#include "ai/computer_throw.h"
#include "core/throw.h"

namespace dw {

void ComputerThrow(Table&, int) {}
void ThrowCard(Table& t, int seat, int slot) {
  t.Player[seat].PlayedCard = t.Player[seat].Hand[slot];
  t.Player[seat].Hand[slot] = 0;
}

}  // namespace dw
