/*
 * Decides a computer player's bid and carries it out. StandForVordane scores the cards with
 * ValueCards, turns the scores into one SuitFacts per suit, lets ReadBiddingTable pick a suit from
 * the character's rows, and has ChooseAideCard name the aide. The outcome goes to Stand, Restand
 * or Pass, which announce it and update the table. An announcement can end with GameStopped set,
 * so the flag is tested before trump and aide are written. The hand must be sorted beforehand,
 * because the valuation looks for the spade ace and the joker at fixed slots.
 */
#include "bidding/computer_bid.h"

#include <algorithm>
#include <cstdint>

#include "ai/evaluation.h"
#include "bidding/contract.h"
#include "core/judge.h"
#include "core/text.h"
#include "talk/speech.h"

namespace dw {

namespace {

// The i-th card the seat looks at: Hand(1..10), then the widow.
Card LookedAt(const Table& t, const PlayerRecord& p, int i) { return i <= 10 ? p.Hand[i] : t.Widow[i - 10]; }

// The cards HoldsCard(t, seat, card, n) finds, as a set (bit 1 << code), for the many questions
// of a turn whether the seat holds a card: the whole hand and the first n - 10 widow cards; empty
// for a seat outside 1..5.
std::uint64_t LookedAtSet(const Table& t, int seat, int n) {
  if (seat < 1 || seat > 5) return 0;
  std::uint64_t set = 0;
  const auto add = [&set](Card c) {
    // Empty slots and codes outside 1..53 set no bit. The shifted one must be 64 bits wide, as the
    // joker uses bit 53.
    if (c >= 1 && c <= JokerCard) set |= std::uint64_t{1} << c;
  };
  for (int k = 1; k <= 10; ++k) add(t.Player[seat].Hand[k]);
  for (int k = 1; k <= std::min(n - 10, 3); ++k) add(t.Widow[k]);
  return set;
}
// Whether a card (1..53) is in the set.
bool InSet(std::uint64_t set, int card) { return card >= 1 && card <= JokerCard && ((set >> card) & 1) != 0; }

using F = const SuitFacts&;
using enum TierTest;

// One table a character; rows are tried from the top.
constexpr TierRow Character1[] = {
    {3, [](F f) { return (f.score >= 60 || f.cards >= 6) && f.L <= 14; }, Any},
    {2, [](F f) { return f.score >= 50 && f.cards >= 4 && f.L <= 13; }, AtMost1},
    {1, [](F f) { return f.score >= 60 && f.L <= 11; }, NoneYet},
    {Dislike, [](F f) { return f.cards <= 2 || f.score <= 20; }},
};
// The Unchanged row serves the forced stand: the 40 bonus points leave only 10 to be earned, and
// no card count is asked. Its test is Any, so a later suit that reaches it replaces an earlier
// choice of any tier.
constexpr TierRow Character2[] = {
    {3, [](F f) { return f.score >= 60 && f.cards >= 6 && f.L <= 16; }, Any},
    {2, [](F f) { return f.score >= 50 && f.cards >= 5 && f.L <= 14; }, AtMost1},
    {1, [](F f) { return f.cards >= 5 && f.score >= 30 && f.L <= 11; }, NoneYet},
    {Unchanged, [](F f) { return f.score >= 50 && f.intStand == 3; }, Any},
    {Dislike, [](F f) { return f.cards <= 2 && f.score <= 10; }},
};
constexpr TierRow Character3[] = {
    {3, [](F f) { return (f.cards >= 6 || (f.cards >= 4 && f.score >= 60)) && f.L <= 14; }, Any},
    {2, [](F f) { return f.score >= 40 && f.cards >= 4 && f.L <= 12; }, AtMost1},
    {1, [](F f) { return f.score >= 50 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.score <= 5 && f.cards <= 2; }},
};
constexpr TierRow Character4[] = {
    {3, [](F f) { return (f.score >= 70 || f.cards >= 6) && f.L <= 15; }, Any},
    {2, [](F f) { return f.score >= 40 && f.cards >= 5 && f.L <= 13; }, AtMost1},
    {1, [](F f) { return f.score >= 40 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.cards <= 2 && f.score <= 10; }},
};
constexpr TierRow Character5[] = {
    {3, [](F f) { return (f.score >= 60 || f.cards >= 6) && f.L <= 15; }, Any},
    {2, [](F f) { return f.score >= 40 && f.cards >= 4 && f.L <= 13; }, AtMost1},
    {1, [](F f) { return f.score >= 40 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.cards <= 2 || f.score <= 10; }},
};
// Counts missing top cards instead of relying on points alone. With a strong joker there are four
// of them, so a hand with the almighty and the trump jack only has missing 2 and needs a score of
// 50 for tier 2.
constexpr TierRow Character6[] = {
    {3, [](F f) { return (f.score >= 75 || (f.missing == 0 && f.cards >= 5) || f.cards >= 6) && f.L <= 15; }, Any},
    {2, [](F f) { return (f.missing <= 1 || (f.missing == 2 && f.score >= 50)) && f.L <= 13; }, AtMost1},
    {1, [](F f) { return f.score >= 40 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.cards <= 2 && f.score <= 10; }},
};
// The only table that reads the sum over all four suits. Tier 3 uses AtMost2, so the first suit to
// reach it stays. A weak spade suit is disliked only when it has fewer than two cards.
constexpr TierRow Character7[] = {
    {3, [](F f) { return f.score >= 200 && f.cards >= 5 && f.L <= 15; }, AtMost2},
    {2, [](F f) { return f.score >= 40 && f.cards >= 5 && f.total >= 180 && f.L <= 12; }, AtMost1},
    {1, [](F f) { return f.cards >= 4 && f.score >= 30 && f.total >= 120 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.cards < 2 || (f.score <= 10 && f.s != Spade); }},
};
// The skip row must stay first: it drops a suit with fewer than two of the almighty and the two
// jacks before the dislike row can note it. A forced stand is exempt, as it has to find a suit.
constexpr TierRow Character8[] = {
    {SkipSuit, [](F f) { return f.jackPair < 2 && f.intStand != 3; }},
    {3, [](F f) { return (f.score >= 60 || f.cards >= 7) && f.L <= 15; }, Any},
    {2, [](F f) { return f.score >= 50 && f.cards >= 5 && f.L <= 13; }, AtMost1},
    {1, [](F f) { return f.score >= 45 && f.cards >= 4 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.cards <= 2 || f.score <= 10; }},
};
constexpr TierRow Character9[] = {
    {3, [](F f) { return (f.score >= 80 || f.cards >= 7) && f.L <= 14; }, Any},
    {2, [](F f) { return f.score >= 60 && f.cards >= 5 && f.L <= 12; }, AtMost1},
    {1, [](F f) { return f.score >= 50 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.score <= 4 && f.cards == 0; }},
};
// Tier 4 exists only here. Since tier 3 uses AtMost2, it can replace neither a tier 4 suit nor an
// earlier tier 3 suit.
constexpr TierRow Character10[] = {
    {4, [](F f) { return f.score >= 60 && f.cards >= 6 && f.L <= 16; }, Any},
    {3, [](F f) { return (f.score >= 60 || f.cards >= 6) && f.L <= 15; }, AtMost2},
    {2, [](F f) { return f.score >= 40 && f.cards >= 4 && f.L <= 13; }, AtMost1},
    {1, [](F f) { return f.score >= 40 && f.L <= 11; }, NoneYet},
    {Dislike, [](F f) { return f.score <= 10 && f.cards <= 1; }},
};
constexpr TierRow Character11[] = {
    {3, [](F f) { return f.score >= 60 && f.cards >= 6 && f.L <= 14; }, Any},
    {2, [](F f) { return f.score >= 40 && f.cards >= 4 && f.L <= 11; }, AtMost1},
    {1, [](F f) { return f.score >= 45 && f.L <= 10; }, NoneYet},
    {Dislike, [](F f) { return f.score <= 7 && f.cards <= 2; }},
};

// Indexed by character number; the empty entry 0 also answers for numbers outside 1..11. The spans
// point at constants that live as long as the program, so they may be handed out freely.
constexpr std::span<const TierRow> Tables[] = {
    {},         Character1, Character2, Character3,  Character4,  Character5,
    Character6, Character7, Character8, Character9, Character10, Character11,
};

// A fresh choice (suit 0, tier 0) passes every test. A suit taken by an Unchanged row at tier 0
// still passes AtMost1 and AtMost2 but blocks NoneYet.
bool Passes(TierTest test, const SuitChoice& so_far) {
  switch (test) {
    case Any: return true;
    case AtMost1: return so_far.tier <= 1;
    case AtMost2: return so_far.tier <= 2;
    case NoneYet: return so_far.suit == 0;
  }
  return false;
}

// The character 6 looks at the current highest bid first: it follows a stand of characters 8 and 9,
// or of the human, in their mark when it has enough of it.
SuitChoice FollowCurrentBid(const Table& t, const Valuation& v) {
  const int vs = t.VordaneSeat;
  // With no bidder yet, vs is 0 and must not be compared below, where a character without a seat
  // would match it.
  if (vs == 0 || t.Trump < 1 || t.Trump > 4) return {};
  const int cards = v.SuitCount[t.Trump], score = v.SuitScore[t.Trump];
  if (vs == SeatOfCharacter(t, 8) || vs == SeatOfCharacter(t, 9)) {
    if (cards >= 3 && score >= 20) return {t.Trump, 2, 0, true};
  } else if (vs == HumanSeat) {
    if (cards >= 4 && score >= 30) return {t.Trump, 1, 0, true};
  }
  return {};
}

// Chat mode speaks the situation with the inserted word; the other modes show the plain line for
// the given number of wait units. Callers test GameStopped afterwards.
void SayOrShow(Table& t, int seat, int situation, std::string_view insert, std::string_view plain, int units) {
  if (t.Mode == 2) {
    SpeakWords(t, seat, situation, insert);
  } else {
    t.view.SetCaption(Ctl::lblMsg, 0, plain);
    t.host.Pause(t.WaitUnit * units);
  }
}

// Raises the count first, so that the announcement already gives the new number. AideSuspicion
// grows by 3 for a stand below 13 and by 1 from 13 on: going from 12 to 13 adds 1.
void Stand(Table& t, int seat, int intStand, int suit, const Aide& aide) {
  PlayerRecord& me = t.Player[seat];
  t.DeclaredCount += 1;
  if (me.BidState == 0 || me.BidState == 2) me.BidState = 1;
  // The negative sign marks a suit the seat has stood in; StandForVordane writes a disliked suit
  // as a positive number and leaves negative values alone.
  me.BidSuit = static_cast<i16>(-suit);
  me.AideSuspicion += t.DeclaredCount < 13 ? 3 : 1;
  t.view.SetPicture(Ctl::imgRole, seat, Picture::OfMark(suit));
  if (t.Mode == 2) {
    if (intStand == 2) {
      SpeakWords(t, seat, SitVolunteer, "");
      if (t.GameStopped) return;
      for (int s = 1; s <= 5; ++s)
        if (s != seat) t.Player[s].BidState = 2;
    }
    SpeakWords(t, seat, SitStand, SuitName(suit));
  } else {
    ShowSpeaker(t, seat);
    ComposedText<128> line;
    line += "切り札";
    line += SuitName(suit);
    line += "で";
    line += Decimal(t.DeclaredCount);
    line += "枚。";
    t.view.SetCaption(Ctl::lblMsg, 0, line.view());
    t.host.Pause(t.WaitUnit * 8);
  }
  // The aide, the Vordane and the trump are written only after the announcement. On a stop they
  // keep the values of the previous bid, while DeclaredCount is already raised.
  if (t.GameStopped) return;
  t.AideCard = aide.card;
  t.AideCardText = aide.text;
  t.VordaneSeat = static_cast<i16>(seat);
  t.CurrentSeat = static_cast<i16>(seat);
  t.Trump = static_cast<i16>(suit);
  EmitBid(t, seat, intStand == 2 ? "volunteer" : intStand == 3 ? "forced" : "stand");
}

// Both comparisons need the old contract, so Trump and the aide fields are overwritten last. From
// 13, changing both announces 14 for the mark and ends at 16. The aide is compared by text: an ura
// jack that stays the ura jack costs nothing, although the new trump makes it another card.
void Restand(Table& t, int seat, int suit, const Aide& aide) {
  t.Player[seat].BidState = 1;
  if (suit != t.Trump) {
    t.DeclaredCount += 1;
    t.view.SetPicture(Ctl::imgRole, seat, Picture::OfMark(suit));
    if (t.Mode != 2) ShowSpeaker(t, seat);
    SayOrShow(t, seat, SitChangeTrump, SuitName(suit),
              std::string(SuitName(suit)) + "で" + std::to_string(t.DeclaredCount) + "枚に変更。", 6);
    if (t.GameStopped) return;
  }
  if (aide.text != t.AideCardText) {
    t.DeclaredCount += 2;
    SayOrShow(t, t.VordaneSeat, SitChangeAide, aide.text, "副官は" + aide.text + "の札を持っている人に変更します。", 6);
    if (t.GameStopped) return;
  }
  t.Trump = static_cast<i16>(suit);
  t.AideCard = aide.card;
  t.AideCardText = aide.text;
  EmitContract(t, "restand", seat);
}

// Declining a re-stand changes nothing, so the contract stands as it is. An ordinary turn shows
// the pass, while the second chat round only records it. Whether the seat drops out is read before
// BidState is overwritten, since 1 means it had stood.
void Pass(Table& t, int seat, int intStand) {
  PlayerRecord& me = t.Player[seat];
  if (intStand == 1) return;
  const bool droppingOut = me.BidState == 1;
  if (intStand == 0) {
    ShowSpeaker(t, seat);
    t.view.SetPicture(Ctl::imgRole, seat, Picture::OfMark(0));
    SayOrShow(t, seat, droppingOut ? SitDropOut : SitPass, "", "パス。", 6);
    if (t.GameStopped) return;
  }
  me.BidState = 2;
  EmitBid(t, seat, intStand == 2 ? "silent" : droppingOut ? "dropout" : "pass");
}

}  // namespace

Valuation ValueCards(const Table& t, int seat, int n) {
  const PlayerRecord& p = t.Player[seat];
  const auto card = [&](int i) -> int { return LookedAt(t, p, i); };
  const bool jokerStrong = t.Joker == 2 || t.Joker == 3;
  Valuation v;
  auto& score = v.SuitScore;
  auto& low = v.LowCount;
  // These bonuses rely on the sorted hand: the joker, with the highest code, can only be in slot
  // 10. Under a strong joker the almighty adds 5 to spades and 10 to each other suit, otherwise 10
  // and 15.
  if (p.Hand[1] == SpadeAce) {
    score[1] += jokerStrong ? 5 : 10;
    for (int s = 2; s <= 4; ++s) score[s] += jokerStrong ? 10 : 15;
  }
  if (p.Hand[10] == JokerCard && jokerStrong)
    for (int s = 1; s <= 4; ++s) score[s] += 20;
  // All low cards are counted before any is spent as a guard below; in a single loop a high card
  // would miss the low cards that come after it.
  for (int i = 1; i <= n; ++i) {
    const int s = SuitOf(card(i));
    v.SuitCount[s] += 1;
    if (!IsPictureCard(card(i))) low[s] += 1;
  }
  for (int i = 1; i <= n; ++i) {
    const int c = card(i), s = SuitOf(c);
    score[s] += 1;
    switch (NumberOf(c)) {
      case 1:
        if (c != SpadeAce) score[s] += 20;
        break;
      // A jack scores in its own suit and in the other suit of its colour, and uses up two low
      // cards in each where it can. A suit with three low cards, its jack and its king gets 5 for
      // the cards, 25 for the jack (low 3 to 1) and 15 for the king: 45 before bonuses.
      case 11: {
        if (low[s] >= 2) {
          score[s] += 25;
          low[s] -= 2;
        } else {
          score[s] += 15;
        }
        const int u = SuitOf(UraJackOf(s));
        if (low[u] >= 2) {
          score[u] += 20;
          low[u] -= 2;
        } else {
          score[u] += 10;
        }
        break;
      }
      case 12:
        if (low[s] >= 2) {
          score[s] += 10;
          low[s] -= 1;
        } else {
          score[s] += 5;
        }
        break;
      case 13:
        score[s] += low[s] >= 1 ? 15 : 10;
        low[s] -= 1;
        break;
      default: break;
    }
  }
  return v;
}

std::span<const TierRow> BiddingTable(int cpNo) { return cpNo >= 1 && cpNo <= 11 ? Tables[cpNo] : Tables[0]; }

// Consulted for every kind of turn except the forced stand. At a re-stand it means that these
// characters change the contract only together with the mark.
bool KeepsOffCurrentMark(int cpNo) {
  switch (cpNo) {
    case 1: case 2: case 3: case 4: case 8: case 9: case 11: return true;
    default: return false;
  }
}

// The first row that holds ends the search for its suit, even when the tier test then refuses the
// suit. For character 1, a tier 2 spade suit stays against a later tier 2 suit, because 2 is above
// AtMost1, but a later tier 3 suit replaces it.
SuitChoice ReadBiddingTable(int cpNo, std::span<const SuitFacts, 5> facts, SuitChoice choice) {
  for (int s = 1; s <= 4; ++s) {
    for (const TierRow& row : BiddingTable(cpNo)) {
      if (!row.holds(facts[s])) continue;
      if (row.tier == Dislike) {
        choice.disliked = s;
      } else if (row.tier != SkipSuit && Passes(row.test, choice)) {
        choice.stand = true;
        choice.suit = s;
        if (row.tier != Unchanged) choice.tier = row.tier;
      }
      break;
    }
  }
  return choice;
}

// At most seven cards are added: the joker, the almighty, two jacks and three plain trumps. For
// spades it is one fewer, as the ace is already in.
AideNamingOrder AideNamingOrderOf(const Table& t, int suit) {
  AideNamingOrder order;
  const auto add = [&order](int card) { order.cards[static_cast<std::size_t>(order.count++)] = static_cast<Card>(card); };
  if (t.Joker == 2) add(JokerCard);
  add(SpadeAce);
  if (t.Joker == 3) add(JokerCard);
  add(TrumpJackOf(suit));
  add(UraJackOf(suit));
  order.plainFrom = order.count;
  for (int number : {1, 13, 12})
    if (CardOf(suit, number) != SpadeAce) add(CardOf(suit, number));  // the spade ace came first
  return order;
}

Aide ChooseAideCard(Table& t, int suit, int level, int cpNo, int n) {
  const std::uint64_t looked = LookedAtSet(t, SeatOfCharacter(t, cpNo), n);
  const auto holds = [&](int card) { return InSet(looked, card); };
  // Made as they are returned: each text is written once, into the aide returned.
  const auto named = [&t, suit](Card c) {
    if (c == JokerCard) return Aide{c, std::string(JokerText)};
    if (c == SpadeAce) return Aide{c, std::string(AlmightyText(t))};
    if (c == TrumpJackOf(suit)) return Aide{c, std::string(TrumpJackText(t))};
    if (c == UraJackOf(suit)) return Aide{c, std::string(UraJackText)};
    return FreeAide(c);
  };
  const AideNamingOrder order = AideNamingOrderOf(t, suit);
  for (int i = 0; i < order.count; ++i) {
    // Getting this far means all the role cards are held, so here character 6 names an almighty it
    // holds itself. At level 12 it goes on to the trump's ace like the others.
    if (i == order.plainFrom && cpNo == 6 && level <= 11) return named(SpadeAce);
    const Card c = order.cards[static_cast<std::size_t>(i)];
    if (!holds(c)) return named(c);
  }
  // Ends because at most 13 of the 52 cards are held; the joker is never drawn.
  for (;;) {
    const Card c = static_cast<Card>(t.host.RandomBelow(52) + 1);
    if (!holds(c)) return {c, std::string(SuitName(SuitOf(c))) + "の" + std::to_string(NumberOf(c))};
  }
}

int JackHolder(const Table& t, int suit) {
  if (suit < 1 || suit > 4) return 0;
  for (int seat = 1; seat <= 5; ++seat)
    if (HoldsCard(t, seat, CardOf(suit, 11), 10)) return seat;
  return 0;
}

// The index serves twice in StandForVordane: as the number of widow cards the seat may look at,
// and as the card whose suit is taken when the table picks none.
int ForcingWidowIndex(const Table& t) {
  for (int p = 1; p <= WidowSize(t); ++p) {
    const Card c = t.Widow[p];
    if (c != JokerCard && NumberOf(c) != 11 && JackHolder(t, SuitOf(c)) != 0) return p;
  }
  return 0;
}

void StandForVordane(Table& t, int cpNo, int intStand) {
  if (t.GameStopped) return;
  const int seat = SeatOfCharacter(t, cpNo);
  if (seat == 0) return;
  if (intStand == 2 && cpNo != 2 && cpNo != 4 && cpNo != 5 && cpNo != 6) {
    Pass(t, seat, intStand);
    return;
  }

  // A forced stand looks at the widow up to the forcing card, so index 2 gives n = 12. Ordinary
  // and chat turns look at the hand alone, a re-stand at the whole widow.
  const int forcing = intStand == 3 ? ForcingWidowIndex(t) : 0;
  const int n = intStand == 1 ? 10 + WidowSize(t) : 10 + forcing;
  int level = intStand == 3 ? 10 : t.DeclaredCount + 1;

  Valuation v = ValueCards(t, seat, n);
  // Added before the total is formed, so a forced stand raises the total by 160, which alone meets
  // the 120 that character 7 asks for tier 1.
  for (int s = 1; s <= 4; ++s) v.SuitScore[s] += intStand == 3 ? 40 : intStand == 2 ? 5 : 0;
  Aide aide;
  if (intStand == 1) {
    aide = ChooseAideCard(t, t.Trump, level, cpNo, n);
    // The tables judge a re-stand at its highest cost, 1 for the mark and 2 for the aide.
    // Character 1 accepts at most 14 in its tier 3 row, so it re-stands only from a count of 11 or
    // less.
    level = t.DeclaredCount + 3;
  }

  const std::uint64_t looked = LookedAtSet(t, seat, n);
  const auto holds = [&](int card) { return InSet(looked, card) ? 1 : 0; };
  const bool jokerStrong = t.Joker == 2 || t.Joker == 3;
  std::array<SuitFacts, 5> facts{};
  const int total = v.SuitScore[1] + v.SuitScore[2] + v.SuitScore[3] + v.SuitScore[4];
  for (int s = 1; s <= 4; ++s) {
    SuitFacts& f = facts[s];
    f = {s, v.SuitScore[s], v.SuitCount[s], level, total, 0, 0, intStand};
    f.jackPair = holds(SpadeAce) + holds(TrumpJackOf(s)) + holds(UraJackOf(s));
    f.missing = (jokerStrong ? 4 : 3) - f.jackPair - (jokerStrong ? holds(JokerCard) : 0);
  }

  // The followed mark enters as a choice already made: at tier 2 only a tier 3 suit replaces it,
  // at tier 1 a tier 2 suit does too.
  SuitChoice choice = ReadBiddingTable(cpNo, facts, cpNo == 6 ? FollowCurrentBid(t, v) : SuitChoice{});
  PlayerRecord& me = t.Player[seat];
  if (choice.disliked != 0 && me.BidSuit >= 0) me.BidSuit = static_cast<i16>(choice.disliked);

  if (intStand == 3) {
    choice.stand = true;
    if (choice.suit == 0) choice.suit = SuitOf(t.Widow[forcing]);
  } else if (choice.stand && KeepsOffCurrentMark(cpNo) && choice.suit == t.Trump) {
    choice.stand = false;
  }
  if (!choice.stand) {
    Pass(t, seat, intStand);
    return;
  }
  // A re-stand in the same mark keeps the aide chosen above at count + 1; every other stand needs
  // one that fits its own suit.
  if (intStand != 1 || choice.suit != t.Trump) aide = ChooseAideCard(t, choice.suit, level, cpNo, n);
  if (intStand == 1)
    Restand(t, seat, choice.suit, aide);
  else
    Stand(t, seat, intStand, choice.suit, aide);
}

}  // namespace dw
