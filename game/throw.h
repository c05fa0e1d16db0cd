// Playing a card to the table: the one step by which any seat plays to the current trick.
#pragma once

#include "core/table.h"

namespace dw {

// Plays Hand(slot) of the seat: on the table, lead bookkeeping, joker request, aide reveal,
// suspicion updates.
void ThrowCard(Table& t, int seat, int slot);

}  // namespace dw
