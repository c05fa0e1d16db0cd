#include "bidding/contract.h"

namespace dw {

std::string ContractLine(const Table& t) {
  std::string line = std::to_string(t.GameNo) + "回戦　";
  line += t.Player[t.VordaneSeat >= 0 && t.VordaneSeat <= 5 ? t.VordaneSeat : 0].Name;
  line += " ";
  line += SuitName(t.Trump);
  line += "で" + std::to_string(t.DeclaredCount) + "枚　副官は";
  line += t.AideCardText;
  return line;
}

void ShowContractLine(Table& t) {
  t.view.SetCaption(Ctl::lblStatus, 0, ContractLine(t));
}

void EmitBid(Table& t, int seat, std::string_view act) {
  if (!t.Wants("bid")) return;
  const EventField game{"game", long(t.GameNo)}, who{"seat", long(seat)}, what{"act", std::string(act)},
      count{"count", long(t.DeclaredCount)};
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
