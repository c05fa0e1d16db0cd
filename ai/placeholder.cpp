// Placeholder bodies until the card evaluation lands.
#include "ai/evaluation.h"

namespace dw {

bool IsPictureCard(int card) {
  const int n = NumberOf(card);
  return card == JokerCard || n == 1 || n >= 10;
}
bool IsSpecialCard(const Table&, int) { return false; }
int CardValue(const Table&, int) { return 0; }
int TopHeldCard(const Table&, int, int) { return 0; }
bool HoldsCard(const Table&, int, int, int) { return false; }
int SuspectAide(const Table&, int) { return 0; }
int PictureCardsOnTable(const Table&) { return 0; }

}  // namespace dw

#include "ai/computer_throw.h"
#include "core/throw.h"

namespace dw {

void ComputerThrow(Table&, int) {}
void ThrowCard(Table& t, int seat, int slot) {
  t.Player[seat].PlayedCard = t.Player[seat].Hand[slot];
  t.Player[seat].Hand[slot] = 0;
}

}  // namespace dw
