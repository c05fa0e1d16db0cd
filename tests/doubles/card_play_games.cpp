/*
 * Sets up a random deal on a table, plays it out trick by trick, and copies the state of play into
 * snapshots and back. The deal makes the Vordane's seat the CurrentSeat and the trick loop starts
 * there; after five plays the gathering step writes the taker into CurrentSeat, which is how the
 * lead passes on. The random draws come in a fixed order, so adding or moving one changes the game
 * a seed gives.
 */
#include "tests/doubles/card_play_games.h"

#include <algorithm>

#include "ai/computer_throw.h"
#include "ai/evaluation.h"
#include "core/judge.h"

namespace dw {

namespace {

// Gives 0 to n - 1 as long as Next stays below 1: 0.7 with n = 4 becomes 2.
int Below(Random& r, int n) { return static_cast<int>(r.Next() * n); }

void GatherTrick(Table& t) {
  // The taker has to be worked out first, because the loop below empties the played cards it
  // depends on.
  const int winner = TakerOfTrick(t).winner;
  // While the aide is hidden, a trick led in the aide card's suit clears the suspicion of each
  // seat that played another suit.
  const bool clears = t.LedSuit == SuitOf(t.AideCard) && t.AideRevealed == 0;
  for (int i = 1; i <= 5; ++i) {
    PlayerRecord& p = t.Player[i];
    const int c = p.PlayedCard;
    if (clears && SuitOf(c) != t.LedSuit) p.AideSuspicion = 0;
    t.UsedCards[c] = True;
    if (IsPictureCard(c) && c != JokerCard) {
      // 0 marks an empty slot, so the search needs at least one left from slot 1 on.
      auto& got = t.Player[winner].GotCards;
      *std::find(got.begin() + 1, got.end(), 0) = static_cast<Card>(c);
    }
    p.PlayedCard = 0;
  }
  t.LedSuit = 0;
  t.CurrentSeat = static_cast<i16>(winner);
}

}  // namespace

void DealRandomGame(Table& t, Random& r) {
  t.Joker = static_cast<i16>(Below(r, 4));
  t.JokerPass = static_cast<i16>(t.Joker == 1 ? Below(r, 16) : 0);
  t.Same2 = static_cast<i16>(Below(r, 4));
  t.Yoromeki = Below(r, 2) ? True : False;
  t.DISABLERequest = static_cast<i16>(Below(r, 3) == 0 ? Below(r, 16) : 0);
  t.UraJackHiden = Below(r, 2) ? True : False;

  std::array<int, 12> roster{};
  for (int i = 0; i <= 11; ++i) roster[i] = i;
  // Shuffles entries 1 to 11 and leaves entry 0 alone, so seats 1 to 4 draw different numbers from
  // 1 to 11.
  for (int i = 11; i > 1; --i) std::swap(roster[i], roster[1 + Below(r, i)]);
  for (int seat = 1; seat <= 5; ++seat) {
    PlayerRecord& p = t.Player[seat];
    p = PlayerRecord{};
    p.CpNo = static_cast<i16>(seat <= 4 ? roster[seat] : 0);
    p.AideSuspicion = static_cast<i16>(Below(r, 7));
  }

  const int deck = DeckSize(t);
  std::array<Card, 54> cards{};
  for (int c = 1; c <= deck; ++c) cards[c] = static_cast<Card>(c);
  for (int i = deck; i > 1; --i) std::swap(cards[i], cards[1 + Below(r, i)]);
  int next = 1;
  for (int seat = 1; seat <= 5; ++seat) {
    auto& hand = t.Player[seat].Hand;
    for (int k = 1; k <= 10; ++k) hand[k] = cards[next++];
    std::sort(hand.begin() + 1, hand.end());
  }
  t.Widow = {};
  // Fifty cards are in the hands by now; with a deck of 53 the last three go to slots 1 to 3.
  for (int k = 1; next <= deck; ++k) t.Widow[k] = cards[next++];

  t.UsedCards = {};
  t.LeadCount = {};
  t.Trump = static_cast<i16>(1 + Below(r, 4));
  t.VordaneSeat = static_cast<i16>(1 + Below(r, 5));
  t.DeclaredCount = static_cast<i16>(12 + Below(r, 6));
  const Card roles[] = {SpadeAce, static_cast<Card>(TrumpJackOf(t.Trump)), static_cast<Card>(UraJackOf(t.Trump))};
  // About half the deals name one of the three role cards, the rest any card of the deck, which
  // may even be in the Vordane's own hand.
  t.AideCard = Below(r, 2) ? roles[Below(r, 3)] : static_cast<Card>(1 + Below(r, deck));
  // Stays 0 when the aide card lies in the widow.
  t.AideSeat = 0;
  for (int seat = 5; seat >= 1; --seat)
    for (int k = 1; k <= 10; ++k)
      if (t.Player[seat].Hand[k] == t.AideCard) t.AideSeat = static_cast<i16>(seat);
  t.AideRevealed = False;
  t.GameStopped = False;
  t.GameNo = 1;
  t.TrickNo = 1;
  t.CardsInTrick = 0;
  t.LedSuit = 0;
  t.TrickLeader = t.VordaneSeat;
  t.CurrentSeat = t.VordaneSeat;
}

void PlayOutGame(Table& t, const std::function<void(int seat)>& turn) {
  for (; t.TrickNo <= 10; ++t.TrickNo) {
    // The local seat keeps the turn order, 4, 5, 1, 2, 3 when seat 4 leads, whatever a turn does
    // to CurrentSeat.
    int seat = t.CurrentSeat;
    for (t.CardsInTrick = 1; t.CardsInTrick <= 5; ++t.CardsInTrick, seat = seat % 5 + 1) {
      t.CurrentSeat = static_cast<i16>(seat);
      if (turn) turn(seat);
      else ComputerThrow(t, seat);
    }
    GatherTrick(t);
  }
  t.CardsInTrick = 1;
}

PlaySnapshot PlaySnapshot::Of(const Table& t) {
  // The values follow the order in which the struct declares its fields; a new field needs the
  // same place in both.
  return {t.Player,     t.UsedCards,   t.TrickNo,     t.CardsInTrick, t.TrickLeader,  t.LedSuit,
          t.Trump,      t.DeclaredCount, t.VordaneSeat, t.CurrentSeat, t.AideSeat,     t.AideRevealed,
          t.GameStopped, t.AideCard,   t.Widow,       t.LeadCount,    static_cast<const RuleVariables&>(t),
          t.Plays};
}

// Writes back just the play fields of a seat, so its name and talkativeness stay as the target
// table has them. VoidSuits is not kept here; a caller that needs it must carry it separately.
void PlaySnapshot::Restore(Table& t) const {
  for (int i = 0; i <= 5; ++i) {
    PlayerRecord& p = t.Player[i];
    const PlayerRecord& s = Player[i];
    p.CpNo = s.CpNo, p.PlayedCard = s.PlayedCard, p.Hand = s.Hand, p.GotCards = s.GotCards;
    p.AideSuspicion = s.AideSuspicion;
  }
  t.UsedCards = UsedCards;
  t.TrickNo = TrickNo, t.CardsInTrick = CardsInTrick, t.TrickLeader = TrickLeader, t.LedSuit = LedSuit;
  t.Trump = Trump, t.DeclaredCount = DeclaredCount, t.VordaneSeat = VordaneSeat, t.CurrentSeat = CurrentSeat;
  t.AideSeat = AideSeat, t.AideRevealed = AideRevealed, t.GameStopped = GameStopped, t.AideCard = AideCard;
  t.Widow = Widow;
  t.LeadCount = LeadCount;
  static_cast<RuleVariables&>(t) = rules;
  t.Plays = Plays;
}

// The rules and the play log are not compared either, so two positions can match under different
// rules.
bool PlaySnapshot::SameState(const PlaySnapshot& o) const {
  for (int i = 0; i <= 5; ++i) {
    const PlayerRecord& a = Player[i];
    const PlayerRecord& b = o.Player[i];
    if (a.CpNo != b.CpNo || a.PlayedCard != b.PlayedCard || a.Hand != b.Hand || a.GotCards != b.GotCards ||
        a.AideSuspicion != b.AideSuspicion)
      return false;
  }
  return UsedCards == o.UsedCards && TrickNo == o.TrickNo && CardsInTrick == o.CardsInTrick &&
         TrickLeader == o.TrickLeader && LedSuit == o.LedSuit && Trump == o.Trump &&
         DeclaredCount == o.DeclaredCount && VordaneSeat == o.VordaneSeat && CurrentSeat == o.CurrentSeat &&
         AideSeat == o.AideSeat && AideRevealed == o.AideRevealed && GameStopped == o.GameStopped &&
         AideCard == o.AideCard && Widow == o.Widow && LeadCount == o.LeadCount;
}

}  // namespace dw
