// What the human bid dialog frmStand may answer, checked before the auction sees it.
//
// The dialog only chooses: a mark 1..4 and an aide card, either a role card of its list (RoleCardAide)
// or a card named freely by suit and number (FreeAide). It changes nothing in the table; the count it
// shows is DeclaredCount in bid mode, and ReStandCount of its current choice while a re-stand is
// prepared. A re-stand opened above 18 keeps the aide the dialog opens with (the current aide, or the
// almighty of a freshly loaded dialog); one opened above 19 also keeps the mark.
#pragma once

#include <string_view>

#include "core/table.h"

namespace dw {

// True when the outcome is an OK with a complete choice the dialog can make in this mode.
bool IsDialogBid(const Table& t, BidDialogMode mode, const BidDialogResult& r);
// The count a re-stand commits: another mark costs 1, another aide (by its text) costs 2.
int ReStandCount(const Table& t, int mark, std::string_view aideText);

}  // namespace dw
