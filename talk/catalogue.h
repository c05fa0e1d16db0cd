// The dialogue catalogue: every character's line in every situation.
#pragma once

#include <string>

#include "core/table.h"
#include "talk/situation.h"

namespace dw {

// The line of character cpNo for the situation, placeholder left in; "" when there is none.
std::string GetWords(Table& t, int cpNo, int situation);

}  // namespace dw
