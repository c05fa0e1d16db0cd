// Playing a card to the table: the one step by which any seat plays to the current trick.
#pragma once

#include "core/table.h"

namespace dw {

// Plays Hand(slot) of the seat: on the table, lead bookkeeping, joker request, aide reveal,
// suspicion updates.
void ThrowCard(Table& t, int seat, int slot);

// The suit a computer seat requests with the joker it leads.
int ComputerRequest(const Table& t, int seat);
// Notes a failure to follow the led suit in the seat's VoidSuits: a card of another suit played
// to a trick (the joker says nothing, it may be played as a pass).
void NoteVoid(Table& t, int seat, int card);

}  // namespace dw
