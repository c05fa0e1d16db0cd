// The follow rule and the first-trick rule shared by the referee and the computer players.
#include <gtest/gtest.h>

#include "core/legality.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"

namespace dw {
namespace {

using namespace testcards;

// Tests the rules on which cards may be led or followed with, using seat 2 under trump spade. Each
// test sets the trick's state and the hand directly on the table, then asks the predicates.
// Several change one setting at a time and ask again, so the order of the lines within a test
// matters.
class Legality : public ::testing::Test {
 protected:
  void SetUp() override { t.Trump = Spade; }
  void Hand(std::initializer_list<Card> cards) {
    // The old hand is cleared first, so a shorter one leaves no cards behind. Cards go in from
    // slot 1; slot 0 stays empty.
    t.Player[2].Hand = {};
    int k = 1;
    for (Card c : cards) t.Player[2].Hand[k++] = c;
  }
  TestTable tt;
  Table& t = tt.table;
};

TEST_F(Legality, CanFollowLeavesOutAHiddenUraJack) {
  t.LedSuit = Club;
  Hand({H(5), C(11), JK});  // the club jack is the ura jack under trump spade
  EXPECT_TRUE(CanFollow(t, 2));
  t.UraJackHiden = True;
  EXPECT_FALSE(CanFollow(t, 2));
  Hand({H(5), C(11), C(4)});
  EXPECT_TRUE(CanFollow(t, 2));
  // Without a led suit there is nothing to follow, and a seat outside 1 to 5 is answered with
  // false.
  t.LedSuit = 0;
  EXPECT_FALSE(CanFollow(t, 2));
  EXPECT_FALSE(CanFollow(t, 9));
}

TEST_F(Legality, NoTrumpLeadOnlyInTheFirstTrickForTheLeader) {
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  Hand({S(4), H(7)});
  EXPECT_TRUE(NoTrumpLead(t, 2));
  Hand({S(4), S(9)});
  EXPECT_FALSE(NoTrumpLead(t, 2));  // only trumps: nothing else to lead
  Hand({S(4), H(7)});
  t.TrickNo = 2;
  EXPECT_FALSE(NoTrumpLead(t, 2));
  t.TrickNo = 1;
  t.LedSuit = Heart;
  EXPECT_FALSE(NoTrumpLead(t, 2));
  t.LedSuit = 0;
  // 14 is 2 + 4 + 8, every lower bit except 1, so the ban on leading trump is off.
  t.DISABLERequest = 14;
  EXPECT_FALSE(NoTrumpLead(t, 2));
}

TEST_F(Legality, TheJokerThatRequestsTrumpCountsAsTrumpOnlyWhenAsked) {
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.Joker = 1;
  // The joker is the only card here that is not a spade. By default it counts as another card to
  // lead, so the ban holds; counted as trump, it leaves only trumps and the ban falls away.
  Hand({S(4), S(9), JK});
  EXPECT_TRUE(RequestsTrump(t, JK));
  EXPECT_TRUE(NoTrumpLead(t, 2));
  EXPECT_FALSE(NoTrumpLead(t, 2, RequestJoker::CountsAsTrump));
  t.JokerPass = 1;  // any suit may be requested
  EXPECT_FALSE(RequestsTrump(t, JK));
  EXPECT_TRUE(NoTrumpLead(t, 2, RequestJoker::CountsAsTrump));
}

TEST_F(Legality, Candidates) {
  t.LedSuit = Heart;
  // The first flag admits only the led suit, which shuts out even the joker. The second shuts out
  // trumps but not the joker. Card 0, an empty slot, is no candidate.
  EXPECT_TRUE(IsCandidate(t, H(3), true, false));
  EXPECT_FALSE(IsCandidate(t, C(3), true, false));
  EXPECT_FALSE(IsCandidate(t, JK, true, false));
  EXPECT_TRUE(IsCandidate(t, JK, false, false));
  EXPECT_TRUE(IsCandidate(t, S(3), false, false));
  EXPECT_FALSE(IsCandidate(t, S(3), false, true));
  EXPECT_TRUE(IsCandidate(t, JK, false, true));
  EXPECT_FALSE(IsCandidate(t, 0, false, false));
  EXPECT_TRUE(KeepsFollowRule(t, Heart, true));
  EXPECT_FALSE(KeepsFollowRule(t, Club, true));
  EXPECT_TRUE(KeepsFollowRule(t, Club, false));
}

}  // namespace
}  // namespace dw
