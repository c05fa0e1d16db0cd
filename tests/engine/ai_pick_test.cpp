// The strategy card pickers, one behaviour at a time on small hand-built tricks.
#include <gtest/gtest.h>

#include "ai/pick.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"
#include "tests/doubles/positions.h"

namespace dw {
namespace {

using namespace testcards;

// Seat 3 chooses; trump spade, trick 3, the Vordane in seat 1, the aide in seat 2.
class Pick : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Trump = Spade;
    t.TrickNo = 3;
    t.VordaneSeat = 1;
    t.AideSeat = 2;
    t.AideCard = D(1);
  }
  void Hand(int seat, std::initializer_list<Card> cards) { GiveHand(t, seat, cards); }
  void Played(int leader, std::initializer_list<Card> cards) { LayTrick(t, leader, cards); }
  void Leads() {
    t.LedSuit = 0;
    t.CardsInTrick = 1;
  }
  // The card strategy `s` picks for seat 3, 0 for none.
  int Picks(int s, bool canFollow) {
    const int slot = PickCard(t, 3, s, canFollow);
    EXPECT_EQ(t.Player[3].PlayedCard, 0);
    return slot == 0 ? 0 : t.Player[3].Hand[slot];
  }
  TestTable tt;
  Table& t = tt.table;
};

TEST_F(Pick, CheapestKeepsTheFollowRuleAndTheFirstOfEqualValues) {
  Played(1, {H(5)});
  Hand(3, {S(4), H(12), H(9), D(2)});
  EXPECT_EQ(Picks(0, true), H(9));
  EXPECT_EQ(Picks(0, false), D(2));
  Hand(3, {C(7), H(7)});
  EXPECT_EQ(Picks(0, false), C(7));
  EXPECT_EQ(Picks(42, false), C(7));  // an unknown strategy picks the cheapest
}

TEST_F(Pick, SureWinNeedsTheTopCardOfItsSuitOrTheLastPlace) {
  Played(1, {H(5), H(9)});  // seats 1 and 2
  Hand(3, {H(10), H(13)});
  Hand(4, {H(1)});
  EXPECT_EQ(Picks(1, true), 0);  // the heart ace is still out
  Hand(4, {H(4)});
  EXPECT_EQ(Picks(1, true), H(13));  // now the king is the top heart; the ten is not
  Hand(4, {H(1)});
  Played(4, {H(5), H(2), H(3), H(4)});  // seats 4, 5, 1, 2: seat 3 plays last
  EXPECT_EQ(Picks(1, true), H(10));
}

TEST_F(Pick, SureWinNeverSpendsTheAideCardBeforeTrickSix) {
  t.AideCard = H(13);
  Played(1, {H(5), H(9)});
  Hand(3, {H(13)});
  EXPECT_EQ(Picks(1, true), 0);
  t.TrickNo = 6;
  EXPECT_EQ(Picks(1, true), H(13));
}

TEST_F(Pick, CheapWinLeavesOutSpecialCards) {
  Played(1, {H(5), H(9)});
  Hand(3, {S(1), S(11), C(11), S(4), H(10)});
  EXPECT_EQ(Picks(2, false), H(10));
  EXPECT_EQ(Picks(3, false), H(10));
  Hand(3, {S(1), S(11), C(11), S(4)});
  EXPECT_EQ(Picks(2, false), S(4));
}

TEST_F(Pick, LowRuffOnlyWhenFreeOfTheFollowRule) {
  Played(1, {H(5), S(6)});  // seat 2 ruffed with the spade 6
  Hand(3, {S(3), S(7), S(9), S(12)});
  EXPECT_EQ(Picks(4, true), 0);
  EXPECT_EQ(Picks(4, false), S(7));  // the first low trump that wins
  Hand(3, {S(3), S(12)});
  EXPECT_EQ(Picks(4, false), 0);  // the queen is a picture card
}

TEST_F(Pick, GivePictureFeedsTheWinnerWithoutTakingTheTrickOver) {
  Played(1, {H(1), H(3)});  // the Vordane wins with the heart ace
  Hand(3, {H(10), H(13), H(2)});
  EXPECT_EQ(Picks(5, true), H(10));
  Played(1, {H(12), H(3)});
  EXPECT_EQ(Picks(5, true), H(10));  // the king would take it over
  Hand(3, {H(13), H(2)});
  EXPECT_EQ(Picks(5, true), 0);
}

TEST_F(Pick, GivePictureAtTheLeadGivesWhenTheJudgeNamesNobody) {
  // Leading, the table shows no led suit yet: a plain picture card wins nothing, so nobody wins as
  // before and the card counts as given. Trumps are never given.
  Leads();
  Hand(3, {H(10), D(13)});
  EXPECT_EQ(Picks(5, false), H(10));
  t.Trump = Heart;
  EXPECT_EQ(Picks(5, false), D(13));
}

TEST_F(Pick, GivePictureNeverGivesTrumpsOrSpecialCards) {
  Played(1, {H(1), H(3)});
  Hand(3, {S(1), S(13), C(11), D(2)});
  EXPECT_EQ(Picks(5, false), 0);
}

TEST_F(Pick, CheapLowNeverGivesTrumpsOrPictureCards) {
  Played(1, {H(5)});
  Hand(3, {S(2), S(5), C(1), C(13), D(12)});
  EXPECT_EQ(Picks(6, false), 0);
  Hand(3, {S(2), C(13), D(8), H(9)});
  EXPECT_EQ(Picks(6, false), D(8));
}

TEST_F(Pick, CheapLowFavoursASuitUnderYoromeki) {
  t.Yoromeki = True;
  t.Trump = Club;
  Played(1, {C(5)});
  // An ally holding the heart queen sheds spades: the spade 8 (8 - 10) comes in after the diamond 3.
  Hand(3, {H(12), D(3), S(8)});
  EXPECT_EQ(Picks(6, false), S(8));
  Hand(3, {H(9), D(3), S(8)});
  EXPECT_EQ(Picks(6, false), D(3));
  // The Vordane's side without the queen sheds hearts: the aide only when it leads.
  t.AideSeat = 3;
  Hand(3, {S(4), H(9)});
  EXPECT_EQ(Picks(6, false), S(4));
  Leads();
  EXPECT_EQ(Picks(6, false), H(9));
  // The Vordane always.
  t.AideSeat = 2;
  t.VordaneSeat = 3;
  Played(1, {C(5)});
  EXPECT_EQ(Picks(6, false), H(9));
  t.Yoromeki = False;
  EXPECT_EQ(Picks(6, false), S(4));
}

TEST_F(Pick, CheapLowWeighsTheFavouredValueAgainstThePlainBest) {
  // The best kept is the plain value: after the diamond 3 (3), the spade 9 (9 - 10 = -1) still
  // comes in, and after it the diamond 2 (2 < 9) as well.
  t.Yoromeki = True;
  t.Trump = Club;
  Played(1, {C(5)});
  Hand(3, {H(12), D(3), S(9), D(2)});
  EXPECT_EQ(Picks(6, false), D(2));
}

TEST_F(Pick, LeadTopTakesTheTopNonSpecialCardOfItsSuit) {
  Leads();
  Hand(3, {S(13), H(13), D(1), D(13)});
  Hand(4, {H(1)});
  // The spade king is trump; the heart king is beaten by the heart ace still out; the diamond ace is
  // the top diamond.
  EXPECT_EQ(Picks(7, false), D(1));
  Hand(4, {S(1), H(4)});  // the spade ace is special and does not count against the king
  Hand(3, {S(13), H(13)});
  EXPECT_EQ(Picks(7, false), H(13));
}

TEST_F(Pick, LeadTopTakesTrumpOnlyForTheVordaneFromTrickFour) {
  Leads();
  Hand(3, {S(13), H(4)});
  Hand(4, {H(13)});
  EXPECT_EQ(Picks(7, false), 0);
  t.VordaneSeat = 3;
  EXPECT_EQ(Picks(7, false), 0);
  t.TrickNo = 4;
  EXPECT_EQ(Picks(7, false), S(13));
}

TEST_F(Pick, ShedSingletonTakesTheHighestSuitAndOnlyWhenFree) {
  Played(1, {H(5)});
  Hand(3, {S(4), S(8), C(5), D(3), D(6), H(7)});
  EXPECT_EQ(Picks(8, true), 0);
  Hand(3, {S(4), C(5), D(3), D(6)});
  t.Trump = Heart;
  EXPECT_EQ(Picks(8, false), C(5));  // spade and club singletons: the club
  Hand(3, {S(4), C(13), D(3), D(6)});
  EXPECT_EQ(Picks(8, false), S(4));  // a lone picture card is kept
  t.Trump = Spade;
  EXPECT_EQ(Picks(8, false), 0);  // and trump is never shed
}

TEST_F(Pick, OvertopBeatsEveryNonSpecialCardTheOthersHold) {
  Leads();
  Hand(3, {S(1), H(9), D(1)});
  Hand(4, {H(13), C(12), S(11)});  // the spade jack is the trump jack: special, not counted
  EXPECT_EQ(Picks(9, false), D(1));  // 18 > 13; the spade ace is special
  Hand(4, {H(13), C(1)});
  EXPECT_EQ(Picks(9, false), 0);  // 18 is not above 18
}

TEST_F(Pick, NoStrategyLeadsTrumpInTheFirstTrickWhenBarred) {
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.VordaneSeat = 3;
  Leads();
  Hand(3, {S(1), S(5), S(11), S(13), H(6)});
  for (int s = 0; s <= 9; ++s) {
    const int c = Picks(s, false);
    EXPECT_TRUE(c == 0 || c == H(6)) << "strategy " << s << " picked " << c;
  }
  Hand(3, {S(1), S(5), S(11), S(13)});  // only trumps: any card may lead
  EXPECT_EQ(Picks(0, false), S(5));
}

}  // namespace
}  // namespace dw
