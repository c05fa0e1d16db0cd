// The computer's card play: legal cards and clean tentative plays over many random games, the
// special moves, the forced joker and the strategy tables of the play paths.
#include <gtest/gtest.h>

#include "ai/computer_throw.h"
#include "ai/evaluation.h"
#include "ai/pick.h"
#include "core/legality.h"
#include "tests/doubles/card_play_games.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"
#include "tests/doubles/positions.h"

namespace dw {
namespace {

using namespace testcards;

bool ForcedJoker(const Table& t, int seat) {
  return (t.JokerPass & 8) && t.Player[t.TrickLeader].PlayedCard == 3 && t.Player[seat].Hand[10] == JK;
}

TEST(ComputerThrow, RandomGamesPlayLegalCardsAndLeaveNoTentativeCard) {
  int turns = 0, gamesWithJoker = 0;
  for (int game = 0; game < 400; ++game) {
    TestTable tt(game + 1);
    tt.view.recording = false;
    Table& t = tt.table;
    Random r(1000 + game);
    DealRandomGame(t, r);
    gamesWithJoker += t.Joker != 0;
    PlayOutGame(t, [&](int seat) {
      const bool canFollow = CanFollow(t, seat);
      const bool noTrumpLead = NoTrumpLead(t, seat);
      const PlaySnapshot before = PlaySnapshot::Of(t);
      for (int strategy = 0; strategy <= 9; ++strategy) {
        const int slot = PickCard(t, seat, strategy, canFollow);
        ASSERT_TRUE(before.SameState(PlaySnapshot::Of(t))) << "strategy " << strategy;
        ASSERT_GE(slot, 0);
        ASSERT_LE(slot, 10);
        if (slot > 0) {
          ASSERT_TRUE(IsCandidate(t, t.Player[seat].Hand[slot], canFollow, noTrumpLead)) << strategy;
        }
        if (strategy == 0) {
          ASSERT_GT(slot, 0);
        }
      }
      // One scan asked about every strategy, last first, answers as a fresh scan for each.
      HandScan scan(t, seat, canFollow);
      for (int strategy = 9; strategy >= 0; --strategy)
        ASSERT_EQ(PickCard(scan, strategy), PickCard(t, seat, strategy, canFollow)) << "strategy " << strategy;
      const int special = ChooseSpecialCard(t, seat, canFollow);
      ASSERT_TRUE(before.SameState(PlaySnapshot::Of(t)));
      if (special > 0) {
        ASSERT_TRUE(IsCandidate(t, t.Player[seat].Hand[special], canFollow, noTrumpLead));
      }

      const bool forced = ForcedJoker(t, seat);
      ComputerThrow(t, seat);
      ++turns;
      const int card = t.Player[seat].PlayedCard;
      ASSERT_NE(card, 0);
      ASSERT_TRUE(IsCandidate(t, card, canFollow, noTrumpLead) || (forced && card == JK))
          << "game " << game << " trick " << t.TrickNo << " seat " << seat << " card " << card;
      int emptied = 0;
      for (int k = 1; k <= 10; ++k)
        if (t.Player[seat].Hand[k] != before.Player[seat].Hand[k]) {
          ++emptied;
          ASSERT_EQ(before.Player[seat].Hand[k], card);
          ASSERT_EQ(t.Player[seat].Hand[k], 0);
        }
      ASSERT_EQ(emptied, 1);
      for (int i = 1; i <= 5; ++i) {
        if (i == seat) continue;
        ASSERT_EQ(t.Player[i].PlayedCard, before.Player[i].PlayedCard);
        ASSERT_EQ(t.Player[i].Hand, before.Player[i].Hand);
      }
    });
    for (int i = 1; i <= 5; ++i)
      for (int k = 1; k <= 10; ++k) ASSERT_EQ(t.Player[i].Hand[k], 0);
  }
  EXPECT_EQ(turns, 400 * 50);
  EXPECT_GT(gamesWithJoker, 200);
}

TEST(ComputerThrow, PlaysNothingWhileStopped) {
  TestTable tt;
  Table& t = tt.table;
  Random r(7);
  DealRandomGame(t, r);
  t.GameStopped = True;
  t.CardsInTrick = 1;
  const PlaySnapshot before = PlaySnapshot::Of(t);
  ComputerThrow(t, t.VordaneSeat);
  EXPECT_TRUE(before.SameState(PlaySnapshot::Of(t)));
}

// A hand-built position: trump, the Vordane and the aide, the cards on the table and the hands.
class Position : public ::testing::Test {
 protected:
  void SetUp() override {
    t.GameStopped = False;
    t.Trump = Spade;
    t.TrickNo = 3;
    t.VordaneSeat = 1;
    t.AideSeat = 2;
    t.AideCard = D(1);
    for (int seat = 1; seat <= 4; ++seat) t.Player[seat].CpNo = static_cast<i16>(seat);
  }
  void Hand(int seat, std::initializer_list<Card> cards) { GiveHand(t, seat, cards); }
  void Played(int leader, std::initializer_list<Card> cards) { LayTrick(t, leader, cards); }
  // The card the seat's character plays.
  int Plays(int seat, int cpNo) {
    t.Player[seat].CpNo = static_cast<i16>(cpNo);
    ComputerThrow(t, seat);
    return t.Player[seat].PlayedCard;
  }
  TestTable tt;
  Table& t = tt.table;
};

TEST_F(Position, TheDemandedJokerGoesAtOnce) {
  t.Joker = 1;
  t.JokerPass = 8;
  Hand(3, {S(4), H(9), D(5), 0, 0, 0, 0, 0, 0, JK});
  Played(1, {S(3), S(9)});
  EXPECT_EQ(Plays(3, 1), JK);
}

TEST_F(Position, AFirstTrickLeadUnderNoTrumpLeadIsATopPlainCard) {
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.TrickLeader = 1;
  t.CardsInTrick = 1;
  Hand(1, {S(2), S(13), H(1), H(5), D(13)});
  Hand(3, {H(13), D(1)});
  // Path A Vordane, first trick: [7, 6]. The heart ace is the top heart still held.
  EXPECT_EQ(Plays(1, 1), H(1));
}

TEST_F(Position, WithoutATopPlainCardTheFirstLeadIsTheCheapestLowPlainCard) {
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.TrickLeader = 1;
  t.CardsInTrick = 1;
  Hand(1, {S(2), S(13), H(5), H(9), D(7)});
  Hand(3, {H(13), D(13)});
  EXPECT_EQ(Plays(1, 1), H(5));
}

TEST_F(Position, AnAllyPlayingLastFeedsAFellowAllyWinningTheTrick) {
  // Hearts led by the ally in seat 3, who wins with the heart ace; seat 2 the aide, seat 1 the Vordane.
  t.Player[4].AideSuspicion = 0;
  Hand(5, {H(10), H(13), D(4)});
  Played(3, {H(1), H(3), H(4), H(5)});
  t.Player[2].AideSuspicion = 5;  // seat 5 suspects the aide rightly
  EXPECT_EQ(Plays(5, 1), H(10));  // path A, [5, 6]: the cheapest picture card that keeps seat 3 winning
}

TEST_F(Position, AnAllyWithNoPictureToGiveFallsBackByItsPath) {
  // The fellow ally in seat 3 wins with the heart king; seat 5's only picture card, the heart ace,
  // would take the trick over, so strategy 5 finds nothing. Path A falls back to the cheapest low
  // card (6), path B to the cheapest winning card (2).
  Played(3, {H(13), H(3), H(4), H(5)});
  t.Player[2].AideSuspicion = 5;
  Hand(5, {H(1), H(6)});
  EXPECT_EQ(Plays(5, 1), H(6));
  Hand(5, {H(1), H(6)});
  t.Player[5].PlayedCard = 0;
  EXPECT_EQ(Plays(5, 2), H(1));
}

TEST_F(Position, TheAidePlayingLastGivesAPictureCardToTheWinningVordane) {
  // Seat 3 leads, the Vordane (seat 1) wins with the heart king and the aide (seat 2) plays last.
  // The heart ace is still out, so the king is not safe by the top-card test.
  Hand(4, {H(1)});
  Played(3, {H(4), H(5), H(9), H(13)});  // seats 3, 4, 5, 1
  struct Case { int cpNo, trick; Card card; };
  for (Case c : {Case{2, 2, H(10)}, Case{7, 2, H(10)}, Case{9, 2, H(10)}, Case{1, 4, H(10)}, Case{1, 2, H(6)}}) {
    t.TrickNo = static_cast<i16>(c.trick);
    Hand(2, {H(10), H(6), D(3)});
    t.Player[2].PlayedCard = 0;
    EXPECT_EQ(Plays(2, c.cpNo), c.card) << "character " << c.cpNo << " trick " << c.trick;
  }
}

TEST_F(Position, CharactersThreeFourAndSixSuspectTheSeatWithFewestPictureCards) {
  // Nobody is suspected. Seat 5, an ally, plays last; seat 3 wins with the heart ace.
  Played(3, {H(1), H(3), H(4), H(5)});
  t.Player[4].GotCards[1] = C(1);  // seat 4 has won a picture card; seats 2, 3 and 5 none
  t.Player[2].GotCards[1] = C(10);
  // Character 1 suspects nobody: [2, 6], no winning card, the cheapest low card.
  Hand(5, {H(6), H(10)});
  EXPECT_EQ(Plays(5, 1), H(6));
  // Character 3 takes seat 5 itself (the later of the seats with none): seat 3 is then a fellow
  // ally winning the trick, and gets the picture card.
  Hand(5, {H(6), H(10)});
  t.Player[5].PlayedCard = 0;
  EXPECT_EQ(Plays(5, 3), H(10));
}

TEST_F(Position, TheVordaneLeadsTheSpadeThreeToDrawTheJoker) {
  t.Joker = 1;
  t.JokerPass = 8;
  t.Trump = Heart;
  t.TrickLeader = 2;
  t.CardsInTrick = 1;
  Hand(1, {S(3), S(9), H(5), C(7)});
  EXPECT_EQ(ChooseSpecialCard(t, 1, false), 1);
  EXPECT_EQ(ChooseSpecialCard(t, 3, false), 0);  // only the Vordane
  t.CardsInTrick = 2;
  t.LedSuit = Club;
  EXPECT_EQ(ChooseSpecialCard(t, 1, true), 0);  // only when leading
}

TEST_F(Position, TheSpadeThreeIsNoLeadWhenTrumpIsBarredInTheFirstTrick) {
  t.Joker = 1;
  t.JokerPass = 8;
  t.Trump = Spade;
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.CardsInTrick = 1;
  Hand(1, {S(3), S(9), H(5), C(7)});
  EXPECT_EQ(ChooseSpecialCard(t, 1, false), 0);
  t.DISABLERequest = 0;
  EXPECT_EQ(ChooseSpecialCard(t, 1, false), 1);
}

TEST_F(Position, TheRequestJokerIsLedLateAndNeverByTheVordaneOrAHiddenAide) {
  t.Joker = 1;
  t.JokerPass = 3;
  t.CardsInTrick = 1;
  t.TrickLeader = 5;
  for (int seat : {1, 2, 3}) Hand(seat, {H(5), C(7), 0, 0, 0, 0, 0, 0, 0, JK});
  struct Case { int seat, trick; bool revealed; int slot; };
  for (Case c : {Case{3, 8, false, 10}, Case{3, 7, false, 0}, Case{1, 9, false, 0}, Case{2, 9, false, 0},
                 Case{2, 9, true, 10}}) {
    t.TrickNo = static_cast<i16>(c.trick);
    t.AideRevealed = c.revealed ? True : False;
    EXPECT_EQ(ChooseSpecialCard(t, c.seat, false), c.slot) << c.seat << " " << c.trick;
  }
}

TEST_F(Position, ASpecialCardIsSpentOnARichTableButTheAideCardIsKeptEarly) {
  // Four picture cards on the table; the ally in seat 4, void in hearts, takes the trick with the
  // spade ace: five picture cards with it.
  Hand(4, {S(1), C(2), D(3)});
  Hand(5, {D(1)});  // the Vordane's heart king is not safe
  Played(5, {H(1), H(13), H(12), H(10)});  // seats 5, 1, 2, 3
  EXPECT_EQ(ChooseSpecialCard(t, 4, false), 1);
  t.AideCard = S(1);
  t.AideSeat = 4;
  EXPECT_EQ(ChooseSpecialCard(t, 4, false), 0);
  t.TrickNo = 6;
  EXPECT_EQ(ChooseSpecialCard(t, 4, false), 1);
}

TEST_F(Position, AJackIsSpentLateWhenStrongerCardsAreOutButNotWhenALowCardWins) {
  // Trump heart: the heart jack is the trump jack; only the spade ace is worth more. The Vordane
  // plays last to four low trumps.
  t.Trump = Heart;
  t.TrickNo = 9;
  Played(2, {H(4), H(5), H(6), H(7)});
  Hand(1, {H(2), H(11), D(3)});
  EXPECT_EQ(ChooseSpecialCard(t, 1, true), 2);  // trick 9 >= 10 - one stronger card out
  Hand(1, {H(9), H(11), D(3)});
  EXPECT_EQ(ChooseSpecialCard(t, 1, true), 0);  // the heart 9 wins anyway
  Hand(1, {H(2), H(11), D(3)});
  t.TrickNo = 8;
  EXPECT_EQ(ChooseSpecialCard(t, 1, true), 0);
}

// The paths part ways: each case plays the same position for two characters.
struct PathCase {
  const char* what;
  int cpNo;
  Card card;
};

TEST_F(Position, TheVordaneLeadingLateWhileTheJokerIsOut) {
  // Path B: strategy 9, nothing beats the diamond ace held by seat 4, so the cheapest card; path A:
  // strategy 7, the club ace is the top club.
  t.Joker = 1;
  t.JokerPass = 2;
  t.TrickNo = 8;
  t.CardsInTrick = 1;
  t.TrickLeader = 3;
  Hand(3, {H(13), JK});
  Hand(4, {D(1)});
  for (PathCase c : {PathCase{"path B", 5, H(10)}, PathCase{"path A", 1, C(1)}}) {
    Hand(1, {H(10), C(1)});
    t.Player[1].PlayedCard = 0;
    t.LedSuit = 0;
    EXPECT_EQ(Plays(1, c.cpNo), c.card) << c.what;
  }
}

TEST_F(Position, AnAllyThatCannotFollowShedsASingletonOnPathEleven) {
  t.Trump = Heart;
  Played(1, {S(9)});
  for (PathCase c : {PathCase{"path 11", 11, C(4)}, PathCase{"path A", 1, D(3)}}) {
    Hand(3, {C(4), D(3), D(6)});
    t.Player[3].PlayedCard = 0;
    EXPECT_EQ(Plays(3, c.cpNo), c.card) << c.what;
  }
}

TEST_F(Position, TheVordaneOfPathNineLeadsLow) {
  t.CardsInTrick = 1;
  t.TrickLeader = 3;
  for (PathCase c : {PathCase{"path 9", 9, D(4)}, PathCase{"path A", 1, C(1)}}) {
    Hand(1, {C(1), D(4)});
    t.Player[1].PlayedCard = 0;
    t.LedSuit = 0;
    EXPECT_EQ(Plays(1, c.cpNo), c.card) << c.what;
  }
}

}  // namespace
}  // namespace dw
