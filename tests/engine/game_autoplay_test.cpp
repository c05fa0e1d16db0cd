// The built-in player of seat 5: it answers the bid dialog only as the dialog lets it, and breaks
// the follow rule only as often as it is told.
#include <gtest/gtest.h>

#include "bidding/bid_dialog.h"
#include "tests/engine/game_fixture.h"
#include "tools/sim/sim_table.h"

namespace dw {
namespace {

// Each round puts back the same contract, hearts with the queen of clubs as aide, and checks a
// re-stand with the dialog's own test. The counts straddle the limits: at 20 the trump must stay
// hearts, and above 18 a re-stand right after a fresh opening must name オールマイティ.
TEST(BuiltInPlayer, ReStandsOnlyAsTheDialogLetsIt) {
  for (int count : {12, 18, 19, 20}) {
    SeatedTable st;
    Table& t = st.table;
    BuiltInPlayer player(count);
    for (int i = 0; i < 200; ++i) {
      t.DeclaredCount = static_cast<i16>(count);
      t.Trump = Heart;
      t.AideCard = CardOf(Club, 12);
      t.AideCardText = "クラブのQ";
      if (i % 10 == 0) player.AnswerBidDialog(t, BidDialogMode::Bid, 0);  // a new deal: the dialog opens afresh
      const BidDialogResult r = player.AnswerBidDialog(t, BidDialogMode::ReStand, 0);
      // Declining is a valid answer and leaves nothing to check.
      if (!r.stood) continue;
      EXPECT_TRUE(IsDialogBid(t, BidDialogMode::ReStand, r)) << count << " " << r.mark << " " << r.aideText;
      if (count > 19) {
        EXPECT_EQ(r.mark, Heart);
      }
      if (count > 18 && i % 10 == 0) {
        EXPECT_EQ(r.aideText, "オールマイティ");
      }
      t.Trump = r.mark;
      t.AideCard = r.aide;
      t.AideCardText = r.aideText;
    }
  }
}

TEST(BuiltInPlayer, BidsAndRequestsWhatTheDialogOffers) {
  SeatedTable st;
  Table& t = st.table;
  t.Joker = 1;
  BuiltInPlayer player(3);
  int stood = 0;
  for (int i = 0; i < 200; ++i) {
    const BidDialogResult bid = player.AnswerBidDialog(t, BidDialogMode::Bid, 0);
    if (bid.stood) {
      ++stood;
      EXPECT_TRUE(IsDialogBid(t, BidDialogMode::Bid, bid)) << bid.mark << " " << bid.aideText;
    }
    EXPECT_TRUE(player.AnswerBidDialog(t, BidDialogMode::Forced, 0).stood);
    const BidDialogResult request = player.AnswerBidDialog(t, BidDialogMode::Request, 2);
    EXPECT_TRUE(request.stood);
    // The 2 passed as the last argument is the suit the request must avoid, which leaves 1, 3 and
    // 4.
    EXPECT_NE(request.mark, 2);
    EXPECT_GE(request.mark, 1);
    EXPECT_LE(request.mark, 4);
  }
  // Over 200 bids the player must stand often but also pass at least once.
  EXPECT_GT(stood, 150);
  EXPECT_LT(stood, 200);
}

TEST(BuiltInPlayer, BreaksTheFollowRuleOnlyWhenTold) {
  // Rate 0 must give no revoke at all; rate 1 must give more than six over the six seeded series,
  // more than one a series on average. The log outlives the seed loop, so the events of all six
  // add up.
  for (double rate : {0.0, 1.0}) {
    SimTable sim(rate);
    Table& t = sim.tt.table;
    t.Mode = 2;
    EventLog log;
    t.observers.push_back(&log);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) ASSERT_NE(sim.Play({0, 1, 2, 3, 4}, seed), SeriesEnd::Stuck);
    if (rate == 0) EXPECT_TRUE(log.Of("revoke").empty());
    else EXPECT_GT(log.Of("revoke").size(), 6u);
  }
}

}  // namespace
}  // namespace dw
