// The roster: the eleven computer characters, numbered by CpNo 1..11 (0 is the human and the
// narrator), with the traits other modules key on, and the choice of who talks in a game.
//
// Chattiness: how talkative a character is; in each game the seats whose chattiness is within one
// of the table's most talkative character are Talkative. Play path: the strategy tables the
// character's card play follows; characters 7, 9 and 11 have paths of their own, numbered after
// them. Volunteers: in the second auction round only these characters consider standing.
// Names and profiles are lines of the catalogue.
#pragma once

#include <string>

#include "core/table.h"

namespace dw {

inline constexpr int CharacterCount = 11;

enum PlayPath : int { PathNone = 0, PathA = 1, PathB = 2, Path7 = 7, Path9 = 9, Path11 = 11 };

// A number outside 1..11 has chattiness 0, no path and does not volunteer.
int Chattiness(int cpNo);
PlayPath PlayPathOf(int cpNo);
bool VolunteersInSecondRound(int cpNo);

// Display name (the seat's Name, the records section); for 0 the human's name.
std::string FullName(Table& t, int cpNo);
// What the others call the character; for 0 the human's name.
std::string ShortName(Table& t, int cpNo);
// A reading, a line break and one line of description, for the selection dialog.
std::string Profile(Table& t, int cpNo);
Picture CharacterFace(int cpNo);

// Sets Talkative for seats 1..4 at the start of a game; the game-start scene may run first and
// quiet characters 7 and 10 for this game.
void ChooseTalkative(Table& t);

}  // namespace dw
