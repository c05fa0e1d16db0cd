// Card evaluation: card values under every rule that moves them, the top held card of a suit, the
// aide suspect and the table counts.
#include <gtest/gtest.h>

#include "ai/evaluation.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"
#include "tests/doubles/positions.h"

namespace dw {
namespace {

using namespace testcards;

// One row of the value table: the state that moves a card's value, the card, and the value
// expected for it. A failing row is named by its text.
struct ValueCase {
  const char* what;
  int trump, trickNo, same2, joker, jokerPass;
  bool yoromeki;
  // Indexed by suit number, as the rows use it: index 2 counts heart leads and index 4 diamond
  // leads. An empty list zeroes all five counts.
  std::array<int, 5> leadCount;
  Card card;
  int value;
};

// Rows come in near pairs that differ in one setting, so that a failure points at one rule. The
// trump king is worth 26 in trick 7 and 0 in trick 8. Same2 is read by bits: the trump two is
// worth 24 with 3 but 15 with 2, the same as without Same2, while the two of trump's colour falls
// from 31 to 19 when bit 2 is missing. JokerPass is likewise a set of bits: with Joker 1 the joker
// is worth 29 under 2 and 11 under 5.
const ValueCase kValues[] = {
    {"empty slot", Spade, 1, 0, 0, 0, false, {}, 0, 0},
    {"spade ace", Heart, 1, 0, 0, 0, false, {}, S(1), 40},
    {"spade ace as trump ace", Spade, 1, 0, 0, 0, false, {}, S(1), 40},
    {"ura jack", Spade, 1, 0, 0, 0, false, {}, C(11), 30},
    {"trump jack", Spade, 1, 0, 0, 0, false, {}, S(11), 38},
    {"trump king in trick 7", Spade, 7, 0, 0, 0, false, {}, S(13), 26},
    {"trump king in trick 8", Spade, 8, 0, 0, 0, false, {}, S(13), 0},
    {"trump queen in trick 7", Club, 7, 0, 0, 0, false, {}, C(12), 25},
    {"trump ten in trick 7", Club, 7, 0, 0, 0, false, {}, C(10), 23},
    {"trump nine in trick 5", Club, 5, 0, 0, 0, false, {}, C(9), 22},
    {"trump three in trick 5", Club, 5, 0, 0, 0, false, {}, C(3), 16},
    {"trump nine in trick 6", Club, 6, 0, 0, 0, false, {}, C(9), 0},
    {"trump ace", Heart, 9, 0, 0, 0, false, {}, H(1), 29},
    {"trump two without Same2", Heart, 1, 0, 0, 0, false, {}, H(2), 15},
    {"club king under trump spade", Spade, 1, 0, 0, 0, false, {}, C(13), 13},
    {"heart king under trump spade", Spade, 1, 0, 0, 0, false, {}, H(13), 13},
    {"spade king under trump heart", Heart, 1, 0, 0, 0, false, {}, S(13), 18},
    {"spade king under trump diamond", Diamond, 1, 0, 0, 0, false, {}, S(13), 18},
    {"spade king under trump club", Club, 1, 0, 0, 0, false, {}, S(13), 15},
    {"ace of another suit", Club, 1, 0, 0, 0, false, {}, D(1), 18},
    {"jack of the other colour", Spade, 1, 0, 0, 0, false, {}, H(11), 11},
    {"plain card", Spade, 9, 0, 0, 0, false, {}, D(7), 7},
    {"plain queen", Spade, 9, 0, 0, 0, false, {}, H(12), 12},
    {"two without Same2", Spade, 1, 0, 0, 0, false, {}, H(2), 2},
    {"Same2 trump two", Diamond, 1, 3, 0, 0, false, {}, D(2), 24},
    {"Same2 trump two without bit 1", Diamond, 1, 2, 0, 0, false, {}, D(2), 15},
    {"Same2 two of trump's colour", Diamond, 1, 3, 0, 0, false, {}, H(2), 31},
    {"Same2 two of trump's colour without bit 2", Diamond, 1, 1, 0, 0, false, {}, H(2), 19},
    {"Same2 two of the other colour", Diamond, 1, 3, 0, 0, false, {}, S(2), 19},
    {"Same2 two of a suit led twice", Diamond, 4, 3, 0, 0, false, {0, 0, 2, 0, 0}, H(2), 31},
    {"Same2 two of a suit led three times", Diamond, 4, 3, 0, 0, false, {0, 0, 3, 0, 0}, H(2), 2},
    {"Same2 trump two after three trump leads", Diamond, 4, 3, 0, 0, false, {0, 0, 0, 0, 3}, D(2), 15},
    {"heart queen, Yoromeki, trump heart", Heart, 1, 0, 0, 0, true, {}, H(12), 30},
    {"heart queen, Yoromeki, trump spade", Spade, 1, 0, 0, 0, true, {}, H(12), 20},
    {"heart queen without Yoromeki, trump heart", Heart, 1, 0, 0, 0, false, {}, H(12), 25},
    {"joker always strongest", Spade, 1, 0, 2, 0, false, {}, JK, 45},
    {"joker after the spade ace", Spade, 1, 0, 3, 0, false, {}, JK, 39},
    {"request joker strongest when led", Spade, 1, 0, 1, 2, false, {}, JK, 29},
    {"request joker", Spade, 1, 0, 1, 5, false, {}, JK, 11},
    {"no trump: ace", 0, 1, 0, 0, 0, false, {}, H(1), 16},
    {"no trump: jack", 0, 1, 0, 0, 0, false, {}, C(11), 25},
    {"no trump: two with Same2", 0, 1, 1, 0, 0, false, {}, D(2), 11},
    {"no trump: two", 0, 1, 0, 0, 0, false, {}, D(2), 2},
    {"no trump: nine", 0, 1, 0, 0, 0, false, {}, D(9), 0},
    {"no trump: king", 0, 1, 0, 0, 0, false, {}, D(13), 13},
    {"no trump: spade ace", 0, 1, 0, 0, 0, false, {}, S(1), 40},
    {"code out of range", Spade, 1, 0, 0, 0, false, {}, 60, 0},
};

TEST(CardValue, EveryRuleThatMovesAValue) {
  for (const ValueCase& c : kValues) {
    // A fresh table for each row, so fields a row does not set keep their starting values and
    // nothing carries over from the row before.
    TestTable tt;
    Table& t = tt.table;
    t.Trump = static_cast<i16>(c.trump);
    t.TrickNo = static_cast<i16>(c.trickNo);
    t.Same2 = static_cast<i16>(c.same2);
    t.Joker = static_cast<i16>(c.joker);
    t.JokerPass = static_cast<i16>(c.jokerPass);
    t.Yoromeki = c.yoromeki ? True : False;
    for (int s = 0; s <= 4; ++s) t.LeadCount[s] = static_cast<i16>(c.leadCount[s]);
    EXPECT_EQ(CardValue(t, c.card), c.value) << c.what;
  }
}

// Walks 5 trumps (0 is no trump), 4 joker settings, 10 tricks and 53 cards, 10,600 values in all.
// The upper bound, 45, is what the joker is worth under Joker 2.
TEST(CardValue, StaysOnItsScale) {
  TestTable tt;
  Table& t = tt.table;
  for (int trump = 0; trump <= 4; ++trump)
    for (int joker = 0; joker <= 3; ++joker)
      for (int trick = 1; trick <= 10; ++trick)
        for (int card = 1; card <= 53; ++card) {
          // Same2, Yoromeki and this JokerPass stay switched on throughout, so the bonuses they
          // bring are inside the range that is checked.
          t.Trump = static_cast<i16>(trump), t.Joker = static_cast<i16>(joker), t.JokerPass = 2;
          t.TrickNo = static_cast<i16>(trick), t.Same2 = 3, t.Yoromeki = True;
          const int v = CardValue(t, card);
          EXPECT_GE(v, 0);
          EXPECT_LE(v, 45);
        }
}

// Being a picture card depends on the card alone, and the ten and the ace count as well; being
// special depends on trump, so that half needs a table.
TEST(CardKinds, PictureAndSpecialCards) {
  EXPECT_FALSE(IsPictureCard(0));
  EXPECT_TRUE(IsPictureCard(JK));
  for (int n : {1, 10, 11, 12, 13}) EXPECT_TRUE(IsPictureCard(D(n))) << n;
  for (int n = 2; n <= 9; ++n) EXPECT_FALSE(IsPictureCard(H(n))) << n;

  TestTable tt;
  Table& t = tt.table;
  t.Trump = Diamond;
  // With diamonds as trump the two red jacks are special and the two black ones are not. The trump
  // ace is not special either, although it is worth more than other plain aces.
  for (Card c : {S(1), D(11), H(11), JK}) EXPECT_TRUE(IsSpecialCard(t, c)) << c;
  for (Card c : {Card(0), S(11), C(11), D(1), H(12)}) EXPECT_FALSE(IsSpecialCard(t, c)) << c;
}

// Five short hands in which the strongest cards (spade ace, heart jack, joker) are special, so a
// search that leaves special cards out must answer differently from one that counts them.
class TopHeld : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Trump = Diamond;  // the heart jack is the ura jack
    // Makes the joker the strongest card of all, so it would show up at once in an answer that
    // wrongly included it.
    t.Joker = 2;
    t.TrickNo = 3;
    Deal(1, {H(11), H(9)});
    Deal(2, {S(1), H(13)});
    Deal(3, {C(5), JK});
    Deal(4, {H(12), H(1)});
    Deal(5, {H(3)});
  }
  void Deal(int seat, std::initializer_list<Card> cards) { GiveHand(t, seat, cards); }
  // Must stay declared before the reference below: members are initialised in declaration order,
  // and the reference binds to a part of this object.
  TestTable tt;
  Table& t = tt.table;
};

// The selector is a suit, a negated suit or 0 for all suits; the last argument is the seat left
// out, 0 for none. Selector 0 and a negated suit pass over special cards: hearts answer the jack,
// worth 30, when asked plainly, but the ace, worth 18, when negated. The only spade held is the
// special ace, so negated spades answer 0. The joker belongs to no suit and does not displace the
// club 5.
TEST_F(TopHeld, SpecialCardsCountOnlyForAPlainSuitSelector) {
  EXPECT_EQ(TopHeldCard(t, 0, 0), H(1));
  EXPECT_EQ(TopHeldCard(t, -Heart, 0), H(1));
  EXPECT_EQ(TopHeldCard(t, Heart, 0), H(11));
  EXPECT_EQ(TopHeldCard(t, Spade, 0), S(1));
  EXPECT_EQ(TopHeldCard(t, -Spade, 0), 0);
  EXPECT_EQ(TopHeldCard(t, Club, 0), C(5));
}

TEST_F(TopHeld, ExceptsTheSeatAndTiesGoToTheFirstCardFound) {
  EXPECT_EQ(TopHeldCard(t, 0, 4), H(13));
  EXPECT_EQ(TopHeldCard(t, Heart, 1), H(1));
  // Overwrites the heart 9 in slot 2. Seat 1 is searched before seat 4, so the club ace wins the
  // tie until seat 1 is left out.
  t.Player[1].Hand[2] = C(1);  // worth 18 like the heart ace of seat 4
  EXPECT_EQ(TopHeldCard(t, 0, 0), C(1));
  EXPECT_EQ(TopHeldCard(t, 0, 1), H(1));
  // Found last, in seat 5, yet it wins: only a tie favours the earlier card, a higher value always
  // replaces it.
  t.Player[5].Hand[2] = D(1);  // the trump ace
  EXPECT_EQ(TopHeldCard(t, 0, 0), D(1));
}

// Zero is the empty-slot code, so callers can tell "no such card" from a real one, with or without
// a suit selector.
TEST_F(TopHeld, NothingHeldAnswersZero) {
  for (int i = 1; i <= 5; ++i) t.Player[i].Hand = {};
  EXPECT_EQ(TopHeldCard(t, 0, 0), 0);
  EXPECT_EQ(TopHeldCard(t, Heart, 0), 0);
}

// The quick ways of the computer players rest on two facts of the value scale, under every rule
// setting and state that moves values: within a plain suit no two cards are worth the same unless
// nothing (the top card of a suit is the same whoever holds it), and only the spade ace, the joker,
// the jack of trump and the twos are ever worth more than 30 (the stronger cards out of a special
// card are among them). Besides, within a suit the numbers 3 to 13 but the jack and the heart queen
// are worth no less as they rise (the top card of a suit is then among its ace, two, jack, queen and
// its highest other card).
TEST(CardValueScale, UniqueWithinASuitAndFewAboveThirty) {
  TestTable tt;
  Table& t = tt.table;
  // These loops give 30,720 states. JokerPass steps through 0, 5, 10 and 15, which has each of its
  // four bits both set and clear without trying all sixteen values.
  for (int trump = 0; trump <= 5; ++trump)
    for (int trick = 1; trick <= 10; ++trick)
      for (int same2 = 0; same2 <= 3; ++same2)
        for (int joker = 0; joker <= 3; ++joker)
          for (int jokerPass = 0; jokerPass <= 15; jokerPass += 5)
            for (const bool yoromeki : {false, true})
              for (int leads = 0; leads <= 3; ++leads) {
                t.Trump = static_cast<i16>(trump), t.TrickNo = static_cast<i16>(trick);
                t.Same2 = static_cast<i16>(same2), t.Joker = static_cast<i16>(joker);
                t.JokerPass = static_cast<i16>(jokerPass), t.Yoromeki = yoromeki ? True : False;
                // Gives the four suits different counts: with leads at 2, suits 1 to 4 get 3, 0, 1
                // and 2. Over the four rounds each suit passes through 0 to 3, and so crosses the
                // third lead, where the Same2 twos lose their bonus.
                for (int s = 0; s <= 4; ++s) t.LeadCount[static_cast<std::size_t>(s)] = static_cast<i16>((leads + s) % 4);
                // A lambda, because the streamed text is evaluated only when an assertion fails;
                // building it for millions of passing pairs would be wasted work.
                const auto where = [&] { return ::testing::Message() << "trump " << trump << " trick " << trick
                                                                      << " same2 " << same2 << " joker " << joker; };
                for (int suit = 1; suit <= 4; ++suit)
                  for (int a = 1; a <= 13; ++a)
                    for (int b = a + 1; b <= 13; ++b) {
                      const int va = CardValue(t, CardOf(suit, a)), vb = CardValue(t, CardOf(suit, b));
                      // A tie is allowed only at 0. Late in the game that happens often: in trick
                      // 8 the trump king has already dropped to 0, together with the lower plain
                      // trumps.
                      ASSERT_TRUE(va == 0 || va != vb) << where() << " suit " << suit << " " << a << "/" << b;
                      // Since b is above a, testing a alone keeps aces and twos out. Jacks jump
                      // when they are the trump or ura jack, and under Yoromeki the heart queen is
                      // worth 20 against the heart king's 13 with spades as trump, so neither fits
                      // a rising order.
                      const bool regular = a >= 3 && a != 11 && b != 11 && !(suit == Heart && (a == 12 || b == 12));
                      if (regular) {
                        // Not strictly less, because low trumps that have dropped to 0 are equal.
                        ASSERT_LE(va, vb) << where() << " suit " << suit << " " << a << "<" << b;
                      }
                    }
                for (int c = 1; c <= JokerCard; ++c) {
                  // The ura jack and, with hearts as trump under Yoromeki, the heart queen reach
                  // exactly 30, so they need no exception here. Raising either by one would break
                  // the limit.
                  const bool few = c == SpadeAce || c == JokerCard || c == TrumpJackOf(trump) || NumberOf(c) == 2;
                  if (!few) {
                    ASSERT_LE(CardValue(t, c), 30) << where() << " card " << c;
                  }
                }
              }
}

// The last argument is how many slots to search: 1 to 10 are the hand, 11 to 13 the widow's
// entries 1 to 3. The club ace in entry 3 is therefore missed with 12 and found with 13.
TEST(HoldsCard, HandAndOptionallyTheWidow) {
  TestTable tt;
  Table& t = tt.table;
  t.Player[2].Hand[10] = JK;
  t.Widow = {0, H(5), S(7), C(1)};
  EXPECT_TRUE(HoldsCard(t, 2, JK, 10));
  EXPECT_FALSE(HoldsCard(t, 3, JK, 10));
  EXPECT_FALSE(HoldsCard(t, 2, H(5), 10));
  EXPECT_TRUE(HoldsCard(t, 2, H(5), 12));
  EXPECT_FALSE(HoldsCard(t, 2, C(1), 12));
  EXPECT_TRUE(HoldsCard(t, 2, C(1), 13));
  // A seat number outside the table answers false even when the widow is included.
  EXPECT_FALSE(HoldsCard(t, 7, JK, 13));
}

// A suspicion of 3 names nobody. The Vordane's 9 is passed over, and of seats 4 and 5, equal at 5,
// the first is named unless it is the one asking.
TEST(SuspectAide, NeedsFourAndSkipsTheAskerAndTheVordane) {
  TestTable tt;
  Table& t = tt.table;
  t.VordaneSeat = 2;
  for (int i = 1; i <= 5; ++i) t.Player[i].AideSuspicion = 3;
  EXPECT_EQ(SuspectAide(t, 1), 0);
  t.Player[2].AideSuspicion = 9;
  EXPECT_EQ(SuspectAide(t, 1), 0);
  t.Player[4].AideSuspicion = 5;
  t.Player[5].AideSuspicion = 5;
  EXPECT_EQ(SuspectAide(t, 1), 4);
  EXPECT_EQ(SuspectAide(t, 4), 5);
  // Now the highest of all, seat 1 is named when seat 2 asks, but asking for itself it is skipped
  // and the answer falls back to seat 4.
  t.Player[1].AideSuspicion = 6;
  EXPECT_EQ(SuspectAide(t, 2), 1);
  EXPECT_EQ(SuspectAide(t, 1), 4);
}

// The joker, the heart ten and the spade ace make three; the club 9 is no picture card, and seat 4
// has played nothing.
TEST(PictureCardsOnTable, CountsTheJokerAndNotEmptySeats) {
  TestTable tt;
  Table& t = tt.table;
  EXPECT_EQ(PictureCardsOnTable(t), 0);
  t.Player[1].PlayedCard = JK;
  t.Player[2].PlayedCard = H(10);
  t.Player[3].PlayedCard = C(9);
  t.Player[5].PlayedCard = S(1);
  EXPECT_EQ(PictureCardsOnTable(t), 3);
}

}  // namespace
}  // namespace dw
