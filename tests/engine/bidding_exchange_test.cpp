// The widow exchange: the human's discard confirmation and a computer Vordane's discards.
#include <gtest/gtest.h>

#include "bidding/auction.h"
#include "bidding/exchange.h"
#include "tests/engine/bidding_fixture.h"

namespace dw {
namespace {

using namespace dw::testing;

const std::vector<Card> kHumanHand{S(2), S(3), S(9), H(4), H(12), C(5), C(13), D(1), D(7), D(8)};

// The human is the Vordane, the widow laid beside its hand, the button "捨てる" shown; the game
// stops as the play starts.
struct HumanExchange : BidTable {
  explicit HumanExchange(int joker = 0, bool hideCards = false) {
    Table& t = this->t();
    StopAtHandOff();
    t.Joker = static_cast<i16>(joker);
    t.HideCards = hideCards ? True : False;
    Deal({{5, kHumanHand}}, joker ? std::vector<Card>{H(7), C(1), JK} : std::vector<Card>{H(7), C(1)});
    t.VordaneSeat = 5;
    t.Trump = Heart;
    t.BidTurn = 0;
    for (int p = 1; p <= WidowSize(t); ++p) {
      t.view.SetPicture(Ctl::imgCard, 10 + p, Picture::OfCard(t.Widow[p]));
      t.view.SetVisible(Ctl::imgCard, 10 + p, true);
    }
    t.view.SetCaption(Ctl::btnStand, 0, "捨てる");
    t.view.SetVisible(Ctl::btnStand, 0, true);
    t.view.SetVisible(Ctl::btnReStand, 0, true);
    t.AwaitingHumanCard = True;
    tt.view.Clear();
  }
  void Raise(std::initializer_list<int> slots, int top = layout::RaisedTop) {
    for (int k : slots) t().view.SetTop(Ctl::imgCard, k, top);
  }
  std::vector<Card> Hand() { return {t().Player[5].Hand.begin() + 1, t().Player[5].Hand.end()}; }
};

TEST(HumanDiscard, AnyOtherNumberThanTheWidowIsRefused) {
  struct Case { int joker; std::vector<int> raised; };
  for (const Case& c : {Case{0, {1, 2, 3}}, Case{0, {4}}, Case{0, {}}, Case{1, {1, 12}}, Case{1, {1, 2, 3, 13}}}) {
    HumanExchange x(c.joker);
    Table& t = x.t();
    for (int k : c.raised) x.Raise({k});
    const auto hand = x.Hand();
    const auto widow = t.Widow;
    btnStand_Click(t);
    EXPECT_EQ(t.view.Caption(Ctl::lblMsg), "捨てられるカードは" + std::to_string(WidowSize(t)) + "枚です。");
    EXPECT_EQ(x.Hand(), hand);
    EXPECT_EQ(t.Widow, widow);
    EXPECT_TRUE(t.view.Visible(Ctl::btnStand));
    EXPECT_EQ(t.AwaitingHumanCard, True);
    for (int k : c.raised) EXPECT_EQ(t.view.Top(Ctl::imgCard, k), layout::RaisedTop);
    EXPECT_TRUE(x.log.Named("discard").empty());
  }
}

TEST(HumanDiscard, DiscardingTheWidowKeepsTheHand) {
  HumanExchange x;
  Table& t = x.t();
  x.Raise({11, 12});
  btnStand_Click(t);
  EXPECT_EQ(x.Hand(), kHumanHand);
  EXPECT_EQ(t.Widow[1], H(7));
  EXPECT_EQ(t.Widow[2], C(1));
  ASSERT_EQ(x.log.Named("discard").size(), 1u);
  EXPECT_EQ(std::get<std::vector<long>>(x.log.Named("discard")[0].fields.at("cards")), (std::vector<long>{H(7), C(1)}));
}

TEST(HumanDiscard, ExchangedCardsAreShownSortedAndSeen) {
  for (bool hide : {false, true}) {
    HumanExchange x(0, hide);
    Table& t = x.t();
    x.Raise({1}, 4070);  // a card still raised under the pointer counts as well
    x.Raise({9});
    btnStand_Click(t);
    EXPECT_EQ(x.Hand(), (std::vector<Card>{S(3), S(9), H(4), H(7), H(12), C(1), C(5), C(13), D(1), D(8)}));
    EXPECT_EQ(t.Widow[1], S(2));
    EXPECT_EQ(t.Widow[2], D(7));
    EXPECT_EQ(t.UsedCards[S(2)], hide ? False : True);
    EXPECT_EQ(t.UsedCards[D(7)], hide ? False : True);
    // The discards fly from the raised cards to the widow's places, face down under HideCards.
    EXPECT_NE(std::find(x.tt.view.log.begin(), x.tt.view.log.end(),
                        hide ? "imgThrownCard(1).Picture = back" : "imgThrownCard(1).Picture = card 2"),
              x.tt.view.log.end());
    EXPECT_NE(std::find(x.tt.view.log.begin(), x.tt.view.log.end(), "imgThrownCard(4).Move 5160, 4080"),
              x.tt.view.log.end());
    EXPECT_EQ(t.view.Left(Ctl::imgThrownCard, 4), layout::imgThrownCard[4].left);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_EQ(t.view.State(Ctl::imgCard, k).picture, Picture::OfCard(t.Player[5].Hand[k]));
      EXPECT_TRUE(t.view.Visible(Ctl::imgCard, k));
      EXPECT_EQ(t.view.Top(Ctl::imgCard, k), layout::HandTop);
    }
    EXPECT_FALSE(t.view.Visible(Ctl::imgCard, 11));
    EXPECT_FALSE(t.view.Visible(Ctl::btnStand));
    EXPECT_FALSE(t.view.Visible(Ctl::btnReStand));
    EXPECT_EQ(x.handedOff, "play");
    EXPECT_EQ(t.AwaitingHumanCard, False);  // no click plays a card before the human's turn
  }
}

// A computer Vordane at seat 1 (character 1) with the widow beside its hand; the rule Restand off.
struct ComputerExchange : BidTable {
  ComputerExchange(int trump, std::vector<Card> hand, std::vector<Card> widow, int joker = 0) : BidTable({1, 2, 3, 4}) {
    Table& t = this->t();
    t.Joker = static_cast<i16>(joker);
    Deal({{1, hand}}, widow);
    t.VordaneSeat = 1;
    t.Trump = static_cast<i16>(trump);
    t.DeclaredCount = 12;
    t.Player[1].BidState = 1;
  }
  std::vector<long> Discards() {
    ExchangeCards(t(), 1);
    return std::get<std::vector<long>>(log.Named("discard").at(0).fields.at("cards"));
  }
};

TEST(ComputerDiscard, ClearsAShortSideSuitOfPlainCards) {
  // Trump spade without the almighty: the two plain hearts go; the four plain clubs do not fit.
  ComputerExchange x(Spade, {S(9), S(10), S(11), S(12), S(13), H(2), C(2), C(3), C(4), C(5)}, {H(3), D(1)});
  EXPECT_EQ(x.Discards(), (std::vector<long>{H(2), H(3)}));
  Table& t = x.t();
  EXPECT_EQ(std::vector<Card>(t.Player[1].Hand.begin() + 1, t.Player[1].Hand.end()),
            (std::vector<Card>{S(9), S(10), S(11), S(12), S(13), C(2), C(3), C(4), C(5), D(1)}));
  EXPECT_EQ(t.UsedCards[H(2)], True);
}

TEST(ComputerDiscard, KeepsSpecialCardsAndTheGuardsOfTheAlmighty) {
  // Trump heart, the almighty with two plain spades, the ura jack: no side suit can be cleared; the
  // cheapest side card is the club king, the spades stay while they guard the almighty, so the
  // last discard is the cheapest card left that is not special.
  ComputerExchange x(Heart, {SpadeAce, S(2), S(3), H(11), H(12), H(13), H(1), H(10), H(9), H(8)}, {D(11), C(13)});
  EXPECT_EQ(x.Discards(), (std::vector<long>{C(13), S(2)}));
}

TEST(ComputerDiscard, NeverASpecialCard) {
  // Nothing but trumps and special cards besides the two plain spades that guard the almighty.
  ComputerExchange x(Heart, {SpadeAce, S(2), S(3), H(11), H(12), H(13), H(1), H(10), H(9), H(8)},
                     {D(11), JK, H(7)}, 2);
  const std::vector<long> discards = x.Discards();
  ASSERT_EQ(discards.size(), 3u);
  for (long c : discards) {
    EXPECT_NE(c, SpadeAce);
    EXPECT_NE(c, H(11));
    EXPECT_NE(c, D(11));
    EXPECT_NE(c, JK);
  }
}

TEST(ComputerDiscard, TheReStandChanceRewritesTheContractLine) {
  ComputerExchange x(Spade, {S(9), S(10), S(11), S(12), S(13), H(2), C(2), C(3), C(4), C(5)}, {H(3), D(1)});
  Table& t = x.t();
  t.Restand = True;
  t.DeclaredCount = 14;  // too high for any re-stand
  t.AideCardText = "ハートのA";
  t.Player[1].Name = "Pelk";
  ExchangeCards(t, 1);
  EXPECT_EQ(x.tt.view.Captions(Ctl::lblStatus), (std::vector<std::string>{"1回戦　Pelk スペードで14枚　副官はハートのA"}));
}

}  // namespace
}  // namespace dw
