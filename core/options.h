// The five options of the Option menu, kept in the settings store (section "Option").
#pragma once

#include "core/table.h"

namespace dw {

inline constexpr std::string_view OptionSection = "Option";

// Speed: slow (True) waits 0.3 s a unit and 0.02 s an animation step, fast 0.15 s and 0.005 s.
void SetSpeed(Table& t, bool slow);
// Reads the options (defaults for anything missing or unreadable) and sets the menu checks.
void LoadOptions(Table& t);
void SaveOptions(Table& t);
// The menu checks that show the options.
void ShowOptionChecks(Table& t);

}  // namespace dw
