// Reading the rule variables from the settings store (section "Rules").
//
// A stored value that does not read as its type, or lies outside the range the rule allows, reads
// as the rule's default, so a damaged settings file never makes the game play by impossible rules.
#pragma once

#include "core/table.h"

namespace dw {

inline constexpr std::string_view RulesSection = "Rules";

void LoadRules(Table& t);

}  // namespace dw
