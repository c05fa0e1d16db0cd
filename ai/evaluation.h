// Card evaluation: the small functions every computer decision goes through.
//
// CardValue is the computer players' single scale of a card's worth (0..45): the cheapest card for
// a strategy is the one of lowest value, the stronger of two outstanding cards the one of higher value.
#pragma once

#include "core/table.h"

namespace dw {

bool IsPictureCard(int card);  // A, 10, J, Q, K, and the joker
bool IsSpecialCard(const Table& t, int card);
int CardValue(const Table& t, int card);
int TopHeldCard(const Table& t, int suit, int exceptSeat);
bool HoldsCard(const Table& t, int seat, int card, int n);
int SuspectAide(const Table& t, int seat);
int PictureCardsOnTable(const Table& t);

}  // namespace dw
