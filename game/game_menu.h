// The table window's menu commands and clicks that belong to the game: stopping a series, the
// won-cards and used-cards checks, the score table, the options, poking a character and paging
// through a pile of won cards. The window only wires its menus and controls to these.
#pragma once

#include <string>

#include "core/table.h"

namespace dw {

void mnuGameStop_Click(Table& t);
void mnuGameGotcards_Click(Table& t);
void mnuGameUsedcards_Click(Table& t);
void mnuGameScore_Click(Table& t);
void mnuOptionSpeedFast_Click(Table& t);
void mnuOptionSpeedSlow_Click(Table& t);
void mnuOptionSoundBGM_Click(Table& t);
void mnuOptionSoundEffect_Click(Table& t);
void mnuOptionShowlbl_Click(Table& t);
void mnuOptionModeNormal_Click(Table& t);
void mnuOptionModeChat_Click(Table& t);
void btnPlayerName_Click(Table& t, int index);
void imgGetCard_Click(Table& t, int index);

// The texts of the two check boxes.
std::string GotCardsText(const Table& t);
std::string UsedCardsText(const Table& t);

}  // namespace dw
