// Scripted scenes: short fixed exchanges that chat mode sets off by chance.
#pragma once

#include <string_view>

#include "core/table.h"

namespace dw {

// flags: bit 1 bold, bit 2 typed out three characters at a time.
void ScriptedLine(Table& t, int cpNo, std::string_view text, int flags);
// Random trigger of a chance class; False outside chat mode.
bool ChatChance(Table& t, int chanceClass);

void SceneGameStart(Table& t);  // in InitNewGame, before the talkative maximum is taken
void SceneDeal(Table& t);       // in DealCards
void ScenePlayStart(Table& t);  // in StartPlay
// The thoughtless card: run by the computer card play for a seat holding character 2.
void SceneThoughtlessCard(Table& t, int seat);

}  // namespace dw
