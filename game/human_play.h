// The human's cards in the hand row: a click plays a card (or, while the Vordane picks discards,
// raises and lowers it), a pointer over a card raises it during play.
//
// A click that breaks the rules is refused with a message from the narrator and the human clicks
// again. In chat mode a failure to follow suit is not refused: it is noted in HumanRevoke, and when
// the human later plays that suit the characters notice, confiscate the won picture cards and, at a
// second breach, end the game.
#pragma once

#include "core/table.h"

namespace dw {

inline constexpr int PointedTop = 4070;  // a hand card under the pointer during play

enum class Refusal { None, FollowSuit, FirstTrickTrump, JokerDemanded };

// Why the click on imgCard(index) in play would be refused; None when the card may be played.
Refusal HumanRefusal(const Table& t, int index);
// The card of imgCard(index) would not follow the led suit although the human can follow.
bool BreaksFollowSuit(const Table& t, int index);

void imgCard_Click(Table& t, int index);
// y: twips from the top of the card.
void imgCard_MouseMove(Table& t, int index, int button, int shift, int x, int y);

}  // namespace dw
