// The series start, each game's reset, the shuffle and the deal, and the stop that clears the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game.h"
#include "tests/engine/game_fixture.h"

namespace dw {
namespace {

// The deck as the game shuffles it: each card in turn to a random empty position.
std::vector<int> Shuffled(std::uint64_t seed, int n) {
  // Seeded like the table's host, so the decks agree only if both take the same number of draws in
  // the same order.
  Random r(seed);
  std::vector<int> deck(n + 1, 0);
  for (int c = 1; c <= n; ++c) {
    int p;
    // Next() * n rounded down, plus 1, lands in 1..n: with n = 52 a draw of 0.5 gives 27. A taken
    // place costs another draw, so the retries shift the later cards and must match too.
    do p = static_cast<int>(r.Next() * n) + 1;
    while (deck[p] != 0);
    deck[p] = c;
  }
  return deck;
}

std::string DealLine(const std::vector<int>& deck, int widow) {
  std::string hands = "[";
  for (int s = 1; s <= 5; ++s) {
    hands += s > 1 ? ",[" : "[";
    for (int j = 1; j <= 10; ++j) {
      if (j > 1) hands += ',';
      // Seat s holds places 10 * (s - 1) + 1 to 10 * s, so seat 5 has 41..50; the widow follows
      // from 51.
      hands += std::to_string(deck[10 * (s - 1) + j]);
    }
    hands += "]";
  }
  std::string w = "[";
  for (int p = 1; p <= widow; ++p) w += (p > 1 ? "," : "") + std::to_string(deck[50 + p]);
  // The object is left open, since the caller appends the trump and aide fields and the closing
  // brace.
  return "{\"ev\":\"deal\",\"game\":1,\"hands\":" + hands + "],\"widow\":" + w + "]";
}

class ShuffleAndDeal : public ::testing::TestWithParam<int> {};

TEST_P(ShuffleAndDeal, ShufflesAndDealsExactlyAsTheRulesSay) {
  const int joker = GetParam();
  SeatedTable st(77);
  st.table.Joker = static_cast<i16>(joker);
  // The contract fields are set before StartGame and must turn up in the deal event, since a new
  // game keeps them.
  st.table.Trump = 3;
  st.table.AideCard = 25;
  st.table.AideCardText = "ハートのQ";
  StartGame(st.table);
  const int n = joker ? 53 : 52;
  const std::vector<int> deck = Shuffled(77, n);
  ASSERT_FALSE(st.events.Of("deal").empty());
  EXPECT_EQ(st.events.Of("deal")[0], DealLine(deck, joker ? 3 : 2) + ",\"trump\":3,\"aide\":25,\"aide_text\":\"ハートのQ\"}");

  // The human's hand: shown card by card as dealt, one sound each, then redrawn sorted at once.
  std::vector<int> dealt(deck.begin() + 41, deck.begin() + 51), sorted = dealt;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> expected;
  for (int k = 1; k <= 10; ++k)
    expected.push_back("imgCard(" + std::to_string(k) + ").Picture = card " + std::to_string(dealt[k - 1]));
  for (int k = 1; k <= 10; ++k)
    expected.push_back("imgCard(" + std::to_string(k) + ").Picture = card " + std::to_string(sorted[k - 1]));
  std::vector<std::string> shown;
  for (const std::string& line : st.view.log)
    if (line.starts_with("imgCard(") && line.find("Picture = card") != std::string::npos) shown.push_back(line);
  // Later pictures are cut off, so only the twenty of the deal and the sorted redraw are compared;
  // a shorter list stays short and fails.
  shown.resize(std::min(shown.size(), expected.size()));
  EXPECT_EQ(shown, expected);
  EXPECT_GE(std::count(st.media.sounds.begin(), st.media.sounds.end(), "PON.WAV"), 10);

  // The widow lies face down at imgThrownCard(1), (4) and, with the joker, (5).
  std::vector<std::string> backs;
  for (const std::string& line : st.view.log)
    if (line.ends_with("Picture = back")) backs.push_back(line);
  std::vector<std::string> places = {"imgThrownCard(1).Picture = back", "imgThrownCard(4).Picture = back"};
  if (joker) places.push_back("imgThrownCard(5).Picture = back");
  backs.resize(std::min(backs.size(), places.size()));
  EXPECT_EQ(backs, places);
}

INSTANTIATE_TEST_SUITE_P(Joker, ShuffleAndDeal, ::testing::Values(0, 1));

TEST(Deal, NormalModeNamesTheFirstBidderAndTheHumanInGameFive) {
  // The game number is also the seat that bids first: game 2 names seat 2, while game 5 falls to
  // the human, addressed as 貴方 and not by name.
  for (int game : {2, 5}) {
    SeatedTable st(5);
    // DealCards is called directly here, without StartGame, so the test itself sets the running
    // state.
    st.table.GameStopped = False;
    st.table.GameNo = static_cast<i16>(game);
    DealCards(st.table);
    const auto msgs = st.view.Captions(Ctl::lblMsg);
    const std::string who = game == 5 ? "貴方" : "Tuzo";
    EXPECT_NE(std::find(msgs.begin(), msgs.end(), who + "から\r立つか否かを決めます。"), msgs.end()) << game;
    EXPECT_EQ(msgs[1], "カードを配ります");
  }
}

TEST(Deal, ChatModeHasNoBidderMessage) {
  SeatedTable st(5);
  st.table.Mode = 2;
  st.table.GameStopped = False;
  st.table.GameNo = 5;
  DealCards(st.table);
  for (const std::string& m : st.view.Captions(Ctl::lblMsg)) EXPECT_EQ(m.find("立つか否かを決めます。"), std::string::npos);
}

TEST(Deal, AStopWhileTheHandIsShownEndsTheDeal) {
  SeatedTable st(9);
  Table& t = st.table;
  // Two units before the shuffle, then half a unit a card: stop after the fourth card.
  st.host.At(2 * 0.3 + 3.5 * 0.15, [&] { ClearWindow(t); });
  // The callback fires inside one of the deal's own pauses at 0.6 + 0.525 = 1.125, midway between
  // the fourth card at 1.05 and the fifth at 1.2. The deal must notice the stop when that pause
  // returns, show no further card and report no deal.
  StartGame(t);
  EXPECT_TRUE(st.events.Of("deal").empty());
  EXPECT_EQ(t.Widow[1], NoCard);
  int pictures = 0;
  for (const std::string& line : st.view.log)
    if (line.starts_with("imgCard(") && line.find("Picture = card") != std::string::npos) ++pictures;
  EXPECT_EQ(pictures, 4);
  EXPECT_EQ(t.Player[1].BidState, 0);
  EXPECT_EQ(t.BidTurn, 0);
}

TEST(InitNewGame, ResetsTheGameAndKeepsTheContract) {
  SeatedTable st;
  Table& t = st.table;
  t.GameNo = 2;
  // These three, and the Points entry below, must outlive the reset; the play state dirtied after
  // them must go back to 0.
  t.Trump = 4;
  t.AideCard = 1;
  t.AideCardText = "オールマイティ";
  t.TrickNo = 7;
  t.CardsInTrick = 3;
  t.VordaneSeat = t.AideSeat = 2;
  t.LedSuit = 1;
  t.HumanRevoke = 10;
  t.AideRevealed = t.SecondRound = t.AwaitingHumanCard = True;
  t.UsedCards[5] = True;
  t.LeadCount[2] = 3;
  t.Player[3].GotCards[1] = 13;
  t.Player[3].Hand[4] = 20;
  t.Player[4].AideSuspicion = 5;
  t.Player[1].BidState = 2;
  t.Player[2].Points[1] = 4;
  // Stored before the call because InitNewGame loads the rules itself: Min becomes 12 and
  // DeclaredCount starts at Min - 1 = 11, one below the lowest bid.
  st.store.SaveSetting("Rules", "Min", "12");
  InitNewGame(t);
  EXPECT_EQ(t.DeclaredCount, 11);
  EXPECT_EQ(t.Min, 12);
  EXPECT_EQ(t.BidTurn, 2);
  for (i16 v : {t.TrickNo, t.CardsInTrick, t.VordaneSeat, t.AideSeat, t.LedSuit, t.HumanRevoke, t.AideRevealed,
                t.SecondRound, t.AwaitingHumanCard, t.UsedCards[5], t.LeadCount[2], t.Player[3].GotCards[1],
                t.Player[3].Hand[4], t.Player[4].AideSuspicion, t.Player[1].BidState})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(GotCount(t, 3), 0);
  EXPECT_EQ(t.Trump, 4);
  EXPECT_EQ(t.AideCard, 1);
  EXPECT_EQ(t.AideCardText, "オールマイティ");
  EXPECT_EQ(t.Player[2].Points[1], 4);
  EXPECT_EQ(st.view.Caption(Ctl::lblStatus), "2回戦");
  EXPECT_EQ(st.view.Caption(Ctl::btnStand), "立つ");
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(st.view.Caption(Ctl::lblGetCard, s), "0");
  for (int k = 1; k <= 13; ++k) {
    EXPECT_FALSE(st.view.Visible(Ctl::imgCard, k));
    EXPECT_EQ(st.view.Top(Ctl::imgCard, k), 4200);
  }
  EXPECT_NE(std::find(st.view.log.begin(), st.view.log.end(), "frmStand.Close"), st.view.log.end());
  EXPECT_NE(std::find(st.view.log.begin(), st.view.log.end(), "frmMain.Cls"), st.view.log.end());
  // Which characters talk is left open; the test asks for at least one of the four, with seat 5
  // not counted.
  int talkative = 0;
  for (int s = 1; s <= 4; ++s) talkative += t.Player[s].Talkative != 0;
  EXPECT_GE(talkative, 1);
}

TEST(StartGame, ShowsTheSeatsAndTheRunningMenus) {
  SeatedTable st;
  Table& t = st.table;
  t.GameStopped = True;
  StartGame(t);
  const View& v = st.view;
  // The view keeps the captions in order, so the first one is still found after later captions
  // have replaced it.
  EXPECT_EQ(st.view.Captions(Ctl::lblStatus).front(), "ゲームを始めます");
  EXPECT_FALSE(v.State(Ctl::mnuGameStart).enabled);
  // Starting is locked while the series runs and these items open up; ClearWindow turns both round
  // again.
  for (Ctl c : {Ctl::mnuGameStop, Ctl::mnuGameGotcards, Ctl::mnuGameScore, Ctl::mnuGameUsedcards, Ctl::mnuOptionRule})
    EXPECT_TRUE(v.State(c).enabled) << CtlName(c);
  for (int s = 1; s <= 5; ++s) {
    EXPECT_TRUE(v.Visible(Ctl::btnPlayerName, s));
    EXPECT_EQ(v.Caption(Ctl::btnPlayerName, s), t.Player[s].Name);
  }
  EXPECT_EQ(v.Caption(Ctl::btnPlayerName, 5), "Taro");
  EXPECT_EQ(v.State(Ctl::btnPlayerName, 1).picture, t.Player[1].Face);
}

TEST(ClearWindow, ReturnsTheTableToIdle) {
  SeatedTable st;
  Table& t = st.table;
  StartGame(t);
  // Set after StartGame so that ClearWindow has points to wipe; InitNewGame would have kept them.
  t.Player[2].Points[3] = 4;
  ClearWindow(t);
  const View& v = st.view;
  EXPECT_EQ(t.GameStopped, True);
  EXPECT_EQ(t.BidTurn, 0);
  for (int s = 1; s <= 5; ++s) {
    const PlayerRecord& p = t.Player[s];
    EXPECT_TRUE(p.Name.empty());
    EXPECT_EQ(p.CpNo, 0);
    EXPECT_EQ(p.Face, Picture::None());
    EXPECT_EQ(p.Talkative, False);
    // Six zeros for seat 2 as well means the 4 put in its Points[3] is gone.
    EXPECT_EQ(std::count(p.Points.begin(), p.Points.end(), 0), 6);
    EXPECT_FALSE(v.Visible(Ctl::btnPlayerName, s));
    EXPECT_EQ(v.Caption(Ctl::lblGetCard, s), "");
  }
  for (int k = 1; k <= 13; ++k) EXPECT_FALSE(v.Visible(Ctl::imgCard, k));
  EXPECT_TRUE(v.State(Ctl::mnuGameStart).enabled);
  for (Ctl c : {Ctl::mnuGameStop, Ctl::mnuGameGotcards, Ctl::mnuGameScore, Ctl::mnuGameUsedcards, Ctl::mnuOptionRule})
    EXPECT_FALSE(v.State(c).enabled) << CtlName(c);
  for (Ctl c : {Ctl::lblMsg, Ctl::imgFace, Ctl::shpBacklblMsg, Ctl::lblRule, Ctl::btnStand, Ctl::btnNotStand})
    EXPECT_FALSE(v.Visible(c)) << CtlName(c);
  EXPECT_EQ(v.Caption(Ctl::lblStatus), "");
  // No media command may follow the one that closes SQ.
  EXPECT_EQ(st.media.commands.back(), "CLOSE SQ");
}

}  // namespace
}  // namespace dw
