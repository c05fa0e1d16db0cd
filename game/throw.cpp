#include "game/throw.h"

#include "ai/evaluation.h"
#include "core/game_steps.h"
#include "core/judge.h"
#include "core/legality.h"
#include "talk/situation.h"
#include "talk/speech.h"

namespace dw {

namespace {

constexpr int AideMark = 5;  // imgMark(5), the aide's mark

bool IsSuit(int s) { return s >= 1 && s <= 4; }

// The suit with the most picture cards still out; ties go to the lower suit, 0 when none is out.
// The aide keeps away from spades while the spade ace is out.
int SuitOfMostPictures(const Table& t, int seat) {
  const bool trumpBarred = TrumpBarred(t);
  int best = 0, suit = 0;
  for (int s = 1; s <= 4; ++s) {
    if (trumpBarred && s == t.Trump) continue;
    int n = 0;
    for (int number : {1, 10, 11, 12, 13})
      if (t.UsedCards[CardOf(s, number)] == 0) ++n;
    if (n <= best) continue;
    if (seat == t.AideSeat && s == Spade && t.UsedCards[SpadeAce] == 0) continue;
    suit = s, best = n;
  }
  return suit;
}

}  // namespace

int ComputerRequest(const Table& t, int seat) {
  int suit;
  if (t.AideRevealed == 0 && seat == t.AideSeat) suit = SuitOf(t.AideCard);
  else if (seat == t.VordaneSeat) suit = t.Trump;
  else if (t.AideRevealed != 0) suit = SuitOfMostPictures(t, seat);
  else if (t.AideCard == UraJackOf(t.Trump)) suit = SuitOf(t.AideCard);
  else if (t.UraJackHiden != 0) suit = SuitOfMostPictures(t, seat);
  else suit = SuitOf(t.AideCard);
  return IsSuit(suit) ? suit : 1;
}

namespace {

// The human chooses in the request dialog; a trump barred in the first trick is offered disabled.
int HumanRequest(Table& t) {
  const int barred = TrumpBarred(t) ? t.Trump : 0;
  const int suit = t.view.ShowBidDialog(BidDialogMode::Request, barred).mark;
  if (IsSuit(suit) && suit != barred) return suit;
  // A dialog that closed without a valid suit: the first suit the human could have chosen.
  return barred == Spade ? Heart : Spade;
}

void Lead(Table& t, int seat, int c) {
  t.TrickLeader = static_cast<i16>(seat);
  ++t.LeadCount[SuitOf(c)];
  if (c != JokerCard || t.Joker != 1) {
    t.LedSuit = static_cast<i16>(SuitOf(c));
  } else if (RequestsTrump(t, c)) {
    t.LedSuit = t.Trump;
  } else if (seat == HumanSeat) {
    t.LedSuit = static_cast<i16>(HumanRequest(t));
  } else {
    t.LedSuit = static_cast<i16>(ComputerRequest(t, seat));
    if (t.Mode == 2) {
      SpeakWords(t, seat, SitRequest, SuitName(t.LedSuit));
    } else {
      ShowSpeaker(t, seat);
      t.view.SetCaption(Ctl::lblMsg, 0, std::string(SuitName(t.LedSuit)) + "請求。");
      t.host.Pause(6 * t.WaitUnit);
    }
  }
}

}  // namespace

void NoteVoid(Table& t, int seat, int card) {
  if (t.CardsInTrick != 1 && IsSuit(t.LedSuit) && card != JokerCard && SuitOf(card) != t.LedSuit)
    t.VoidSuits[seat] |= static_cast<std::uint8_t>(1 << t.LedSuit);
}

void ThrowCard(Table& t, int seat, int slot) {
  if (seat < 1 || seat > 5 || slot < 1 || slot > 10) return;
  PlayerRecord& p = t.Player[seat];
  const Card c = p.Hand[slot];
  if (c == NoCard) return;
  const bool log = t.KeepPlayLog != 0;
  if (log && t.TrickNo == 1 && t.CardsInTrick == 1) {
    t.Plays = {};
    for (int s = 1; s <= 5; ++s) t.Plays.startSuspicion[s] = t.Player[s].AideSuspicion;
    t.Plays.startUsed = t.UsedCards;
  }

  p.PlayedCard = c;
  t.view.SetPicture(Ctl::imgThrownCard, seat, Picture::OfCard(c));
  t.view.SetVisible(Ctl::imgThrownCard, seat, true);
  t.view.ZOrder(Ctl::imgThrownCard, seat);
  PlayEffect(t, "PON.WAV");

  if (t.CardsInTrick == 1) {
    Lead(t, seat, c);
    if (t.GameStopped != 0) return;  // stopped while the request was announced: the table is cleared
  }
  if (log && t.TrickNo >= 1 && t.TrickNo <= 10) {
    if (t.CardsInTrick == 1) {
      t.Plays.leader[t.TrickNo] = static_cast<i16>(seat);
      t.Plays.ledSuit[t.TrickNo] = t.LedSuit;
    }
    t.Plays.cards[t.TrickNo][seat] = c;
    ++t.Plays.plays;
  }
  if (t.Wants("play"))
    t.Emit("play", EventField{"game", long(t.GameNo)}, EventField{"trick", long(t.TrickNo)},
         EventField{"seat", long(seat)}, EventField{"card", long(c)}, EventField{"led_suit", long(t.LedSuit)});

  p.Hand[slot] = 0;
  if (log) NoteVoid(t, seat, c);
  if (c == t.AideCard) {
    t.AideRevealed = True;
    if (t.AideSeat != t.VordaneSeat && t.AideSeat >= 1)
      t.view.SetPicture(Ctl::imgRole, t.AideSeat, Picture::OfMark(AideMark));
  } else if (t.AideRevealed == 0 && seat != t.VordaneSeat) {
    // A picture card given to a trick the Vordane wins, the more so off suit; leading the aide
    // card's suit speaks against holding it.
    if (IsPictureCard(c) && t.TrickNo <= 6 && JudgeTrick(t, 1) == t.VordaneSeat)
      p.AideSuspicion = static_cast<i16>(p.AideSuspicion + (SuitOf(c) == t.LedSuit ? 1 : 3));
    if (t.CardsInTrick == 1 && SuitOf(c) == SuitOf(t.AideCard))
      p.AideSuspicion = static_cast<i16>(p.AideSuspicion - 4);
  }
  t.host.DoEvents();
}

}  // namespace dw
