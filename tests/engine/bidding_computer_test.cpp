// The computer's bidding: the valuation of its cards, the eleven characters' tables, the aide card
// it names, and what its stands, passes and re-stands do to the table.
#include <gtest/gtest.h>

#include "ai/evaluation.h"
#include "bidding/computer_bid.h"
#include "talk/catalogue.h"
#include "talk/speech.h"
#include "tests/engine/bidding_fixture.h"

namespace dw {
namespace {

using namespace dw::testing;

// ♠A ♠5 ♠J ♥3 ♥7 ♥K ♣2 ♣9 ♦Q ♦K
const std::vector<Card> kMixedHand{1, 5, 11, 16, 20, 26, 28, 35, 51, 52};
// Seven hearts from the ace down to the eight, and a two of every other suit: hearts score 67.
const std::vector<Card> kHearts{H(1), H(13), H(12), H(11), H(10), H(9), H(8), S(2), C(2), D(2)};
// Three plain cards of spades, hearts and clubs, and the diamond two.
const std::vector<Card> kPlain{S(2), S(3), S(4), H(2), H(3), H(4), C(2), C(3), C(4), D(2)};

// Entry 0 of the arrays is no suit; 1 to 4 are spades, hearts, clubs and diamonds. The counts are
// the plain number of cards held: three spades, three hearts, two clubs, two diamonds. The same
// scores and counts come back as the last case of TierTestsAcrossTheFourSuits and decide the pass
// of PassWithTheMixedHandNotesTheLastDislikedSuit.
TEST(Valuation, ScoresTheMixedHand) {
  BidTable b;
  b.Deal({{1, kMixedHand}});
  const Valuation v = ValueCards(b.t(), 1, 10);
  EXPECT_EQ(v.SuitScore, (std::array<int, 5>{0, 28, 33, 37, 32}));
  EXPECT_EQ(v.SuitCount, (std::array<int, 5>{0, 3, 3, 2, 2}));
}

// LowCount is a running balance, not a count of cards: a high card that claims guards lowers it,
// so a later card in the hand sees only what is left. Changing the order in which the cards are
// walked would change the scores.
TEST(Valuation, GuardsAreUsedUpInCardOrder) {
  // ♠Q ♥5 ♥6 ♥K ♣K ♦2 ♦3 ♦4 ♦J ♦Q: the heart king takes a heart guard before the diamond jack
  // looks for two in hearts; the club king without a guard drives the club count below zero.
  BidTable b;
  // The last two cards go to the widow, so the hand alone is valued with a limit of 10 cards and
  // hand plus widow with a limit of 12.
  b.Deal({{1, {S(12), H(5), H(6), H(13), C(13), D(2), D(3), D(4), D(11), D(12)}}}, {D(5), D(6)});
  const Valuation hand = ValueCards(b.t(), 1, 10);
  EXPECT_EQ(hand.SuitScore, (std::array<int, 5>{0, 6, 28, 11, 35}));
  EXPECT_EQ(hand.SuitCount, (std::array<int, 5>{0, 1, 3, 1, 5}));
  // Hearts start with two low cards and the king takes one, leaving 1. Clubs start with none and
  // the king still takes one, giving -1. One of the three low diamonds is left, too few for the
  // queen, who needs two.
  EXPECT_EQ(hand.LowCount, (std::array<int, 5>{0, 0, 1, -1, 1}));
  // With the widow's two diamonds the queen finds two guards as well.
  const Valuation withWidow = ValueCards(b.t(), 1, 12);
  // The two widow cards raise the low diamonds from three to five, enough for a second pair of
  // guards, and the diamond score goes from 35 to 42. The count goes from five to seven.
  EXPECT_EQ(withWidow.SuitScore[Diamond], 42);
  EXPECT_EQ(withWidow.SuitCount[Diamond], 7);
}

// The same hand is valued under three joker rules. Going from rule 1 to rule 2 or 3 adds 15 to all
// four suits, for example hearts from 23 to 38, so the bonus doesn't depend on which suit would be
// trump. Entry 0 becomes 1 here, while the hands without the joker leave it at 0.
TEST(Valuation, AlmightyAndJokerBonusesFollowTheJokerRule) {
  struct Case { int joker; std::array<int, 5> score; };
  for (Case c : {Case{1, {1, 11, 23, 15, 15}}, Case{2, {1, 26, 38, 30, 30}}, Case{3, {1, 26, 38, 30, 30}}}) {
    BidTable b;
    b.t().Joker = static_cast<i16>(c.joker);
    b.Deal({{1, {SpadeAce, H(2), H(3), H(4), H(5), H(6), H(7), H(8), H(9), JK}}});
    EXPECT_EQ(ValueCards(b.t(), 1, 10).SuitScore, c.score) << "Joker " << c.joker;
  }
}

// A bidding table read for one suit under test (spades unless told), the other suits left neutral.
enum Outcome { None = 0, T1 = 1, T2 = 2, T3 = 3, T4 = 4, TakenUnchanged = 9, Disliked = -1 };
// The rows of kTableCases fill these fields by position, so the order matters. The defaults let a
// row stop after the outcome when its character's limits don't turn on the later values.
struct TableCase {
  int cp, score, cards, L;
  Outcome outcome;
  int missing = 3, jackPair = 0, total = 0, intStand = 0, suit = Spade;
};

// Rows often come in pairs that bracket a limit: character 1 with score 50 and four cards takes
// tier 2 at level 13 and nothing at 14. When a limit in the tables moves, the rows on both sides
// of it have to move too. The last two rows show that characters 12 and 0, outside 1 to 11, take
// nothing even with score 100 and ten cards.
const TableCase kTableCases[] = {
    // cp score cards L
    {1, 60, 3, 14, T3}, {1, 0, 6, 14, T3}, {1, 60, 6, 15, None}, {1, 50, 4, 13, T2}, {1, 50, 4, 14, None},
    {1, 20, 3, 10, Disliked}, {1, 21, 2, 10, Disliked}, {1, 21, 3, 10, None},
    {2, 60, 6, 16, T3}, {2, 60, 6, 17, None}, {2, 50, 5, 14, T2}, {2, 49, 5, 14, None}, {2, 30, 5, 11, T1},
    {2, 30, 4, 11, None}, {2, 10, 2, 10, Disliked}, {2, 11, 2, 10, None},
    {2, 50, 3, 10, TakenUnchanged, 3, 0, 0, 3}, {2, 50, 3, 10, None},
    {3, 0, 6, 14, T3}, {3, 60, 4, 14, T3}, {3, 59, 4, 14, None}, {3, 40, 4, 12, T2}, {3, 50, 3, 10, T1},
    {3, 50, 3, 11, None}, {3, 5, 2, 10, Disliked}, {3, 6, 2, 10, None},
    {4, 70, 0, 15, T3}, {4, 0, 6, 15, T3}, {4, 69, 5, 15, None}, {4, 40, 5, 13, T2}, {4, 40, 4, 10, T1},
    {4, 39, 4, 10, None}, {4, 10, 2, 10, Disliked}, {4, 11, 2, 10, None},
    {5, 60, 0, 15, T3}, {5, 0, 6, 15, T3}, {5, 40, 4, 13, T2}, {5, 40, 3, 10, T1}, {5, 40, 3, 11, None},
    {5, 10, 3, 10, Disliked}, {5, 11, 2, 10, Disliked},
    // cp score cards L outcome missing
    {6, 75, 0, 15, T3}, {6, 0, 5, 15, T3, 0}, {6, 0, 5, 15, None, 1}, {6, 0, 6, 15, T3}, {6, 0, 4, 13, T2, 1},
    {6, 50, 4, 13, T2, 2}, {6, 49, 4, 13, None, 2}, {6, 40, 3, 10, T1}, {6, 10, 2, 10, Disliked},
    // cp score cards L outcome missing jackPair total
    {7, 200, 5, 15, T3, 3, 0, 200}, {7, 40, 5, 12, T2, 3, 0, 180}, {7, 40, 5, 12, None, 3, 0, 179},
    {7, 30, 4, 10, T1, 3, 0, 120}, {7, 30, 4, 10, None, 3, 0, 119}, {7, 50, 1, 10, Disliked, 3, 0, 50},
    {7, 10, 3, 10, None, 3, 0, 30}, {7, 10, 3, 10, Disliked, 3, 0, 30, 0, Heart},
    // cp score cards L outcome missing jackPair total intStand
    {8, 60, 0, 15, T3, 3, 2}, {8, 60, 0, 15, None, 3, 1}, {8, 60, 0, 15, T3, 3, 1, 0, 3}, {8, 0, 7, 15, T3, 3, 2},
    {8, 50, 5, 13, T2, 3, 2}, {8, 45, 4, 10, T1, 3, 2}, {8, 44, 4, 10, None, 3, 2}, {8, 10, 3, 10, Disliked, 3, 2},
    {9, 80, 0, 14, T3}, {9, 0, 7, 14, T3}, {9, 60, 5, 12, T2}, {9, 50, 3, 10, T1}, {9, 4, 0, 10, Disliked},
    {9, 4, 1, 10, None}, {9, 5, 0, 10, None},
    {10, 60, 6, 16, T4}, {10, 60, 0, 15, T3}, {10, 0, 6, 15, T3}, {10, 40, 4, 13, T2}, {10, 40, 3, 11, T1},
    {10, 40, 3, 12, None}, {10, 10, 1, 10, Disliked}, {10, 10, 2, 10, None},
    {11, 60, 6, 14, T3}, {11, 60, 5, 14, None}, {11, 40, 4, 11, T2}, {11, 45, 3, 10, T1}, {11, 44, 3, 10, None},
    {11, 7, 2, 10, Disliked}, {11, 8, 2, 10, None},
    {12, 100, 10, 10, None}, {0, 100, 10, 10, None},
};

// A score of 30 with three cards lies between the limits: too weak to be taken and too strong to
// be disliked. The suit under test is therefore the only one that can set the result. Level and
// stand kind are passed on so that all four suits are read under the same conditions.
SuitFacts Neutral(int s, int L, int intStand) { return {s, 30, 3, L, 0, 3, 0, intStand}; }

TEST(BiddingTables, EachRowTakesItsTierAtItsLimits) {
  for (const TableCase& c : kTableCases) {
    std::array<SuitFacts, 5> facts{};
    for (int s = 1; s <= 4; ++s) facts[s] = Neutral(s, c.L, c.intStand);
    // The tested suit overwrites its neutral entry. The values follow the field order of
    // SuitFacts, which differs from that of TableCase: the total comes before the missing cards
    // and the jack pair.
    facts[c.suit] = {c.suit, c.score, c.cards, c.L, c.total, c.missing, c.jackPair, c.intStand};
    const SuitChoice got = ReadBiddingTable(c.cp, facts);
    const std::string what = "character " + std::to_string(c.cp) + " score " + std::to_string(c.score) + " cards " +
                             std::to_string(c.cards) + " L " + std::to_string(c.L);
    switch (c.outcome) {
      case None:
        EXPECT_FALSE(got.stand) << what;
        EXPECT_EQ(got.disliked, 0) << what;
        break;
      case Disliked:
        EXPECT_FALSE(got.stand) << what;
        EXPECT_EQ(got.disliked, c.suit) << what;
        break;
      // A suit can be taken with tier 0, so the tier alone can't tell a stand from a pass; the
      // stand flag has to be read. In the table this happens for character 2 with 50 and three
      // cards on a forced stand (3), while the same row without it takes nothing.
      case TakenUnchanged:
        EXPECT_TRUE(got.stand) << what;
        EXPECT_EQ(got.suit, c.suit) << what;
        EXPECT_EQ(got.tier, 0) << what;
        break;
      // T1 to T4 have the values 1 to 4, so the outcome itself is compared with the tier.
      // Renumbering the enum would break this check.
      default:
        EXPECT_TRUE(got.stand) << what;
        EXPECT_EQ(got.suit, c.suit) << what;
        EXPECT_EQ(got.tier, c.outcome) << what;
    }
  }
}

// ReadBiddingTable goes through the suits from spades to diamonds and carries its choice along, so
// the result depends on what earlier suits have already taken. These cases fix which tier may
// replace which.
TEST(BiddingTables, TierTestsAcrossTheFourSuits) {
  struct Suit { int score, cards; };
  struct Case {
    const char* what;
    int cp, L, intStand;
    std::array<Suit, 4> suits;
    int suit, tier, disliked;
  };
  // The third case traced: spades with 60 take tier 3. Hearts with 40 and two cards meet a row of
  // character 5 that can't replace it, and although two cards would otherwise be disliked,
  // disliked stays 0. In the last case clubs and diamonds both have two cards, so both are
  // disliked and the later one, 4, remains.
  const Case cases[] = {
      {"a stronger tier replaces a tier 1, a later tier 1 does not", 5, 10, 0,
       {{{40, 3}, {40, 4}, {40, 3}, {0, 6}}}, 4, 3, 0},
      {"a tier 2 does not replace a tier 3; among tier 3 the last wins", 5, 13, 0,
       {{{60, 3}, {40, 4}, {60, 3}, {30, 3}}}, 3, 3, 0},
      {"a row that holds but fails its test notes no dislike", 5, 10, 0,
       {{{60, 3}, {40, 2}, {30, 3}, {30, 3}}}, 1, 3, 0},
      {"after the unchanged row a tier 1 is no longer the first suit taken", 2, 10, 3,
       {{{50, 3}, {30, 5}, {30, 3}, {30, 3}}}, 1, 0, 0},
      {"character 7 takes no second tier 3", 7, 15, 0, {{{200, 5}, {200, 5}, {30, 3}, {30, 3}}}, 1, 3, 0},
      {"character 10 keeps a tier 4 against a tier 3", 10, 15, 0, {{{60, 6}, {60, 0}, {60, 6}, {30, 3}}}, 3, 4, 0},
      {"the last disliked suit is noted", 5, 11, 0, {{{28, 3}, {33, 3}, {37, 2}, {32, 2}}}, 0, 0, 4},
  };
  for (const Case& c : cases) {
    std::array<SuitFacts, 5> facts{};
    // A total of 400 is above the totals character 7 asks for, 200 at tier 3, so only score, cards
    // and level decide in these cases.
    for (int s = 1; s <= 4; ++s)
      facts[s] = {s, c.suits[s - 1].score, c.suits[s - 1].cards, c.L, 400, 3, 0, c.intStand};
    const SuitChoice got = ReadBiddingTable(c.cp, facts);
    EXPECT_EQ(got.suit, c.suit) << c.what;
    EXPECT_EQ(got.tier, c.tier) << c.what;
    EXPECT_EQ(got.disliked, c.disliked) << c.what;
  }
}

// With 10 declared the next bid is 11. No suit of this hand reaches the 40 character 5 needs for
// its lower tiers, and the two-card clubs and diamonds are disliked. BidSuit keeps the last of
// them as a positive number, while a suit stood in is kept negative.
TEST(StandForVordane, PassWithTheMixedHandNotesTheLastDislikedSuit) {
  BidTable b({5, 1, 2, 3});
  Table& t = b.t();
  b.Deal({{1, kMixedHand}});
  t.DeclaredCount = 10;
  StandForVordane(t, 5, 0);
  EXPECT_EQ(t.Player[1].BidState, 2);
  EXPECT_EQ(t.Player[1].BidSuit, 4);
  EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "パス。");
  EXPECT_EQ(t.view.Caption(Ctl::lblPlName), "CP5");
  EXPECT_EQ(t.view.State(Ctl::imgRole, 1).picture, Picture::OfMark(0));
  EXPECT_DOUBLE_EQ(b.tt.host.pausedTotal, 6 * t.WaitUnit);
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:pass"}));
  EXPECT_EQ(t.DeclaredCount, 10);
}

// One call has to update the contract, the aide, the seats, the suspicion, the view and the log
// together. The bid goes from the starting 9 to 10, and the aide is the almighty because the hand
// lacks the spade ace.
TEST(StandForVordane, AStandTakesTheContract) {
  BidTable b({1, 2, 3, 4});
  Table& t = b.t();
  b.Deal({{1, kHearts}});
  t.Trump = 0;  // no contract yet in this run: the character stands all the same
  StandForVordane(t, 1, 0);
  EXPECT_EQ(t.DeclaredCount, 10);
  EXPECT_EQ(t.Trump, Heart);
  EXPECT_EQ(t.AideCard, SpadeAce);
  EXPECT_EQ(t.AideCardText, "オールマイティ");
  EXPECT_EQ(t.VordaneSeat, 1);
  EXPECT_EQ(t.CurrentSeat, 1);
  EXPECT_EQ(t.Player[1].BidState, 1);
  EXPECT_EQ(t.Player[1].BidSuit, -Heart);
  EXPECT_EQ(t.Player[1].AideSuspicion, 3);
  EXPECT_EQ(t.view.State(Ctl::imgRole, 1).picture, Picture::OfMark(Heart));
  EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "切り札ハートで10枚。");
  EXPECT_DOUBLE_EQ(b.tt.host.pausedTotal, 8 * t.WaitUnit);
  ASSERT_EQ(b.log.Named("bid").size(), 1u);
  const Event e = b.log.Named("bid")[0];
  EXPECT_EQ(e.Text("act"), "stand");
  EXPECT_EQ(e.Num("count"), 10);
  EXPECT_EQ(e.Num("trump"), Heart);
  EXPECT_EQ(e.Text("aide_text"), "オールマイティ");

  // From a count of 13 on the suspicion grows by one only.
  t.DeclaredCount = 12;
  // The first stand left hearts as trump. Spades under another Vordane make hearts a new suit
  // again, so that a character that keeps off the current mark can still stand. The bid becomes 13
  // and the suspicion goes from 3 to 4.
  t.Trump = Spade;
  t.VordaneSeat = 3;
  StandForVordane(t, 1, 0);
  EXPECT_EQ(t.Player[1].AideSuspicion, 4);
}

TEST(StandForVordane, OnlySomeCharactersStandInTheCurrentMark) {
  for (int cp = 1; cp <= 11; ++cp) {
    if (cp == 6 || cp == 7 || cp == 8) continue;  // their tables do not take these hearts at this level
    BidTable b({cp, 12, 13, 14});
    Table& t = b.t();
    b.Deal({{1, kHearts}});
    t.DeclaredCount = 10;
    t.Trump = Heart;
    // The contract in hearts belongs to another seat, so standing with these hearts means
    // overbidding in the same mark at level 11.
    t.VordaneSeat = 3;
    StandForVordane(t, cp, 0);
    EXPECT_EQ(t.Player[1].BidState, KeepsOffCurrentMark(cp) ? 2 : 1) << "character " << cp;
  }
  // The loop takes its expectation from KeepsOffCurrentMark itself and would also pass if that
  // function were wrong in step with the bidding. These two direct checks pin one character on
  // each side.
  EXPECT_FALSE(KeepsOffCurrentMark(5));
  EXPECT_TRUE(KeepsOffCurrentMark(11));
}

// Three hearts scoring 23 are below what character 6's own table asks, so a stand can only come
// from following the Vordane. The same hand passes when the Vordane is character 1 or the human.
TEST(StandForVordane, Character6FollowsTheCurrentBidOfCharacters8And9) {
  // ♥A ♥3 ♥4: three hearts scoring 23, and nothing else worth a bid.
  const std::vector<Card> hand{H(1), H(3), H(4), S(3), S(4), S(5), C(3), C(4), D(3), D(4)};
  struct Case { int vordaneCharacter; bool stands; };
  for (Case c : {Case{8, true}, Case{9, true}, Case{1, false}, Case{0, false}}) {
    // The 0 stands for the human as Vordane and is no character. Seat 2 is then filled with
    // character 2, and VordaneSeat points to the human's seat instead.
    BidTable b({6, c.vordaneCharacter == 0 ? 2 : c.vordaneCharacter, 3, 4});
    Table& t = b.t();
    b.Deal({{1, hand}});
    t.DeclaredCount = 10;
    t.Trump = Heart;
    t.VordaneSeat = c.vordaneCharacter == 0 ? HumanSeat : 2;  // the human has only three hearts
    StandForVordane(t, 6, 0);
    EXPECT_EQ(t.Player[1].BidState, c.stands ? 1 : 2) << "Vordane character " << c.vordaneCharacter;
    if (c.stands) {
      EXPECT_EQ(t.Trump, Heart);
    }
  }
}

// The heart score of 67 is over the 60 that character 8's tier 3 asks for, and level 10 is within
// its limit of 15. What separates the two hands is the jack pair: one jack isn't enough, two are.
// The forced exception is covered by the table row with intStand 3.
TEST(StandForVordane, Character8NeedsTwoTopCardsOfTheColourUnlessForced) {
  std::vector<Card> twoJacks = kHearts;
  twoJacks.back() = D(11);  // the diamond jack beside the heart jack
  struct Case { std::vector<Card> hand; bool stands; };
  for (const Case& c : {Case{kHearts, false}, Case{twoJacks, true}}) {
    BidTable b({8, 1, 2, 3});
    b.Deal({{1, c.hand}});
    StandForVordane(b.t(), 8, 0);
    EXPECT_EQ(b.t().Player[1].BidState, c.stands ? 1 : 2);
    EXPECT_EQ(b.t().Player[1].BidSuit, c.stands ? -Heart : 0);  // a skipped suit is not disliked either
  }
}

// On a forced stand the level used to read the table and the level bid are different things: the
// table is read at 10, then DeclaredCount is set to Min. With Min 12, character 4 still gets its
// tier 1 suit, although that tier doesn't reach beyond level 10.
TEST(StandForVordane, ForcedStandBidsMinAtLevelTen) {
  struct Case { int cp, min, suit; };
  // Character 1 takes no suit and plays the forcing card's hearts; character 4's tier 1 takes
  // spades at level 10 even when Min is 12.
  for (Case c : {Case{1, 10, Heart}, Case{4, 12, Spade}, Case{1, 13, Heart}}) {
    BidTable b({c.cp, 12, 13, 14});
    Table& t = b.t();
    t.Min = static_cast<i16>(c.min);
    b.Deal({{1, kPlain}}, {H(7), S(8)});
    // The seat has already passed. A forced stand must override that pass, so the state has to go
    // from 2 to 1.
    t.Player[1].BidState = 2;
    StandForVordane(t, c.cp, 3);
    EXPECT_EQ(t.DeclaredCount, c.min) << c.cp;
    EXPECT_EQ(t.Trump, c.suit) << c.cp;
    EXPECT_EQ(t.Player[1].BidState, 1);  // the auction makes it 3
    EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:forced"}));
  }
}

// In the second round the same strong hand has two results: character 1 passes without speaking,
// character 5 volunteers. A volunteer's stand also sets the four other seats to passed, so nobody
// can bid after it.
TEST(StandForVordane, SecondRound) {
  for (int cp : {1, 5}) {
    BidTable b({cp, 12, 13, 14});
    Table& t = b.t();
    t.Mode = 2;
    t.SecondRound = True;
    b.Deal({{1, kHearts}});
    // The message is emptied first, so that an empty caption afterwards shows that the silent pass
    // wrote nothing.
    t.view.SetCaption(Ctl::lblMsg, 0, "");
    StandForVordane(t, cp, 2);
    if (cp == 1) {  // not a volunteer: passes without a word
      EXPECT_EQ(t.Player[1].BidState, 2);
      EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "");
      EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:silent"}));
    } else {  // the volunteer ends the auction at once
      EXPECT_EQ(t.Player[1].BidState, 1);
      for (int s = 2; s <= 5; ++s) EXPECT_EQ(t.Player[s].BidState, 2);
      EXPECT_EQ(t.DeclaredCount, 10);
      EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:volunteer"}));
    }
  }
}

// A seat with BidState 1 that can't go on is logged as a dropout and not as a pass. BidSuit keeps
// the negative club from its earlier stand, so what the seat once bid remains readable.
TEST(StandForVordane, DropOutAfterHavingStood) {
  BidTable b({1, 2, 3, 4});
  Table& t = b.t();
  b.Deal({{1, kPlain}});
  t.Player[1].BidState = 1;
  t.Player[1].BidSuit = -Club;
  t.DeclaredCount = 12;
  StandForVordane(t, 1, 0);
  EXPECT_EQ(t.Player[1].BidState, 2);
  EXPECT_EQ(t.Player[1].BidSuit, -Club);  // a seat that has stood notes no dislike
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:dropout"}));
}

// The expected text is built with the same GetWords and PlaceInsert the speech uses. The test
// therefore checks which situations are spoken, in what order and with which insert, but not the
// wording.
TEST(StandForVordane, InChatModeTheCharacterSaysItsLines) {
  // The character's lines as shown for each kind of turn, and nothing of the normal-mode texts.
  struct Case {
    const char* what;
    std::vector<Card> hand;
    int intStand, bidState;
    std::vector<std::pair<int, std::string>> lines;  // situation, insert
  };
  const Case cases[] = {
      {"stand", kHearts, 0, 0, {{SitStand, "ハート"}}},
      {"pass", kPlain, 0, 0, {{SitPass, ""}}},
      {"drop out", kPlain, 0, 1, {{SitDropOut, ""}}},
      {"volunteer", kHearts, 2, 0, {{SitVolunteer, ""}, {SitStand, "ハート"}}},
      {"re-stand", kHearts, 1, 1, {{SitChangeTrump, "ハート"}, {SitChangeAide, "オールマイティ"}}},
  };
  for (const Case& c : cases) {
    BidTable b({5, 1, 2, 3});
    Table& t = b.t();
    t.Mode = 2;
    b.Deal({{1, c.hand}});
    t.Player[1].BidState = static_cast<i16>(c.bidState);
    // A re-stand needs a contract of the seat's own to change. Clubs and the club king differ from
    // what the hearts hand leads to, so both change lines are due, the trump before the aide.
    if (c.intStand == 1) {
      t.VordaneSeat = 1;
      t.Trump = Club;
      t.AideCardText = "クラブのK";
    }
    b.tt.view.Clear();
    StandForVordane(t, 5, c.intStand);
    std::vector<std::string> expected;
    for (const auto& [situation, insert] : c.lines) expected.push_back(PlaceInsert(GetWords(t, 5, situation), insert));
    EXPECT_EQ(b.tt.view.Captions(Ctl::lblMsg), expected) << c.what;
  }
}

// The stop has to be noticed before anything is written: the seat stays undecided, the count stays
// at 9, and neither the view nor the log gets an entry.
TEST(StandForVordane, StoppedGameChangesNothing) {
  BidTable b({1, 2, 3, 4});
  b.Deal({{1, kHearts}});
  b.t().GameStopped = True;
  b.tt.view.Clear();
  StandForVordane(b.t(), 1, 0);
  EXPECT_EQ(b.t().Player[1].BidState, 0);
  EXPECT_EQ(b.t().DeclaredCount, 9);
  EXPECT_TRUE(b.tt.view.log.empty());
  EXPECT_TRUE(b.log.events.empty());
}

// The Vordane at seat 1 holding the hearts, with the widow still beside its hand.
struct RestandCase {
  // The struct holds the contract before the call, the contract after it and the messages in the
  // order shown. With restands false, the seat keeps its forced state 3 and no event is logged.
  const char* what;
  int cp, trump, count;
  std::string aide;
  int newTrump, newCount;
  std::string newAide;
  std::vector<std::string> messages;
  bool restands = true;
};

TEST(StandForVordane, ReStand) {
  // The costs add up in steps. In the third case the trump change raises 10 to 11 and is announced
  // with 11, then the aide change adds two more for 13. In the last case character 5 would still
  // take seven hearts at 15, so the refusal at 14 shows that the table is read at a level higher
  // than one above the count.
  const RestandCase cases[] = {
      {"a better trump costs one", 5, Spade, 10, "オールマイティ", Heart, 11, "オールマイティ", {"ハートで11枚に変更。"}},
      {"another aide costs two", 5, Heart, 10, "クラブのK", Heart, 12, "オールマイティ",
       {"副官はオールマイティの札を持っている人に変更します。"}},
      {"both cost three", 5, Club, 10, "クラブのK", Heart, 13, "オールマイティ",
       {"ハートで11枚に変更。", "副官はオールマイティの札を持っている人に変更します。"}},
      {"standing again on the same contract changes nothing but the forced state", 5, Heart, 10, "オールマイティ",
       Heart, 10, "オールマイティ", {}},
      {"the same-suit rule keeps the trump and the aide", 1, Heart, 10, "クラブのK", Heart, 10, "クラブのK", {}, false},
      {"no table takes a level above 16", 5, Spade, 14, "クラブのK", Spade, 14, "クラブのK", {}, false},
  };
  for (const RestandCase& c : cases) {
    BidTable b({c.cp, 12, 13, 14});
    Table& t = b.t();
    b.Deal({{1, kHearts}}, {H(5), H(6)});
    t.VordaneSeat = 1;
    t.Player[1].BidState = 3;
    t.Player[1].BidSuit = static_cast<i16>(-c.trump);
    t.Trump = static_cast<i16>(c.trump);
    t.DeclaredCount = static_cast<i16>(c.count);
    // This is the club king in all the cases, even where the text names the almighty. Those cases
    // expect no charge for the aide, so the change is judged by AideCardText and not by the card
    // number.
    t.AideCard = 39;
    t.AideCardText = c.aide;
    StandForVordane(t, c.cp, 1);
    EXPECT_EQ(t.Trump, c.newTrump) << c.what;
    EXPECT_EQ(t.DeclaredCount, c.newCount) << c.what;
    EXPECT_EQ(t.AideCardText, c.newAide) << c.what;
    EXPECT_EQ(b.tt.view.Captions(Ctl::lblMsg), c.messages) << c.what;
    EXPECT_EQ(b.log.Named("restand").size(), c.restands ? 1u : 0u) << c.what;
    EXPECT_EQ(t.Player[1].BidState, c.restands ? 1 : 3) << c.what;
  }
}

// The cards given, made up to a hand with plain clubs and diamonds.
std::vector<Card> HandWith(std::vector<Card> cards) {
  // Ten fillers are enough to complete even an empty hand. None is a heart, a spade or a special
  // card, so the aide rules see only the cards given. A given card that is also a filler could end
  // up in the hand twice.
  for (Card c : {C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), D(2), D(3)})
    if (cards.size() < 10) cards.push_back(c);
  return cards;
}

struct AideCase {
  const char* what;
  int cp, joker, level;
  std::vector<Card> held;
  Card card;
  std::string text;
  bool seiJack = true, almighty = true;
};

// The rules are tried in order, and a card already held passes the choice on to the next rule.
// That is why the held lists grow by one card from row to row. Character 6 is the exception: at
// level 11 it names the almighty although it holds it, and at 12 it goes on to the trump ace.
TEST(ChooseAideCard, TheFirstRuleThatAppliesNamesTheAide) {
  // With hearts as trump these are the trump jack and the jack of the other red suit.
  const Card TJ = H(11), UJ = D(11);
  const AideCase cases[] = {
      {"Joker 2: the joker first", 1, 2, 12, {}, JK, "ジョーカー"},
      {"the almighty", 1, 0, 12, {}, SpadeAce, "オールマイティ"},
      {"the speculation", 1, 0, 12, {}, SpadeAce, "スペキュレーション", true, false},
      {"Joker 3: the almighty before the joker", 1, 3, 12, {}, SpadeAce, "オールマイティ"},
      {"Joker 3: the joker after the almighty", 1, 3, 12, {SpadeAce}, JK, "ジョーカー"},
      {"Joker 1: the joker is never named", 1, 1, 12, {SpadeAce}, TJ, "正ジャック"},
      {"the trump jack", 1, 0, 12, {SpadeAce}, TJ, "正ジャック"},
      {"the trump jack by its other name", 1, 0, 12, {SpadeAce}, TJ, "表ジャック", false},
      {"the ura jack", 1, 0, 12, {SpadeAce, TJ}, UJ, "裏ジャック"},
      {"character 6 names its own almighty at 11", 6, 0, 11, {SpadeAce, TJ, UJ}, SpadeAce, "オールマイティ"},
      {"character 6 above 11", 6, 0, 12, {SpadeAce, TJ, UJ}, H(1), "ハートのA"},
      {"the trump ace", 1, 0, 11, {SpadeAce, TJ, UJ}, H(1), "ハートのA"},
      {"the trump king", 1, 0, 11, {SpadeAce, TJ, UJ, H(1)}, H(13), "ハートのK"},
      {"the trump queen", 1, 0, 11, {SpadeAce, TJ, UJ, H(1), H(13)}, H(12), "ハートのQ"},
  };
  for (const AideCase& c : cases) {
    BidTable b({c.cp, 12, 13, 14});
    Table& t = b.t();
    t.Joker = static_cast<i16>(c.joker);
    t.TJasSeiJack = c.seiJack ? True : False;
    t.SAasAlmighty = c.almighty ? True : False;
    b.Deal({{1, HandWith(c.held)}});
    const Aide aide = ChooseAideCard(t, Heart, c.level, c.cp, 10);
    EXPECT_EQ(aide.card, c.card) << c.what;
    EXPECT_EQ(aide.text, c.text) << c.what;
  }
}

// The last argument limits how many cards count as held. With 10 the spade ace in the widow is
// still a card to ask for; with 12 it is held, and the choice moves on to the trump jack.
TEST(ChooseAideCard, TheWidowCountsWhenLookedAt) {
  BidTable b({1, 2, 3, 4});
  b.Deal({{1, HandWith({})}}, {SpadeAce, D(9)});
  EXPECT_EQ(ChooseAideCard(b.t(), Heart, 12, 1, 10).card, SpadeAce);
  EXPECT_EQ(ChooseAideCard(b.t(), Heart, 12, 1, 12).card, H(11));
}

// The hand holds all the cards the fixed rules could name, up to the trump queen, so a random card
// is left. Forty fixed seeds vary the draw and keep failures repeatable. Such a card is named by
// its plain number, so a king reads 13 here and not K.
TEST(ChooseAideCard, ARandomCardNotHeldNamedWithDigits) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    BidTable b({1, 2, 3, 4});
    b.tt.host.SetFixedSeed(seed);
    b.Deal({{1, HandWith({SpadeAce, H(11), D(11), H(1), H(13), H(12)})}});
    const Aide aide = ChooseAideCard(b.t(), Heart, 12, 1, 10);
    // The range is asserted before the card is used, so that a number outside the deck ends the
    // test here and never reaches SuitOf and NumberOf.
    ASSERT_GE(aide.card, 1);
    ASSERT_LE(aide.card, 52);
    EXPECT_FALSE(HoldsCard(b.t(), 1, aide.card, 10));
    EXPECT_EQ(aide.text, std::string(SuitName(SuitOf(aide.card))) + "の" + std::to_string(NumberOf(aide.card)));
  }
}

}  // namespace
}  // namespace dw
