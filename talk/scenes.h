// Scripted scenes: short fixed exchanges that chat mode sets off by chance.
//
// A scene is a beep followed by scripted lines, each said by the seat that holds the character
// (the narrator for 0 or a character not at the table). Chance classes of ChatChance: 1 one in
// 5000, 2 one in 2000, 3 one in 300, 4 one in 25, 5 one in 16, 6 always.
#pragma once

#include <string_view>

#include "core/table.h"

namespace dw {

// flags: bit 1 bold, bit 2 typed out three characters at a time.
void ScriptedLine(Table& t, int cpNo, std::string_view text, int flags);
// Random trigger of a chance class; False outside chat mode.
bool ChatChance(Table& t, int chanceClass);

// In InitNewGame, before the talkative maximum is taken (ChooseTalkative); true when it ran,
// which quiets characters 7 and 10 for the game.
bool SceneGameStart(Table& t);
void SceneDeal(Table& t);       // in DealCards
void ScenePlayStart(Table& t);  // in StartPlay
// The thoughtless card: run by the computer card play for a seat holding character 2.
void SceneThoughtlessCard(Table& t, int seat);

}  // namespace dw
