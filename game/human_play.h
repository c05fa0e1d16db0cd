// The human's cards in the hand row: a click plays a card (or, while the Vordane picks discards,
// raises and lowers it), a pointer over a card raises it during play.
//
// A click that breaks the rules is refused with a message from the narrator and the human clicks
// again. In chat mode a failure to follow suit is not refused: it is noted in HumanRevoke, and when
// the human later plays that suit the characters notice, confiscate the won picture cards and, at a
// second breach, end the game.
#pragma once

#include "core/legality.h"
#include "core/table.h"

namespace dw {

inline constexpr int PointedTop = 4070;  // a hand card under the pointer during play

enum class Refusal { None, FollowSuit, FirstTrickTrump, JokerDemanded };

// imgCard(index) shows a card of the hand.
inline bool PlayableIndex(const Table& t, int index) {
  return index >= 1 && index <= 10 && t.Player[HumanSeat].Hand[index] != NoCard;
}
// The suit a card counts as: the request joker may always be played, as a pass.
inline int EffectiveSuit(const Table& t, int card) {
  return (card == JokerCard && t.Joker == 1) ? t.LedSuit : SuitOf(card);
}

// The referee's view of the human's hand on the table as it stands, read once for all the cards:
// whether the human can follow, may lead no trump, or must play the joker. The table must not
// change while it is in use.
class HumanChecks {
 public:
  explicit HumanChecks(const Table& t);
  // Why the click on imgCard(index) in play would be refused; None when the card may be played.
  Refusal RefusalOf(int index) const {
    if (!PlayableIndex(t_, index)) return Refusal::None;
    const int card = t_.Player[HumanSeat].Hand[index];
    if (t_.Mode != 2 && BreaksFollowSuit(index)) return Refusal::FollowSuit;
    if (noTrumpLead_ && (IsTrumpCard(t_, card) || RequestsTrump(t_, card))) return Refusal::FirstTrickTrump;
    if (jokerDemanded_ && card != JokerCard) return Refusal::JokerDemanded;
    return Refusal::None;
  }
  // The card of imgCard(index) would not follow the led suit although the human can follow.
  bool BreaksFollowSuit(int index) const {
    if (!PlayableIndex(t_, index)) return false;
    return !KeepsFollowRule(t_, EffectiveSuit(t_, t_.Player[HumanSeat].Hand[index]), canFollow_);
  }

 private:
  const Table& t_;
  bool canFollow_;
  bool noTrumpLead_;
  bool jokerDemanded_;
};

inline Refusal HumanRefusal(const Table& t, int index) { return HumanChecks(t).RefusalOf(index); }
inline bool BreaksFollowSuit(const Table& t, int index) { return HumanChecks(t).BreaksFollowSuit(index); }

void imgCard_Click(Table& t, int index);
// y: twips from the top of the card.
void imgCard_MouseMove(Table& t, int index, int button, int shift, int x, int y);

}  // namespace dw
