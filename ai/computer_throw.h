// The computer's choice of a card, and playing it.
#pragma once

#include "core/table.h"

namespace dw {

// Chooses the seat's card by its character's play path and plays it with ThrowCard.
void ComputerThrow(Table& t, int seat);

}  // namespace dw
