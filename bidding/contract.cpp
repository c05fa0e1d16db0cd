/*
 * Puts the current contract into words for the status line and reports bids and contracts as
 * events. Both read the contract from the table, so callers must update it first.
 */
#include "bidding/contract.h"

#include "core/text.h"

namespace dw {

namespace {

// A template, so that the same wording can fill a std::string or a buffer on the stack.
template <typename Text>
void AddContractLine(const Table& t, Text& line) {
  line += Decimal(t.GameNo);
  line += std::string_view("回戦　");
  // A seat outside 0..5 falls back to entry 0 instead of indexing past the players.
  line += std::string_view(t.Player[t.VordaneSeat >= 0 && t.VordaneSeat <= 5 ? t.VordaneSeat : 0].Name);
  line += std::string_view(" ");
  line += SuitName(t.Trump);
  line += std::string_view("で");
  line += Decimal(t.DeclaredCount);
  line += std::string_view("枚　副官は");
  line += std::string_view(t.AideCardText);
}

}  // namespace

std::string ContractLine(const Table& t) {
  std::string line;
  AddContractLine(t, line);
  return line;
}

void ShowContractLine(Table& t) {
  ComposedText<256> line;  // on the stack: it is shown twice a game
  AddContractLine(t, line);
  t.view.SetCaption(Ctl::lblStatus, 0, line.view());
}

void EmitBid(Table& t, int seat, std::string_view act) {
  if (!t.Wants("bid")) return;
  const EventField game{"game", long(t.GameNo)}, who{"seat", long(seat)}, what{"act", std::string(act)},
      count{"count", long(t.DeclaredCount)};
  // For other acts the trump and aide in the table belong to the highest bidder, not to this seat,
  // so they are left out.
  if (act == "stand" || act == "volunteer" || act == "forced")
    t.Emit("bid", game, who, what, count, EventField{"trump", long(t.Trump)}, EventField{"aide", long(t.AideCard)},
           EventField{"aide_text", t.AideCardText});
  else
    t.Emit("bid", game, who, what, count);
}

void EmitContract(Table& t, std::string_view name, int seat) {
  if (!t.Wants(name)) return;
  t.Emit(name, EventField{"game", long(t.GameNo)}, EventField{name == "contract" ? "vordane" : "seat", long(seat)},
         EventField{"trump", long(t.Trump)}, EventField{"count", long(t.DeclaredCount)},
         EventField{"aide", long(t.AideCard)}, EventField{"aide_text", t.AideCardText});
}

}  // namespace dw
