// The trick judge: the rule cases, and agreement between the winner and the reason on random tricks.
#include <gtest/gtest.h>

#include "core/judge.h"
#include "core/random.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"

namespace dw {
namespace {

using namespace testcards;

// Tests JudgeTrick in two ways: a table of fixed tricks with known answers, and random tricks on
// which its two modes must agree. A case holds the rule settings and five cards, Lay copies them
// onto a table, and the judge is then asked in mode 1 for the winning seat and in mode 2 for the
// reason. TakerOfTrick is checked on a case from the same table, picked by its position there. The
// random test knows no expected winner and only compares the winning card with the kind of win
// that the reason names.
struct Rules {
  int joker = 0, jokerPass = 0, same2 = 0, disable = 0;
  bool yoromeki = false;
};

// The suits, leader and cards describe one trick as it lies on the table. A ledSuit of 0 means
// that no suit is asked. The winner is a seat from 1 to 5, or 0 when nobody wins, and the reason
// is the full mode 2 number, including its tens digit.
struct TrickCase {
  const char* what;
  int trump, ledSuit, leader, trickNo;
  std::array<Card, 5> cards;  // seats 1..5, 0 = not played yet
  Rules rules;
  int winner, reason;
};

// Seats count from 1 and the array from 0, hence the i - 1. Settings not copied here keep the
// values the TestTable starts with.
void Lay(Table& t, const TrickCase& c) {
  t.Trump = static_cast<i16>(c.trump);
  t.LedSuit = static_cast<i16>(c.ledSuit);
  t.TrickLeader = static_cast<i16>(c.leader);
  t.TrickNo = static_cast<i16>(c.trickNo);
  t.Joker = static_cast<i16>(c.rules.joker);
  t.JokerPass = static_cast<i16>(c.rules.jokerPass);
  t.Same2 = static_cast<i16>(c.rules.same2);
  t.DISABLERequest = static_cast<i16>(c.rules.disable);
  t.Yoromeki = c.rules.yoromeki ? True : False;
  for (int i = 1; i <= 5; ++i) t.Player[i].PlayedCard = c.cards[i - 1];
}

// The order matters at the end: the TakerOfTrick test picks the fourth case from the last, so a
// case added or removed after that one makes it test another trick. As an example, in "highest
// trump, ace high" diamonds are trump and spades led; seats 2 and 3 hold the diamond ace and king,
// the ace ranks higher, and the result is seat 2 with reason 5.
const TrickCase kCases[] = {
    {"joker always strongest", Heart, Heart, 1, 3, {H(3), JK, S(1), H(11), H(5)}, {.joker = 2}, 2, 1},
    {"spade ace above the joker", Heart, Heart, 1, 3, {H(3), JK, S(1), H(11), H(5)}, {.joker = 3}, 3, 2},
    {"heart queen over spade ace and joker", Club, Club, 1, 3, {C(3), JK, S(1), H(12), C(5)},
     {.joker = 3, .yoromeki = true}, 4, 8},
    {"joker keeps Yoromeki away", Club, Club, 1, 3, {C(3), JK, S(1), H(12), C(5)},
     {.joker = 2, .yoromeki = true}, 2, 1},
    {"trump jack over ura jack, ura first", Spade, Heart, 1, 3, {C(11), S(11), H(2), H(3), H(4)}, {}, 2, 3},
    {"trump jack over ura jack, trump first", Spade, Heart, 1, 3, {S(11), C(11), H(2), H(3), H(4)}, {}, 1, 3},
    {"led joker beats the spade ace", Heart, Diamond, 2, 3, {S(1), JK, D(3), D(4), D(5)},
     {.joker = 1, .jokerPass = 2}, 2, 1},
    {"joker that did not lead has no power", Heart, Diamond, 1, 3, {D(3), JK, S(1), D(4), D(5)},
     {.joker = 1, .jokerPass = 2}, 3, 2},
    {"first trick, specials void: ace as an ace", Heart, Spade, 1, 1, {S(13), S(1), S(4), S(5), S(6)},
     {.disable = 4}, 2, 26},
    {"first trick, trump void: highest heart", Club, Heart, 1, 1, {H(5), C(2), H(9), H(4), H(3)},
     {.disable = 8}, 3, 36},
    {"first trick, trump counts when trump led", Club, Club, 1, 1, {C(5), C(2), C(9), H(4), H(3)},
     {.disable = 8}, 3, 5},
    {"first trick, Same2 void, no special played", Spade, Heart, 1, 1, {H(5), H(2), H(1), H(12), H(9)},
     {.same2 = 1, .disable = 6}, 3, 16},
    {"first trick, Same2 and specials void, ura jack played", Diamond, Heart, 1, 1,
     {H(5), H(2), H(1), H(11), H(9)}, {.same2 = 1, .disable = 6}, 3, 36},
    {"first trick, Same2 and specials void, trump led", Heart, Heart, 1, 1, {H(5), H(2), H(1), H(11), H(9)},
     {.same2 = 1, .disable = 6}, 3, 35},
    {"same two: all hearts, no special", Club, Heart, 1, 3, {H(5), H(13), H(2), H(1), H(9)}, {.same2 = 1}, 3, 7},
    {"ura jack beats the two", Diamond, Heart, 1, 3, {H(5), H(11), H(2), H(1), H(9)}, {.same2 = 1}, 2, 4},
    {"two beats the ura jack under bit 2", Diamond, Heart, 1, 3, {H(5), H(11), H(2), H(1), H(9)},
     {.same2 = 2}, 3, 9},
    {"trump-led two needs bit 1", Club, Club, 1, 3, {C(5), C(13), C(2), C(1), C(9)}, {.same2 = 2}, 4, 5},
    {"trump-led two with bit 1", Club, Club, 1, 3, {C(5), C(13), C(2), C(1), C(9)}, {.same2 = 1}, 3, 7},
    {"Same2 4: the rule alone, all hearts", Club, Heart, 1, 3, {H(5), H(13), H(2), H(1), H(9)}, {.same2 = 4}, 3, 7},
    {"Same2 4: the ura jack beats the two", Diamond, Heart, 1, 3, {H(5), H(11), H(2), H(1), H(9)},
     {.same2 = 4}, 2, 4},
    {"Same2 4: no two in a trump-led trick", Club, Club, 1, 3, {C(5), C(13), C(2), C(1), C(9)}, {.same2 = 4}, 4, 5},
    {"trump cancels Same2", Club, Heart, 1, 3, {H(5), H(13), H(2), H(1), C(9)}, {.same2 = 2}, 5, 5},
    {"request joker voids Same2", Club, Heart, 1, 3, {H(5), H(13), H(2), JK, H(9)},
     {.joker = 1, .jokerPass = 4, .same2 = 1}, 2, 16},
    {"three cards only: no Same2", Club, Heart, 1, 3, {H(5), H(2), H(3), 0, 0}, {.same2 = 1}, 1, 6},
    {"highest trump, ace high", Diamond, Spade, 1, 3, {S(13), D(1), D(13), S(5), S(2)}, {}, 2, 5},
    {"trump request found no trump: leader", Club, Club, 2, 3, {H(5), JK, H(13), S(4), D(3)}, {.joker = 1}, 2, 6},
    {"request for another suit nobody had", Club, Heart, 2, 3, {S(5), JK, D(13), S(4), D(3)},
     {.joker = 1, .jokerPass = 1}, 0, 6},
    {"first trick void joker lead (Joker 2)", Club, 0, 2, 1, {H(5), JK, S(13), S(4), D(3)},
     {.joker = 2, .disable = 4}, 0, 26},
    {"void joker lead finds a trump", Club, 0, 2, 1, {H(5), JK, C(3), S(4), D(3)}, {.joker = 2, .disable = 4}, 3, 25},
    {"empty table", Spade, 0, 1, 3, {0, 0, 0, 0, 0}, {}, 0, 6},
};

TEST(JudgeTrick, RuleCases) {
  for (const TrickCase& c : kCases) {
    // Each case gets a fresh table, so nothing from the case before can influence the result.
    TestTable tt;
    Lay(tt.table, c);
    EXPECT_EQ(JudgeTrick(tt.table, 1), c.winner) << c.what;
    EXPECT_EQ(JudgeTrick(tt.table, 2), c.reason) << c.what;
  }
}

// For this trick JudgeTrick itself answers 0 in mode 1. TakerOfTrick turns that into the leader,
// seat 2, and leaves the reason at 6.
TEST(JudgeTrick, TakerOfATrickNobodyWinsIsTheLeader) {
  TestTable tt;
  Lay(tt.table, kCases[std::size(kCases) - 4]);  // the request nobody could answer
  const TrickResult r = TakerOfTrick(tt.table);
  EXPECT_EQ(r.winner, 2);
  EXPECT_EQ(r.reason, 6);
}

// On random complete tricks, the winner named in mode 1 holds the kind of card mode 2 names.
TEST(JudgeTrick, WinnerAgreesWithTheReasonOnRandomTricks) {
  TestTable tt;
  Table& t = tt.table;
  Random rng(7);
  // Cutting off the fraction gives 0 to n - 1 as long as Next() stays at or above 0 and below 1.
  const auto below = [&](int n) { return static_cast<int>(rng.Next() * n); };
  for (int round = 0; round < 20000; ++round) {
    t.Joker = static_cast<i16>(below(4));
    // JokerPass is drawn only under Joker 1 and is 0 under the other joker rules.
    t.JokerPass = t.Joker == 1 ? static_cast<i16>(below(16)) : i16{0};
    // Draws 0 to 3, so bits 1 and 2 occur alone, together and not at all. The value 4 appears only
    // in the fixed cases.
    t.Same2 = static_cast<i16>(below(4));
    t.Yoromeki = below(2) ? True : False;
    t.DISABLERequest = static_cast<i16>(below(16));
    t.TrickNo = static_cast<i16>(1 + below(3));
    t.Trump = static_cast<i16>(1 + below(4));
    // Indexed by card number, with room up to 53. Redrawing until a card is unused gives five
    // different cards, as a real trick has.
    std::array<bool, 54> used{};
    for (int i = 1; i <= 5; ++i) {
      Card c;
      do c = static_cast<Card>(1 + below(DeckSize(t)));
      while (used[c]);
      used[c] = true;
      t.Player[i].PlayedCard = c;
    }
    t.TrickLeader = static_cast<i16>(1 + below(5));
    const Card lead = t.Player[t.TrickLeader].PlayedCard;
    // A led joker has no suit of its own: under Joker 1 a requested suit from 1 to 4 is drawn,
    // otherwise the led suit is 0. Any other lead sets its own suit.
    t.LedSuit = static_cast<i16>(lead == JokerCard ? (t.Joker == 1 ? 1 + below(4) : 0) : SuitOf(lead));

    const int winner = JudgeTrick(t, 1);
    const int reason = JudgeTrick(t, 2);
    ASSERT_GE(reason, 1);
    // The last digit names the kind of win and the tens digit is dropped here, so 6, 16, 26 and 36
    // are all checked as kind 6.
    const int kind = reason % 10;
    // With no winner there is no card to compare, so the round ends here, before 0 is used as a
    // seat.
    if (winner == 0) {
      EXPECT_EQ(kind, 6) << "nobody wins only where the led suit was asked and nobody had it";
      continue;
    }
    const Card w = t.Player[winner].PlayedCard;
    switch (kind) {
      case 1: EXPECT_EQ(w, JokerCard); break;
      case 2: EXPECT_EQ(w, SpadeAce); break;
      case 3: EXPECT_EQ(w, TrumpJackOf(t.Trump)); break;
      case 4: EXPECT_EQ(w, UraJackOf(t.Trump)); break;
      case 5: EXPECT_EQ(SuitOf(w), t.Trump); break;
      // Kind 6 is a win by the led suit, but a joker that led can also take the trick this way, as
      // in the fixed case where a trump request finds no trump and seat 2 keeps it.
      case 6:
        EXPECT_TRUE(SuitOf(w) == t.LedSuit || (w == JokerCard && winner == t.TrickLeader)) << reason;
        break;
      case 7:
      case 9: EXPECT_EQ(NumberOf(w), 2); break;
      case 8: EXPECT_EQ(w, HeartQueen); break;
      default: ADD_FAILURE() << "reason " << reason;
    }
    for (int i = 1; i <= 5; ++i)  // the judge changes nothing
      EXPECT_NE(t.Player[i].PlayedCard, 0);
  }
}

}  // namespace
}  // namespace dw
