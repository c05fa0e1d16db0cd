// The auction: the order of the seats, the human's buttons and dialog, the auction won by a
// computer or the human, the deal nobody takes, the forced Vordane and the human's re-stand.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "bidding/auction.h"
#include "game/game.h"
#include "tests/engine/bidding_fixture.h"

namespace dw {
namespace {

using namespace dw::testing;

// The human holds ten picture cards and the widow two jacks; every computer hand is weak.
void DealWeak(BidTable& b, std::vector<Card> widow = {C(11), D(11)}) {
  b.Deal({{5, {S(1), S(13), S(12), S(11), H(1), H(13), H(11), C(1), C(13), D(1)}},
          {1, {S(10), H(12)}},
          {2, {H(10), C(12)}},
          {3, {C(10), D(12)}},
          {4, {D(10), D(13)}}},
         widow);
}

// Seat 1 holds seven hearts from the ace down; the others are weak.
void DealHeartsToSeat1(BidTable& b) {
  b.Deal({{1, {H(1), H(13), H(12), H(11), H(10), H(9), H(8), S(2), C(2), D(2)}},
          {5, {S(1), S(13), S(12), S(11), S(10), C(1), C(13), C(12), D(1), D(13)}},
          {2, {C(10)}},
          {3, {D(12)}},
          {4, {D(10)}}},
         {C(11), D(11)});
}

bool Shown(const Table& t, Ctl c) { return t.view.State(c).visible && t.view.State(c).enabled; }

bool Logged(const BidTable& b, std::string_view line) {
  for (const std::string& l : b.tt.view.log)
    if (l == line) return true;
  return false;
}

TEST(Auction, SeatsAreAskedFromGameNoAndTheHumanAnswersWithTheButtons) {
  BidTable b({1, 2, 3, 4}, 3);
  Table& t = b.t();
  b.StopAtHandOff();
  DealWeak(b);
  DecideVordane(t);
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"3:pass", "4:pass"}));
  EXPECT_EQ(t.BidTurn, 5);
  EXPECT_TRUE(Shown(t, Ctl::btnStand));
  EXPECT_TRUE(Shown(t, Ctl::btnNotStand));
  EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "Vordaneに立候補しますか？\r");

  btnNotStand_Click(t);
  EXPECT_EQ(t.Player[5].BidState, 2);
  EXPECT_EQ(t.view.State(Ctl::imgRole, 5).picture, Picture::OfMark(0));
  EXPECT_FALSE(t.view.Visible(Ctl::btnStand));
  const auto msgs = b.tt.view.Captions(Ctl::lblMsg);
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), "パス！"), msgs.end());
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"3:pass", "4:pass", "5:pass", "1:pass", "2:pass"}));
  // Nobody stood in normal mode: the throw-in box, and the deal again.
  EXPECT_TRUE(Logged(b, "MsgBox [Dwelkin] 誰もVordaneに立候補しないので、流します。"));
  EXPECT_EQ(b.log.Named("throwin").size(), 1u);
  EXPECT_EQ(b.handedOff, "deal");
  EXPECT_EQ(t.BidTurn, 0);

  // With the game going on, a second click on the hidden button changes nothing.
  t.GameStopped = False;
  btnNotStand_Click(t);
  EXPECT_EQ(b.log.Bids().size(), 5u);
}

TEST(Auction, InGameFiveTheHumanIsAskedFirst) {
  BidTable b({1, 2, 3, 4}, 5);
  DealWeak(b);
  DecideVordane(b.t());
  EXPECT_TRUE(b.log.Bids().empty());
  EXPECT_EQ(b.t().BidTurn, 5);
  EXPECT_TRUE(Shown(b.t(), Ctl::btnNotStand));
}

TEST(Auction, ChatModeHoldsASecondRoundBeforeTheThrowIn) {
  BidTable b({1, 2, 3, 4}, 2);
  Table& t = b.t();
  t.Mode = 2;
  b.StopAtHandOff();
  DealWeak(b);
  DecideVordane(t);
  btnNotStand_Click(t);
  // The first round asked 2, 3, 4, 5, 1; seat 1 spoke last and stays passed in the second.
  ASSERT_EQ(b.log.Named("second_round").size(), 1u);
  EXPECT_EQ(t.SecondRound, True);
  EXPECT_EQ(t.Player[1].BidState, 2);
  EXPECT_EQ(t.BidTurn, 5);
  EXPECT_TRUE(Shown(t, Ctl::btnStand));
  btnNotStand_Click(t);
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"2:pass", "3:pass", "4:pass", "5:pass", "1:pass", "2:silent",
                                                    "3:silent", "4:silent", "5:pass"}));
  EXPECT_EQ(b.log.Named("throwin").size(), 1u);
  EXPECT_EQ(b.handedOff, "deal");
  for (const std::string& line : b.tt.view.log) EXPECT_EQ(line.find("MsgBox"), std::string::npos) << line;
  EXPECT_EQ(t.SecondRound, False);
}

// The deal nobody took is dealt again for the same game, and its auction starts at the same seat
// as a fresh one.
TEST(Auction, AThrowInDealsTheSameGameAgain) {
  for (int mode : {1, 2}) {
    BidTable b({1, 2, 3, 4}, 3);
    Table& t = b.t();
    t.Mode = static_cast<i16>(mode);
    DealWeak(b);
    DecideVordane(t);
    btnNotStand_Click(t);
    if (mode == 2) btnNotStand_Click(t);  // the second round
    ASSERT_EQ(b.log.Named("throwin").size(), 1u) << mode;
    ASSERT_EQ(b.log.Named("deal").size(), 1u) << mode;
    EXPECT_EQ(b.log.Named("deal")[0].Num("game"), 3) << mode;
    EXPECT_EQ(t.GameNo, 3) << mode;
    EXPECT_EQ(t.SecondRound, False) << mode;
    const auto deal = std::find_if(b.log.events.begin(), b.log.events.end(), [](const Event& e) { return e.name == "deal"; });
    const auto firstBid = std::find_if(deal, b.log.events.end(), [](const Event& e) { return e.name == "bid"; });
    ASSERT_NE(firstBid, b.log.events.end()) << mode;
    EXPECT_EQ(firstBid->Num("seat"), 3) << mode;
    EXPECT_EQ(t.BidTurn, 5) << mode;
    EXPECT_EQ(t.Player[5].BidState, 0) << mode;
    EXPECT_TRUE(Shown(t, Ctl::btnNotStand)) << mode;
  }
}

TEST(Auction, AComputerWinsAndExchanges) {
  BidTable b({5, 1, 2, 3});
  Table& t = b.t();
  b.StopAtHandOff();
  DealHeartsToSeat1(b);
  const Card widow1 = t.Widow[1], widow2 = t.Widow[2];
  DecideVordane(t);
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:stand", "2:pass", "3:pass", "4:pass"}));
  btnNotStand_Click(t);

  ASSERT_EQ(b.log.Named("contract").size(), 1u);
  const Event contract = b.log.Named("contract")[0];
  EXPECT_EQ(contract.Num("vordane"), 1);
  EXPECT_EQ(contract.Num("count"), 10);
  EXPECT_EQ(contract.Num("trump"), Heart);
  const auto msgs = b.tt.view.Captions(Ctl::lblMsg);
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), "オールマイティを\r副官に指名します。"), msgs.end());
  EXPECT_EQ(msgs.back(), "カード交換中...");
  EXPECT_EQ(t.view.Caption(Ctl::lblStatus), "1回戦　CP5 ハートで10枚　副官はオールマイティ");
  // The widow's backs fly to the Vordane's pile, the discards come back from it to the middle.
  EXPECT_TRUE(Logged(b, "imgThrownCard(1).Move 120, 2280"));
  EXPECT_TRUE(Logged(b, "imgThrownCard(4).Move 120, 2280"));
  EXPECT_EQ(t.view.Left(Ctl::imgThrownCard, 4), layout::imgThrownCard[4].left);
  EXPECT_EQ(t.view.Top(Ctl::imgThrownCard, 4), layout::imgThrownCard[4].top);
  EXPECT_EQ(t.view.State(Ctl::imgThrownCard, 1).picture, Picture::None());
  // The Vordane took the widow and put two cards back.
  ASSERT_EQ(b.log.Named("discard").size(), 1u);
  std::vector<Card> cards(t.Player[1].Hand.begin() + 1, t.Player[1].Hand.end());
  cards.push_back(t.Widow[1]);
  cards.push_back(t.Widow[2]);
  EXPECT_NE(std::find(cards.begin(), cards.end(), widow1), cards.end());
  EXPECT_NE(std::find(cards.begin(), cards.end(), widow2), cards.end());
  EXPECT_TRUE(std::is_sorted(t.Player[1].Hand.begin() + 1, t.Player[1].Hand.end()));
  EXPECT_EQ(t.BidTurn, 0);
  EXPECT_FALSE(t.view.Visible(Ctl::btnStand));
  EXPECT_EQ(b.handedOff, "play");
}

TEST(Auction, AnOutbidSeatIsAskedAgainAPassedSeatNever) {
  BidTable b({5, 1, 2, 3});
  Table& t = b.t();
  DealHeartsToSeat1(b);
  b.AnswerDialog({Bid(Spade, S(11), "正ジャック")});
  DecideVordane(t);
  btnStand_Click(t);
  EXPECT_EQ(b.dialogModes, (std::vector<BidDialogMode>{BidDialogMode::Bid}));
  EXPECT_EQ(b.dialogCounts, (std::vector<int>{11}));
  // Seat 1 raises to 12 in hearts; seats 2 to 4 are not asked again; the human is.
  EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:stand", "2:pass", "3:pass", "4:pass", "5:stand", "1:stand"}));
  EXPECT_EQ(t.DeclaredCount, 12);
  EXPECT_EQ(t.BidTurn, 5);
  EXPECT_TRUE(Shown(t, Ctl::btnStand));
  btnNotStand_Click(t);
  EXPECT_EQ(b.log.Named("contract").at(0).Num("count"), 12);
}

TEST(Auction, TheHumanWinsAndPicksTheDiscards) {
  struct Case { int joker; bool restand; };
  for (Case c : {Case{0, false}, Case{0, true}, Case{1, false}}) {
    BidTable b({1, 2, 3, 4});
    Table& t = b.t();
    t.Joker = static_cast<i16>(c.joker);
    t.Restand = c.restand ? True : False;
    DealWeak(b, c.joker ? std::vector<Card>{C(11), D(11), JK} : std::vector<Card>{C(11), D(11)});
    b.AnswerDialog({Bid(Heart, SpadeAce, "オールマイティ")});
    DecideVordane(t);
    btnStand_Click(t);
    EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{"1:pass", "2:pass", "3:pass", "4:pass", "5:stand"}));
    const auto msgs = b.tt.view.Captions(Ctl::lblMsg);
    EXPECT_NE(std::find(msgs.begin(), msgs.end(), "ハートで10枚。"), msgs.end());
    EXPECT_EQ(t.VordaneSeat, 5);
    EXPECT_EQ(t.Trump, Heart);
    EXPECT_EQ(t.view.Caption(Ctl::lblStatus), "1回戦　Human ハートで10枚　副官はオールマイティ");
    const int w = c.joker ? 3 : 2;
    for (int p = 1; p <= w; ++p) {
      EXPECT_EQ(t.view.State(Ctl::imgCard, 10 + p).picture, Picture::OfCard(t.Widow[p]));
      EXPECT_TRUE(t.view.Visible(Ctl::imgCard, 10 + p));
    }
    EXPECT_EQ(t.view.Visible(Ctl::imgCard, 13), c.joker != 0);
    EXPECT_EQ(t.view.Caption(Ctl::btnStand), "捨てる");
    EXPECT_TRUE(Shown(t, Ctl::btnStand));
    EXPECT_FALSE(t.view.Visible(Ctl::btnNotStand));
    EXPECT_EQ(t.view.Visible(Ctl::btnReStand), c.restand);
    EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "捨てる札を" + std::to_string(w) + "枚選択してください");
    EXPECT_EQ(t.AwaitingHumanCard, True);
    EXPECT_TRUE(Logged(b, "frmStand.Close"));
  }
}

TEST(Auction, ACancelledOrImpossibleBidChangesNothing) {
  BidTable b({1, 2, 3, 4}, 5);
  Table& t = b.t();
  DealWeak(b);
  const BidDialogResult answers[] = {
      {},                                       // cancel
      Bid(0, SpadeAce, "オールマイティ"),          // no mark
      Bid(Heart, 24, "オールマイティ"),            // a text that is not the card's
      Bid(Heart, JK, "ジョーカー"),               // the joker without the rule Joker
      Bid(Heart, 14, "ハートの1"),                // not the dialog's name of the heart ace
  };
  DecideVordane(t);
  for (const BidDialogResult& r : answers) {
    b.AnswerDialog({r});
    btnStand_Click(t);
    EXPECT_EQ(t.DeclaredCount, 9);
    EXPECT_EQ(t.Player[5].BidState, 0);
    EXPECT_EQ(t.VordaneSeat, 0);
    EXPECT_TRUE(Shown(t, Ctl::btnStand));
    EXPECT_TRUE(Shown(t, Ctl::btnNotStand));
  }
  EXPECT_TRUE(b.log.Bids().empty());
  // A freely named card is a bid.
  b.AnswerDialog({Bid(Heart, 14, "ハートのA")});
  btnStand_Click(t);
  EXPECT_EQ(t.AideCard, 14);
  EXPECT_EQ(t.VordaneSeat, 5);
}

TEST(Auction, ChatModeObjectionsAndSuspicion) {
  for (int mode : {1, 2}) {
    BidTable b({5, 1, 2, 3});
    Table& t = b.t();
    t.Mode = static_cast<i16>(mode);
    DealHeartsToSeat1(b);
    t.Trump = Heart;
    t.VordaneSeat = 1;
    t.DeclaredCount = 11;
    t.AideCardText = "オールマイティ";
    t.Player[1].BidState = 1;
    t.Player[1].BidSuit = -Heart;
    for (int s = 2; s <= 5; ++s) t.Player[s].BidState = 2;
    t.Player[2].BidSuit = Heart;   // disliked hearts: objects
    t.Player[3].BidSuit = -Heart;  // stood in hearts and was outbid: looks like the aide
    t.Player[4].BidSuit = Club;
    DecideVordane(t);
    if (mode == 2) {
      EXPECT_EQ(t.Player[3].AideSuspicion, 3);
      for (int s = 2; s <= 5; ++s) EXPECT_EQ(t.Player[s].BidSuit, 0);
      EXPECT_EQ(t.Player[1].BidSuit, -Heart);
      EXPECT_TRUE(Logged(b, "lblPlName(0).Caption = CP1"));  // seat 2 objected
    } else {
      EXPECT_EQ(t.Player[3].AideSuspicion, 0);
      EXPECT_EQ(t.Player[2].BidSuit, Heart);
    }
  }
}

struct ForcedCase {
  const char* what;
  std::vector<Card> widow;
  int joker;
  int forcedSeat;  // 0: thrown in
  int turnups;
};

TEST(Auction, NoVordaneForcesTheHolderOfTheTurnedCardsJack) {
  // Seat 1 holds the heart jack, seat 2 the spade jack; the human holds the club jack.
  const ForcedCase cases[] = {
      {"a jack is passed over, the plain card forces", {D(11), H(5)}, 0, 1, 2},
      {"the first plain card forces", {S(5), H(5)}, 0, 2, 1},
      {"two jacks: thrown in", {D(11), D(12)}, 0, 0, 2},
      {"the plain card's jack lies in the widow", {D(5), D(11)}, 0, 0, 2},
      {"the joker is passed over", {JK, D(11), H(5)}, 1, 1, 3},
  };
  for (const ForcedCase& c : cases) {
    BidTable b({1, 2, 3, 4});
    Table& t = b.t();
    b.StopAtHandOff();
    t.NoVordane = True;
    t.Min = 11;
    t.Joker = static_cast<i16>(c.joker);
    std::vector<Card> seat4{D(13)};
    if (std::find(c.widow.begin(), c.widow.end(), D(11)) == c.widow.end()) seat4.push_back(D(11));
    b.Deal({{1, {H(11), H(2), H(3), S(9), C(9), D(9), S(8), C(8), D(8), H(4)}},
            {2, {S(11)}},
            {4, seat4},
            {5, {C(11)}}},
           c.widow);
    for (int s = 1; s <= 5; ++s) t.Player[s].BidState = 2;
    DecideVordane(t);
    EXPECT_EQ(b.log.Named("turnup").size(), static_cast<std::size_t>(c.turnups)) << c.what;
    EXPECT_EQ(b.handedOff, c.forcedSeat == 0 ? "deal" : "play") << c.what;
    if (c.forcedSeat == 0) {
      EXPECT_EQ(b.log.Named("throwin").size(), 1u) << c.what;
      EXPECT_EQ(t.VordaneSeat, 0) << c.what;
      continue;
    }
    EXPECT_EQ(b.log.Bids(), (std::vector<std::string>{std::to_string(c.forcedSeat) + ":forced"})) << c.what;
    EXPECT_EQ(t.Player[c.forcedSeat].BidState, 3) << c.what;
    EXPECT_EQ(t.DeclaredCount, 11) << c.what;
    EXPECT_EQ(b.log.Named("contract").size(), 1u) << c.what;
  }
}

TEST(Auction, TheForcedHumanGetsTheDialogWithoutCancel) {
  BidTable b({1, 2, 3, 4});
  Table& t = b.t();
  t.NoVordane = True;
  DealWeak(b, {S(5), D(5)});  // the human holds the spade jack
  b.AnswerDialog({BidDialogResult{}, Bid(Club, SpadeAce, "オールマイティ")});
  DecideVordane(t);
  btnNotStand_Click(t);
  const auto msgs = b.tt.view.Captions(Ctl::lblMsg);
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), "スペードのジャックを持っている\r貴方が立候補します。"), msgs.end());
  // The dialog came back without a bid: the forced stand waits on the button "立つ".
  EXPECT_EQ(b.dialogModes, (std::vector<BidDialogMode>{BidDialogMode::Forced}));
  EXPECT_EQ(t.Player[5].BidState, 3);
  EXPECT_EQ(t.DeclaredCount, 10);
  EXPECT_TRUE(Shown(t, Ctl::btnStand));
  EXPECT_FALSE(t.view.Visible(Ctl::btnNotStand));
  EXPECT_TRUE(b.log.Named("throwin").empty());
  btnStand_Click(t);
  EXPECT_EQ(b.dialogModes, (std::vector<BidDialogMode>{BidDialogMode::Forced, BidDialogMode::Forced}));
  EXPECT_EQ(b.dialogCounts, (std::vector<int>{10, 10}));
  EXPECT_EQ(b.log.Bids().back(), "5:forced");
  EXPECT_EQ(t.VordaneSeat, 5);
  EXPECT_EQ(t.Trump, Club);
  EXPECT_EQ(t.DeclaredCount, 10);
  EXPECT_EQ(t.Player[5].BidState, 3);
  EXPECT_EQ(t.view.Caption(Ctl::btnStand), "捨てる");
}

TEST(Auction, AStopEndsTheAuctionAtOnce) {
  BidTable b({1, 2, 3, 4});
  Table& t = b.t();
  DealWeak(b);
  b.tt.host.After(0.1, [&] { t.GameStopped = True; });  // during seat 1's pass
  DecideVordane(t);
  // The pass was said; nothing after it is done.
  EXPECT_EQ(b.tt.view.Caption(Ctl::lblMsg), "パス。");
  EXPECT_TRUE(b.log.Bids().empty());
  EXPECT_EQ(t.Player[1].BidState, 0);
  EXPECT_EQ(t.BidTurn, 1);
  EXPECT_FALSE(t.view.Visible(Ctl::btnStand));

  // A stop while the widow goes to the Vordane: no exchange and no play.
  BidTable c({5, 1, 2, 3});
  Table& u = c.t();
  DealHeartsToSeat1(c);
  DecideVordane(u);
  c.tt.host.After(4 * u.WaitUnit + 8 * u.WaitUnit + 0.05, [&] { u.GameStopped = True; });
  btnNotStand_Click(u);
  EXPECT_EQ(c.log.Named("contract").size(), 1u);
  EXPECT_TRUE(c.log.Named("discard").empty());
  EXPECT_EQ(u.Widow[2], D(11));
}

// What the auction and the exchange write into the table.
std::string AuctionState(const Table& t) {
  std::ostringstream out;
  out << t.BidTurn << ' ' << t.SecondRound << ' ' << t.DeclaredCount << ' ' << t.Trump << ' ' << t.AideCard << ' '
      << t.AideCardText << ' ' << t.VordaneSeat << ' ' << t.CurrentSeat << ' ' << t.TrickNo << ' '
      << t.AwaitingHumanCard << " widow";
  for (int p = 1; p <= 3; ++p) out << ' ' << t.Widow[p];
  out << " seen ";
  for (int c = 1; c <= JokerCard; ++c) out << (t.UsedCards[c] != 0 ? '+' : '-');
  for (int s = 1; s <= 5; ++s) {
    const PlayerRecord& p = t.Player[s];
    out << " | " << p.BidState << ' ' << p.BidSuit << ' ' << p.AideSuspicion << ' ' << p.Talkative << " hand";
    for (int k = 1; k <= 10; ++k) out << ' ' << p.Hand[k];
  }
  return out.str();
}

// An auction as the deal leaves it (setUpOnly), or also played out with the human's clicks, which
// a stopped game ignores; the test raises no card for the human once the game has stopped.
struct StopCase {
  const char* what;
  int mode;
  void (*play)(BidTable&, bool setUpOnly);
  const char* sign;     // an event or a bid ("seat:act") showing that the case plays out as meant
  const char* handOff;  // where the auction hands the game on
};

void ComputerReStands(BidTable& b, bool setUpOnly) {
  // Seat 1 wins in hearts naming the almighty, which it finds in the widow: it names the ura jack
  // instead.
  b.t().Restand = True;
  b.Deal({{1, {H(1), H(13), H(12), H(11), H(10), H(9), H(8), S(2), C(2), D(2)}},
          {5, {S(13), S(12), S(11), S(10), C(1), C(13), C(12), C(11), D(1), D(13)}}},
         {SpadeAce, C(5)});
  if (setUpOnly) return;
  DecideVordane(b.t());
  btnNotStand_Click(b.t());
}

void AVolunteerInTheSecondRound(BidTable& b, bool setUpOnly) {
  // Hearts of seat 1 (character 5) score 38: too little in the first round, enough with the
  // second round's 5.
  b.Deal({{1, {H(1), H(13), H(5), S(2), S(3), C(2), C(3), C(4), D(2), D(3)}},
          {5, {SpadeAce, S(13), S(12), S(11), S(10), C(1), C(13), C(12), C(11), D(1)}}});
  if (setUpOnly) return;
  DecideVordane(b.t());
  btnNotStand_Click(b.t());
}

void TheHumanWinsReStandsAndDiscards(BidTable& b, bool setUpOnly) {
  Table& t = b.t();
  t.Restand = True;
  DealWeak(b);
  b.AnswerDialog({Bid(Heart, SpadeAce, "オールマイティ"), Bid(Spade, 14, "ハートのA")});
  if (setUpOnly) return;
  DecideVordane(t);
  btnStand_Click(t);
  if (t.GameStopped) return;
  btnReStand_Click(t);
  if (t.GameStopped) return;
  for (int k : {2, 11}) t.view.SetTop(Ctl::imgCard, k, layout::RaisedTop);
  btnStand_Click(t);
}

void AForcedStand(BidTable& b, bool setUpOnly) {
  Table& t = b.t();
  t.NoVordane = True;
  b.Deal({{1, {H(11), H(2), H(3), S(9), C(9), D(9), S(8), C(8), D(8), H(4)}}, {5, {C(11)}}}, {D(11), H(5)});
  for (int s = 1; s <= 5; ++s) t.Player[s].BidState = 2;
  if (setUpOnly) return;
  DecideVordane(t);
}

void AThrowIn(BidTable& b, bool setUpOnly) {
  DealWeak(b);
  if (setUpOnly) return;
  DecideVordane(b.t());
  btnNotStand_Click(b.t());
  btnNotStand_Click(b.t());  // chat mode: the second round
}

// A stop (ClearWindow) at any moment of the auction or the exchange, up to the hand-off to the
// next deal or the play: the step in whose pause it came returns at once, and neither it nor
// anything after it writes to the table or shows anything; only a card stopped on its way goes
// back to its place.
TEST(Auction, AStopAtAnyMomentLeavesTheTableAsTheStopLeftIt) {
  const StopCase cases[] = {
      {"a computer wins and re-stands", 1, ComputerReStands, "restand", "play"},
      {"a computer wins and re-stands, chat", 2, ComputerReStands, "restand", "play"},
      {"a volunteer in the second round", 2, AVolunteerInTheSecondRound, "1:volunteer", "play"},
      {"the human wins, re-stands and discards", 1, TheHumanWinsReStandsAndDiscards, "restand", "play"},
      {"the human wins, re-stands and discards, chat", 2, TheHumanWinsReStandsAndDiscards, "restand", "play"},
      {"a forced stand", 1, AForcedStand, "1:forced", "play"},
      {"a forced stand, chat", 2, AForcedStand, "1:forced", "play"},
      {"a throw-in", 1, AThrowIn, "throwin", "deal"},
      {"a throw-in after the second round, chat", 2, AThrowIn, "second_round", "deal"},
  };
  const auto table = [](const StopCase& c) {
    auto b = std::make_unique<BidTable>(std::vector<int>{5, 1, 3, 8});
    b->t().Mode = static_cast<i16>(c.mode);
    b->StopAtHandOff();
    c.play(*b, true);
    return b;
  };
  for (const StopCase& c : cases) {
    const auto whole = table(c);
    c.play(*whole, false);
    const double end = whole->tt.host.now();
    ASSERT_EQ(whole->handedOff, c.handOff) << c.what;
    const std::vector<std::string> bids = whole->log.Bids();
    ASSERT_TRUE(!whole->log.Named(c.sign).empty() || std::find(bids.begin(), bids.end(), c.sign) != bids.end())
        << c.what;

    // Every 0.07 s of the virtual clock: each slide of a card (0.2 s) is met twice or more.
    for (double at = 0.07; at < end; at += 0.07) {
      const auto b = table(c);
      Table& t = b->t();
      std::string state;
      std::size_t shown = 0, reported = 0;
      b->tt.host.At(at, [&] {
        ClearWindow(t);
        state = AuctionState(t);
        shown = b->tt.view.log.size();
        reported = b->log.events.size();
      });
      c.play(*b, false);
      const std::string where = std::string(c.what) + " at " + std::to_string(at);
      ASSERT_FALSE(state.empty()) << where;
      EXPECT_EQ(AuctionState(t), state) << where;
      EXPECT_EQ(b->log.events.size(), reported) << where << ": " << b->log.events.back().name;
      for (std::size_t k = shown; k < b->tt.view.log.size(); ++k) {
        const std::string& line = b->tt.view.log[k];
        bool backInPlace = false;
        for (int place : {1, 4, 5})
          backInPlace |= line == "imgThrownCard(" + std::to_string(place) + ").Move " +
                                     std::to_string(layout::imgThrownCard[place].left) + ", " +
                                     std::to_string(layout::imgThrownCard[place].top);
        EXPECT_TRUE(backInPlace) << where << ": " << line;
      }
      for (int place = 1; place <= 5; ++place) {
        EXPECT_EQ(t.view.Left(Ctl::imgThrownCard, place), layout::imgThrownCard[place].left) << where << place;
        EXPECT_EQ(t.view.Top(Ctl::imgThrownCard, place), layout::imgThrownCard[place].top) << where << place;
      }
    }
  }
}

// The human Vordane choosing discards, with a contract of hearts at `count` and the almighty as aide.
void HumanVordane(BidTable& b, int count) {
  Table& t = b.t();
  t.Restand = True;
  DealWeak(b);
  t.DeclaredCount = static_cast<i16>(count - 1);
  b.AnswerDialog({Bid(Heart, SpadeAce, "オールマイティ")});
  for (int s = 1; s <= 4; ++s) t.Player[s].BidState = 2;
  t.BidTurn = 5;
  DecideVordane(t);
  btnStand_Click(t);
  b.tt.view.Clear();
}

TEST(Auction, TheHumanReStands) {
  BidTable b({1, 2, 3, 4});
  Table& t = b.t();
  HumanVordane(b, 10);
  b.AnswerDialog({Bid(Spade, SpadeAce, "オールマイティ"), Bid(Spade, 14, "ハートのA"), {}});
  btnReStand_Click(t);
  EXPECT_EQ(t.DeclaredCount, 11);
  EXPECT_EQ(t.Trump, Spade);
  EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "スペードに変更。");
  EXPECT_EQ(t.view.Caption(Ctl::lblStatus), "1回戦　Human スペードで11枚　副官はオールマイティ");
  btnReStand_Click(t);
  EXPECT_EQ(t.DeclaredCount, 13);
  EXPECT_EQ(t.AideCard, 14);
  EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "副官はハートのAに変更。");
  EXPECT_EQ(b.log.Named("restand").size(), 2u);
  EXPECT_EQ(b.log.Named("restand").back().Num("count"), 13);
  // Cancel leaves the contract; the discard button stays.
  btnReStand_Click(t);
  EXPECT_EQ(t.DeclaredCount, 13);
  EXPECT_EQ(t.AideCardText, "ハートのA");
  EXPECT_TRUE(Shown(t, Ctl::btnStand));
  EXPECT_EQ(b.dialogModes.back(), BidDialogMode::ReStand);
}

TEST(Auction, AReStandKeepsWithinTheDialogsLimits) {
  struct Case { int count; BidDialogResult r; bool accepted; int newCount; };
  const Case cases[] = {
      {18, Bid(Spade, 14, "ハートのA"), true, 21},
      {19, Bid(Heart, 14, "ハートのA"), false, 19},
      {19, Bid(Spade, SpadeAce, "オールマイティ"), true, 20},
      {20, Bid(Spade, SpadeAce, "オールマイティ"), false, 20},
      {20, Bid(Heart, SpadeAce, "オールマイティ"), true, 20},
  };
  for (const Case& c : cases) {
    BidTable b({1, 2, 3, 4});
    Table& t = b.t();
    HumanVordane(b, c.count);
    b.AnswerDialog({c.r});
    btnReStand_Click(t);
    EXPECT_EQ(t.DeclaredCount, c.newCount) << c.count;
    EXPECT_EQ(b.log.Named("restand").size(), c.accepted ? 1u : 0u) << c.count;
  }
}

// Random deals under every rule that moves the auction, in both modes, with a human who stands,
// re-stands, passes and discards at random: the auction always ends, in a new deal or in the play,
// and every card stays in exactly one place.
TEST(Auction, RandomDealsAlwaysEndWithEveryCardInOnePlace) {
  std::map<std::string, int> endings;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    BidTable b({below(11) + 1, below(11) + 1, below(11) + 1, below(11) + 1}, below(5) + 1);
    for (int s = 1; s <= 4; ++s)  // four different characters
      while (std::count_if(b.t().Player.begin() + 1, b.t().Player.begin() + s,
                           [&](const PlayerRecord& p) { return p.CpNo == b.t().Player[s].CpNo; }))
        b.t().Player[s].CpNo = static_cast<i16>(b.t().Player[s].CpNo % 11 + 1);
    Table& t = b.t();
    b.StopAtHandOff();
    t.Mode = static_cast<i16>(below(2) + 1);
    t.Joker = static_cast<i16>(below(4));
    t.NoVordane = below(2) ? True : False;
    t.Restand = below(2) ? True : False;
    t.HideCards = below(2) ? True : False;
    t.Min = static_cast<i16>(10 + below(4));
    t.Trump = static_cast<i16>(below(5));
    std::vector<Card> deck;
    for (int c = 1; c <= DeckSize(t); ++c) deck.push_back(static_cast<Card>(c));
    std::shuffle(deck.begin(), deck.end(), rng);
    std::map<int, std::vector<Card>> hands;
    for (int s = 1; s <= 5; ++s) hands[s] = std::vector<Card>(deck.begin() + 10 * (s - 1), deck.begin() + 10 * s);
    b.Deal(hands, std::vector<Card>(deck.begin() + 50, deck.end()));

    b.tt.view.onBidDialog = [&](BidDialogMode, int) -> BidDialogResult {
      if (below(4) == 0) return {};
      const int mark = below(4) + 1;
      if (below(2)) {
        const Card c = static_cast<Card>(below(52) + 1);
        return Bid(mark, c, std::string(SuitName(SuitOf(c))) + "の" + NumberName(NumberOf(c)));
      }
      const int index = below(t.Joker != 0 ? 4 : 3);
      const Card cards[] = {SpadeAce, static_cast<Card>(13 * mark - 2), static_cast<Card>(13 * mark - 2 + (mark <= 2 ? 26 : -26)), JK};
      const char* texts[] = {"オールマイティ", "正ジャック", "裏ジャック", "ジョーカー"};
      return Bid(mark, cards[index], texts[index]);
    };

    DecideVordane(t);
    for (int step = 0; step < 200; ++step) {
      if (t.view.Visible(Ctl::btnNotStand) && t.BidTurn == 5) {
        below(3) == 0 ? btnStand_Click(t) : btnNotStand_Click(t);
      } else if (t.view.Visible(Ctl::btnStand) && t.view.Caption(Ctl::btnStand) == "立つ") {
        btnStand_Click(t);  // the forced stand
      } else if (t.view.Visible(Ctl::btnStand) && t.VordaneSeat == 5) {
        if (t.view.Visible(Ctl::btnReStand) && below(3) == 0) btnReStand_Click(t);
        for (int k = 1; k <= 10 + WidowSize(t); ++k)
          t.view.SetTop(Ctl::imgCard, k, below(3) == 0 ? layout::RaisedTop : layout::HandTop);
        btnStand_Click(t);
      } else {
        break;
      }
    }
    const std::string what = "seed " + std::to_string(seed);
    ASSERT_FALSE(t.view.Visible(Ctl::btnStand)) << what;
    ASSERT_EQ(b.handedOff, b.log.Named("discard").empty() ? "deal" : "play") << what;
    std::vector<int> seen(54, 0);
    for (int s = 1; s <= 5; ++s)
      for (int k = 1; k <= 10; ++k) ++seen[t.Player[s].Hand[k]];
    for (int p = 1; p <= WidowSize(t); ++p) ++seen[t.Widow[p]];
    for (int c = 1; c <= DeckSize(t); ++c) ASSERT_EQ(seen[c], 1) << what << " card " << c;
    ASSERT_EQ(seen[0], 0) << what;
    if (!b.log.Named("discard").empty()) {
      ASSERT_EQ(b.log.Named("contract").size(), 1u) << what;
      EXPECT_GE(t.DeclaredCount, t.Min) << what;
      EXPECT_GE(t.Trump, 1) << what;
      EXPECT_LE(t.Trump, 4) << what;
      EXPECT_TRUE(std::is_sorted(t.Player[t.VordaneSeat].Hand.begin() + 1, t.Player[t.VordaneSeat].Hand.end()));
      ++endings[t.VordaneSeat == 5 ? "human" : "computer"];
      if (t.Player[t.VordaneSeat].BidState == 3) ++endings["forced"];
      if (!b.log.Named("restand").empty()) ++endings["restand"];
    } else {
      EXPECT_EQ(b.log.Named("throwin").size(), 1u) << what;
      ++endings["throwin"];
    }
  }
  for (const char* ending : {"human", "computer", "forced", "restand", "throwin"})
    EXPECT_GE(endings[ending], 10) << ending;
}

}  // namespace
}  // namespace dw
