// Playing a card to the table: the card shown and the sound, the lead bookkeeping, the joker
// requests of the human and the computer, the aide reveal and the suspicion kept on the way.
#include <gtest/gtest.h>

#include "game/throw.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"
#include "tests/doubles/positions.h"

namespace dw {
namespace {

using namespace testcards;

// ThrowCard plays one hand slot of a seat, and these tests check what that does to the table, the
// screen, the sound and the event log. The fixture sets up the middle of a game in which the
// thrown card leads, because CardsInTrick is 1; for a following card a test raises that number and
// fills in the led suit itself. A joker lead goes further: Joker and JokerPass decide between no
// suit, trump, a dialog for the human and the computer's own rules. State stays on the table
// between throws of one test, so each step sets what it depends on.
class SoundLog : public SilentMedia {
 public:
  void PlaySound(std::string_view path) override { played.emplace_back(path); }
  std::vector<std::string> played;
};

// Writes each event as its name and key=value pairs. It reads every field as a long, so an event
// with a text field would throw std::bad_variant_access here.
class EventLog : public EventObserver {
 public:
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    std::string line(name);
    for (const EventField& f : fields)
      line.append(" ").append(f.key).append("=").append(std::to_string(std::get<long>(f.value)));
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

// Trump heart, trick 3, Vordane seat 1, aide card the club ace held by seat 2.
class Throw : public ::testing::Test {
 protected:
  // The table under test is t and not tt.table; it shares the view, host and store of tt but
  // records its sounds. It is declared last, so everything it is built on exists before it and
  // outlives it.
  Throw() : t(tt.view, tt.host, tt.store, sounds) {}
  void SetUp() override {
    t.GameStopped = False;
    t.Mode = 1;
    t.GameNo = 2;
    t.Trump = Heart;
    t.TrickNo = 3;
    t.VordaneSeat = 1;
    t.AideCard = C(1);
    t.AideSeat = 2;
    // Seat 4 is a value that a lead has to replace and a following card has to keep.
    t.TrickLeader = 4;
    t.CardsInTrick = 1;
    t.AppPath = "/game";
    for (int seat = 1; seat <= 5; ++seat) t.Player[seat].Name = {'P', static_cast<char>('0' + seat)};
    t.observers.push_back(&events);
  }
  void Hand(int seat, std::initializer_list<Card> cards) { GiveHand(t, seat, cards); }
  TestTable tt;
  SoundLog sounds;
  EventLog events;
  Table t;
};

TEST_F(Throw, PutsTheCardOnTheTableAndLeads) {
  Hand(3, {S(4), D(12)});
  ThrowCard(t, 3, 2);
  EXPECT_EQ(t.Player[3].PlayedCard, D(12));
  // Slots count from 1. The played slot becomes 0 and the other cards stay where they are, so slot
  // numbers remain valid after a throw.
  EXPECT_EQ(t.Player[3].Hand[2], 0);
  EXPECT_EQ(t.Player[3].Hand[1], S(4));
  EXPECT_EQ(tt.view.State(Ctl::imgThrownCard, 3).picture, Picture::OfCard(D(12)));
  EXPECT_TRUE(tt.view.Visible(Ctl::imgThrownCard, 3));
  EXPECT_EQ(tt.view.log.back(), "imgThrownCard(3).ZOrder");
  EXPECT_EQ(sounds.played, std::vector<std::string>{"/game/PON.WAV"});
  EXPECT_EQ(t.TrickLeader, 3);
  EXPECT_EQ(t.LedSuit, Diamond);
  EXPECT_EQ(t.LeadCount[Diamond], 1);
  // Cards are numbered by suit in blocks of 13, so the diamond queen is 39 + 12 = 51.
  EXPECT_EQ(events.lines, std::vector<std::string>{"play game=2 trick=3 seat=3 card=51 led_suit=4"});
}

TEST_F(Throw, AFollowingCardLeavesTheLeadAlone) {
  t.CardsInTrick = 3;
  t.LedSuit = Spade;
  t.Sound = False;
  Hand(3, {D(12)});
  ThrowCard(t, 3, 1);
  EXPECT_EQ(t.TrickLeader, 4);
  EXPECT_EQ(t.LedSuit, Spade);
  EXPECT_EQ(t.LeadCount[Diamond], 0);
  EXPECT_TRUE(sounds.played.empty());
}

// Four calls that name no card: an empty slot, a seat below and one above the range, and a slot
// past the hand. Each must return before it changes the leader or reports a play.
TEST_F(Throw, AnEmptySlotOrABadSeatPlaysNothing) {
  ThrowCard(t, 3, 1);
  ThrowCard(t, 0, 1);
  ThrowCard(t, 6, 1);
  ThrowCard(t, 3, 11);
  EXPECT_EQ(t.Player[3].PlayedCard, 0);
  EXPECT_EQ(t.TrickLeader, 4);
  EXPECT_TRUE(events.lines.empty());
}

TEST_F(Throw, AJokerLeadUnderTheStrongJokersAsksForNothing) {
  for (int joker : {2, 3}) {
    t.Joker = static_cast<i16>(joker);
    // The count would otherwise grow to 2 in the second pass. A joker lead without a suit is
    // counted under index 0.
    t.LeadCount = {};
    Hand(3, {JK});
    ThrowCard(t, 3, 1);
    EXPECT_EQ(t.LedSuit, 0);
    EXPECT_EQ(t.LeadCount[0], 1);
  }
}

TEST_F(Throw, TheRequestJokerAsksForTrumpWithoutAnyChoice) {
  t.Joker = 1;
  Hand(5, {JK});
  ThrowCard(t, 5, 1);
  EXPECT_EQ(t.LedSuit, Heart);
  // The log would name the dialog if it had been opened.
  for (const std::string& line : tt.view.log) EXPECT_EQ(line.find("frmStand"), std::string::npos);
}

TEST_F(Throw, TheHumanChoosesTheRequestedSuitInTheDialog) {
  t.Joker = 1;
  t.JokerPass = 1;
  // Starts at -1, so that the 0 expected later proves that the dialog ran and disabled no suit.
  int disabled = -1;
  tt.view.onBidDialog = [&](BidDialogMode mode, int disabledMark) {
    EXPECT_EQ(mode, BidDialogMode::Request);
    // Checked inside the dialog: the joker already lies on the table while the human chooses.
    EXPECT_EQ(t.Player[5].PlayedCard, JK);
    disabled = disabledMark;
    return BidDialogResult{true, Club, 0, {}};
  };
  Hand(5, {JK});
  ThrowCard(t, 5, 1);
  EXPECT_EQ(t.LedSuit, Club);
  EXPECT_EQ(disabled, 0);
  // The play is reported after the choice, so the event carries the requested suit, club as 3, and
  // the joker as card 53.
  EXPECT_EQ(events.lines.back(), "play game=2 trick=3 seat=5 card=53 led_suit=3");

  // In the first trick under "切り札請求不可" the trump button is disabled.
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  Hand(5, {JK});
  ThrowCard(t, 5, 1);
  EXPECT_EQ(disabled, Heart);
}

// The first dialog answers with the barred suit itself, the second with none. Both times the
// lowest suit that is not barred is taken: heart when spade is trump, spade when club is.
TEST_F(Throw, ADialogClosedWithoutAValidSuitLeavesAnAllowedOne) {
  t.Joker = 1;
  t.JokerPass = 1;
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.Trump = Spade;
  tt.view.onBidDialog = [](BidDialogMode, int disabledMark) { return BidDialogResult{true, static_cast<i16>(disabledMark), 0, {}}; };
  Hand(5, {JK});
  ThrowCard(t, 5, 1);
  EXPECT_EQ(t.LedSuit, Heart);
  tt.view.onBidDialog = nullptr;  // answers no suit at all
  t.Trump = Club;
  Hand(5, {JK});
  ThrowCard(t, 5, 1);
  EXPECT_EQ(t.LedSuit, Spade);
}

// One row of the request table: used lists the cards marked as played before the throw, and suit
// is the expected request.
struct RequestCase {
  const char* what;
  int seat;
  bool revealed;
  Card aideCard;
  bool uraJackHiden;
  int trickNo;
  std::vector<Card> used;
  int suit;
};

TEST_F(Throw, TheComputerRequestsBySeatAndAide) {
  // Ace, ten, jack, queen and king count as picture cards. With these twelve played, spades and
  // hearts have none left, diamonds three and clubs all five, so the picture rule picks club.
  const std::vector<Card> clubsLeft{S(1), S(10), S(11), S(12), S(13), H(1), H(10), H(11), H(12), H(13), D(1), D(10)};
  const RequestCase cases[] = {
      {"the hidden aide asks for its card's suit", 2, false, C(1), false, 8, {}, Club},
      {"the Vordane asks for trump", 1, false, C(1), false, 8, {}, Heart},
      {"an ally after the reveal: most picture cards out", 3, true, C(1), false, 8, clubsLeft, Club},
      {"ties go to the lower suit", 3, true, C(1), false, 8, {}, Spade},
      {"an ally while the aide card is the ura jack", 3, false, D(11), false, 8, {}, Diamond},
      {"an ally under UraJackHiden", 3, false, D(4), true, 8, clubsLeft, Club},
      {"an ally otherwise", 3, false, D(4), false, 8, {}, Diamond},
      {"an aide card with no suit gives spade", 3, false, JK, false, 8, {}, Spade},
  };
  for (const RequestCase& c : cases) {
    // These two values make a joker lead a free request. All cases share one table, so whatever
    // one row changes has to be set again for the next.
    t.Joker = 1;
    t.JokerPass = 1;
    t.AideRevealed = c.revealed ? True : False;
    t.AideCard = c.aideCard;
    t.UraJackHiden = c.uraJackHiden ? True : False;
    t.TrickNo = static_cast<i16>(c.trickNo);
    t.UsedCards = {};
    for (Card u : c.used) t.UsedCards[u] = True;
    t.Player[c.seat].Hand = {};
    Hand(c.seat, {JK});
    ThrowCard(t, c.seat, 1);
    EXPECT_EQ(t.LedSuit, c.suit) << c.what;
  }
}

// The skipping belongs to the aide in seat 2; the ally in seat 3 above gets spade although that
// ace is still unplayed. In the first throw spades have five picture cards left and the others
// four, in the second all have four.
TEST_F(Throw, TheRevealedAideTakesSpadesOnceTheSpadeAceIsGone) {
  t.Joker = 1;
  t.JokerPass = 1;
  t.AideRevealed = True;
  t.UsedCards[H(1)] = t.UsedCards[C(1)] = t.UsedCards[D(1)] = True;  // spades now have the most
  Hand(2, {JK});
  ThrowCard(t, 2, 1);
  EXPECT_EQ(t.LedSuit, Heart);  // spades skipped while their ace is out; ties go to the lower suit
  t.UsedCards[S(1)] = True;  // four picture cards out in every suit
  Hand(2, {JK});
  ThrowCard(t, 2, 1);
  EXPECT_EQ(t.LedSuit, Spade);
}

// No card has been played, so all suits tie at five and spade would win as the lowest. As trump it
// is barred here, and heart comes next.
TEST_F(Throw, ThePictureRuleSkipsTrumpInTheFirstTrickWhenBarred) {
  t.Joker = 1;
  t.JokerPass = 1;
  t.AideRevealed = True;
  t.TrickNo = 1;
  t.DISABLERequest = 1;
  t.Trump = Spade;
  Hand(3, {JK});
  ThrowCard(t, 3, 1);
  EXPECT_EQ(t.LedSuit, Heart);
}

TEST_F(Throw, TheComputersRequestIsAnnounced) {
  t.Joker = 1;
  t.JokerPass = 1;
  Hand(1, {JK});
  const double before = tt.host.now();
  ThrowCard(t, 1, 1);
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "ハート請求。");
  EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "P1");
  EXPECT_DOUBLE_EQ(tt.host.now() - before, 6 * t.WaitUnit);
}

// The joker is the aide card and seat 3 holds it, so this throw would normally reveal the aide.
// The stop arrives during the announcement pause, and ThrowCard must then return without the
// reveal and without the play event.
TEST_F(Throw, AStopDuringTheAnnouncementLeavesTheRestToTheCaller) {
  t.Joker = 1;
  t.JokerPass = 1;
  t.AideCard = JK;
  t.AideSeat = 3;
  Hand(3, {JK});
  tt.host.After(0.1, [&] { t.GameStopped = True; });
  ThrowCard(t, 3, 1);
  EXPECT_EQ(t.AideRevealed, False);
  EXPECT_TRUE(events.lines.empty());
}

TEST_F(Throw, TheAideCardRevealsTheAide) {
  t.CardsInTrick = 2;
  t.LedSuit = Club;
  Hand(2, {C(1)});
  ThrowCard(t, 2, 1);
  EXPECT_EQ(t.AideRevealed, True);
  EXPECT_EQ(tt.view.State(Ctl::imgRole, 2).picture, Picture::OfMark(5));
}

// A Vordane can be its own aide. The reveal flag is still set, but seat 1 gets no aide picture.
TEST_F(Throw, TheVordaneHoldingTheAideCardShowsNoAideMark) {
  t.AideSeat = 1;
  t.CardsInTrick = 2;
  t.LedSuit = Club;
  Hand(1, {C(1)});
  ThrowCard(t, 1, 1);
  EXPECT_EQ(t.AideRevealed, True);
  EXPECT_EQ(tt.view.State(Ctl::imgRole, 1).picture, Picture::None());
}

TEST_F(Throw, SuspicionOfPictureCardsGivenToTheVordane) {
  // Spades led, the Vordane in seat 1 wins with the spade king.
  struct Case { Card card; int trick; int joker; int change; };
  // Seat 3 adds to a trick that the Vordane is winning. The spade queen follows suit and raises
  // suspicion by 1; the diamond king, thrown off suit, raises it by 3. A low card adds nothing,
  // nor does the spade ace, which beats the king, nor a king as late as trick 7. The joker counts
  // 3 with Joker 1 and nothing with Joker 2.
  for (Case c : {Case{S(12), 3, 0, 1}, Case{D(13), 3, 0, 3}, Case{D(5), 3, 0, 0}, Case{D(13), 7, 0, 0},
                 Case{S(1), 3, 0, 0}, Case{JK, 3, 1, 3}, Case{JK, 3, 2, 0}}) {
    t.Joker = static_cast<i16>(c.joker);
    t.TrickNo = static_cast<i16>(c.trick);
    t.TrickLeader = 5;
    t.LedSuit = Spade;
    t.CardsInTrick = 3;
    // Clears the cards left by the case before, so that only seats 5 and 1 lie on the table when
    // seat 3 plays. Suspicion adds up and has to start from 0 as well.
    for (int i = 1; i <= 5; ++i) t.Player[i].PlayedCard = 0, t.Player[i].AideSuspicion = 0;
    t.Player[5].PlayedCard = S(4);
    t.Player[1].PlayedCard = S(13);
    Hand(3, {c.card});
    ThrowCard(t, 3, 1);
    EXPECT_EQ(t.Player[3].AideSuspicion, c.change) << c.card << " in trick " << c.trick;
  }
}

TEST_F(Throw, SuspicionIsKeptOnlyBeforeTheRevealAndNotOfTheVordane) {
  t.TrickLeader = 5;
  t.LedSuit = Spade;
  t.CardsInTrick = 3;
  t.Player[5].PlayedCard = S(4);
  t.Player[1].PlayedCard = S(13);
  // The same diamond king earned 3 points in the test above; once the aide is known it earns none.
  t.AideRevealed = True;
  Hand(3, {D(13)});
  ThrowCard(t, 3, 1);
  EXPECT_EQ(t.Player[3].AideSuspicion, 0);
}

// The club seven shares its suit with the aide card, the club ace, and leading it takes seat 3
// from 5 down to 1. The same kind of lead by the Vordane leaves its value at 5.
TEST_F(Throw, LeadingTheAideCardsSuitLowersSuspicion) {
  t.Player[3].AideSuspicion = 5;
  Hand(3, {C(7)});
  ThrowCard(t, 3, 1);
  EXPECT_EQ(t.Player[3].AideSuspicion, 1);
  t.Player[1].AideSuspicion = 5;
  t.CardsInTrick = 1;
  Hand(1, {C(8)});
  ThrowCard(t, 1, 1);
  EXPECT_EQ(t.Player[1].AideSuspicion, 5);
}

}  // namespace
}  // namespace dw
