// What the bid dialog frmStand has selected, apart from its widgets: the mark, and the aide as a
// role card of its list or a card named freely by suit and number. The names and cards come from
// the auction's aide cards, the count of a re-stand from the auction's own accounting, so the dialog
// shows what the auction will take. Standard C++, testable without a screen.
#pragma once

#include <string>

#include "bidding/aide.h"
#include "core/table.h"

namespace dw {

struct StandChoice {
  int mark = 0;          // the selected mark button 1..4, 0 none
  bool partCard = true;  // the aide is a role card (optPartCard), else the free choice (optFree)
  int partIndex = 0;     // cmbPartCard: 0 the almighty, 1 the trump jack, 2 the ura jack, 3 the joker; -1 none
  int aideSuit = -1;     // cmbAideMark: suit − 1, -1 none
  int aideNumber = 0;    // cmbAideNumber: number − 1, -1 none

  bool operator==(const StandChoice&) const = default;

  // A mark and an aide of the chosen kind are both selected.
  bool Complete() const;
  // The aide of a complete choice.
  Aide ChosenAide(const Table& t) const;
  // The text of the aide as selected, complete or not; a free choice without a suit is named
  // after suit 0 ("ジョーカーのA"), so that it differs from every aide a contract can have.
  std::string AideText(const Table& t) const;
  // The count the dialog shows: in a re-stand the count its OK would commit, else DeclaredCount.
  int ShownCount(const Table& t, BidDialogMode mode) const;
  // What OK answers in the mode; Cancel (an empty result) for an incomplete choice.
  BidDialogResult Result(const Table& t, BidDialogMode mode) const;
  // Shows the aide of the current contract, when the dialog's controls can name it; false otherwise.
  bool SelectCurrentAide(const Table& t);
};

}  // namespace dw
