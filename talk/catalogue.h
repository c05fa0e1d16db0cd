// The dialogue catalogue: every character's line in every situation, and the characters' names and
// profiles. CpNo 0 is the human (names) and the narrator (a few lines). The lines themselves are
// data, in catalogue_lines.inc.
#pragma once

#include <string>

#include "core/table.h"
#include "talk/situation.h"

namespace dw {

// The line of character cpNo for the situation, placeholder left in; "" when there is none.
// Quarn's (9) answer to who the aide was (SitRevealAide) first lays the aide card face up at the
// aide's place on the table and pauses three units.
std::string GetWords(Table& t, int cpNo, int situation);

}  // namespace dw
