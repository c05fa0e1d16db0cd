/*
 * Handles the human's click on a hand card, from the first check to the game running on. Before
 * the first trick a click just toggles the card's height; in play it is tested by HumanChecks,
 * thrown with ThrowCard and followed by RunGame. AwaitingHumanCard gates the clicks: it is cleared
 * when one is taken and set again by a refusal. HumanRevoke carries a breach from one click to a
 * later one, and GameStopped is tested after each step that may end the game.
 */
#include "game/human_play.h"

#include "game/game.h"
#include "core/layout.h"
#include "core/legality.h"
#include "game/throw.h"
#include "talk/situation.h"
#include "talk/speech.h"

namespace dw {

namespace {

// The click has already cleared AwaitingHumanCard, so it must be set again here or no further card
// could be clicked.
void Refuse(Table& t, std::string_view text) {
  ShowSpeaker(t, NarratorSeat);
  t.view.SetCaption(Ctl::lblMsg, 0, text);
  t.AwaitingHumanCard = True;
}

void EmitRevoke(Table& t, std::string_view act) {
  if (!t.Wants("revoke")) return;
  t.Emit("revoke", EventField{"game", t.GameNo}, EventField{"act", std::string(act)},
         EventField{"state", t.HumanRevoke});
}

// The characters notice the breach: the won picture cards go, last won first. False on a stop.
bool Confiscate(Table& t, int suit) {
  View& v = t.view;
  auto& got = t.Player[HumanSeat].GotCards;
  t.host.Beep();
  Announce(t, 0, 0, SitRevoke, SuitName(suit));
  if (t.GameStopped != 0) return false;
  Announce(t, 0, 0, SitScold, SuitName(suit));
  if (t.GameStopped != 0) return false;
  if (got[1] != NoCard) {
    ShowSpeaker(t, NarratorSeat);  // the confiscation is the narrator's message, like the refusals
    v.SetCaption(Ctl::lblMsg, 0, "カード没収！");
    // Slots count from 1 and the last is taken first, each step showing the card below it: with
    // three cards the count reads 2, 1, 0 and the last step shows no picture. A stop during a
    // pause leaves the remaining cards in place.
    for (int k = GotCount(t, HumanSeat); k >= 1; --k) {
      v.SetCaption(Ctl::lblGetCard, HumanSeat, std::to_string(k - 1));
      v.SetPicture(Ctl::imgGetCard, HumanSeat, k > 1 ? Picture::OfCard(got[k - 1]) : Picture::None());
      got[k] = NoCard;
      t.host.Pause(3 * t.WaitUnit);
      if (t.GameStopped != 0) return false;
    }
  }
  v.SetCaption(Ctl::lblGetCard, HumanSeat, "0");
  Announce(t, 0, 0, SitWarning, "");
  // Above zero, so the next breach is stored as suit plus 4 and leads to the end of the game.
  t.HumanRevoke = 10;
  EmitRevoke(t, "confiscate");
  return t.GameStopped == 0;
}

void EndGameForBreach(Table& t, int suit) {
  Announce(t, 0, 0, SitRevoke, SuitName(suit));
  if (t.GameStopped != 0) return;
  Announce(t, 0, 0, SitQuit, "");
  EmitRevoke(t, "quit");
  t.GameStopped = True;
  ClearWindow(t);
}

}  // namespace

HumanChecks::HumanChecks(const Table& t)
    : t_(t),
      canFollow_(CanFollow(t, HumanSeat)),
      // A hand of trumps and the joker that would request trump may lead any card.
      noTrumpLead_(NoTrumpLead(t, HumanSeat, RequestJoker::CountsAsTrump)),
      jokerDemanded_((t.JokerPass & 8) != 0 && t.Player[t.TrickLeader].PlayedCard == CardOf(Spade, 3) &&
                     t.Player[HumanSeat].Hand[10] == JokerCard) {}

void imgCard_Click(Table& t, int index) {
  if (t.AwaitingHumanCard != True || t.GameStopped != 0) return;
  View& v = t.view;
  if (t.TrickNo == 0) {
    if (index < 1 || index > 13) return;
    // The height of the picture is the selection itself, so a second click takes a discard back.
    v.SetTop(Ctl::imgCard, index, v.Top(Ctl::imgCard, index) == layout::HandTop ? layout::RaisedTop : layout::HandTop);
    return;
  }
  if (!PlayableIndex(t, index)) return;
  // Cleared before the card is thrown, so that a click arriving meanwhile is ignored.
  t.AwaitingHumanCard = False;

  const int card = t.Player[HumanSeat].Hand[index];
  const int suit = EffectiveSuit(t, card);
  // Must be read before ThrowCard changes the table, as must the card, its suit and the led suit.
  const HumanChecks checks(t);
  const bool breach = checks.BreaksFollowSuit(index);
  switch (checks.RefusalOf(index)) {
    case Refusal::FollowSuit: return Refuse(t, std::string(SuitName(t.LedSuit)) + "を出してください。");
    case Refusal::FirstTrickTrump: return Refuse(t, "1巡目では、\r切り札請求は出来ません。");
    case Refusal::JokerDemanded: return Refuse(t, "ジョーカーを出してください。");
    case Refusal::None: break;
  }

  v.SetVisible(Ctl::imgCard, index, false);
  const int ledSuit = t.LedSuit;
  ThrowCard(t, HumanSeat, index);
  if (breach && t.Mode == 2) {
    // With led suit 2, a first breach stores 2 and a further one 6. A later card of suit 2 then
    // brings the confiscation in the first case and the end of the game in the second.
    t.HumanRevoke = static_cast<i16>(t.HumanRevoke <= 0 ? ledSuit : ledSuit + 4);
    EmitRevoke(t, "noted");
  }
  if (t.GameStopped != 0) return;
  if (card != JokerCard) {
    if (t.HumanRevoke == suit) {
      if (!Confiscate(t, suit)) return;
    } else if (t.HumanRevoke == SuitOf(card) + 4) {
      return EndGameForBreach(t, SuitOf(card));
    }
  }
  if (t.GameStopped == 0) RunGame(t);
}

void imgCard_MouseMove(Table& t, int index, int button, int shift, int x, int y) {
  if (t.GameStopped != 0 || t.AwaitingHumanCard != True || t.TrickNo == 0) return;
  if (index < 1 || index > 13 || index == t.RaisedCard) return;
  if (y >= layout::HandCardSize.height - 130) return;
  // The card raised before goes down first, so at most one stands out.
  if (t.RaisedCard > 0) t.view.SetTop(Ctl::imgCard, t.RaisedCard, layout::HandTop);
  t.view.SetTop(Ctl::imgCard, index, PointedTop);
  t.RaisedCard = static_cast<i16>(index);
}

}  // namespace dw
