// The contract of the auction: its line in lblStatus and the events that report bids and contracts.
//
// The contract line reads "2回戦　Name ハートで13枚　副官はオールマイティ": the game number, the
// Vordane's name, the trump mark, the declared count and the aide card's text.
#pragma once

#include <string>
#include <string_view>

#include "core/table.h"

namespace dw {

// The current contract: Trump, DeclaredCount and AideCardText of the Vordane.
std::string ContractLine(const Table& t);
// Writes the contract line to lblStatus.
void ShowContractLine(Table& t);

// A seat's act in the auction: "stand", "volunteer", "forced", "pass", "dropout" or "silent". The
// three kinds of stand also report the contract they make.
void EmitBid(Table& t, int seat, std::string_view act);
// "contract" when the auction is won, "restand" when the Vordane re-stands.
void EmitContract(Table& t, std::string_view name, int seat);

}  // namespace dw
