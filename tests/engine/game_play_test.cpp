// The trick loop: gathering a trick to its taker with the reason label and the animation, the
// suspicion reset, and the early end under CutGame.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/human_play.h"
#include "tests/engine/game_fixture.h"

namespace dw {
namespace {

// A complete trick on the table: seats 1..5 played `played`, seat `leader` led.
void TrickOnTable(Table& t, int trick, int trump, int leader, std::array<int, 6> played) {
  t.GameStopped = False;
  t.GameNo = 1;
  t.TrickNo = static_cast<i16>(trick);
  t.Trump = static_cast<i16>(trump);
  t.TrickLeader = static_cast<i16>(leader);
  // Taken from the leader's card, so a test in which the joker leads must set the requested suit
  // afterwards.
  t.LedSuit = static_cast<i16>(SuitOf(played[leader]));
  t.VordaneSeat = 1;
  t.DeclaredCount = 13;
  t.AideCard = 52;
  for (int s = 1; s <= 5; ++s) {
    t.Player[s].PlayedCard = static_cast<Card>(played[s]);
    // A seat that has not played yet gets no picture.
    if (played[s] != 0) t.view.SetPicture(Ctl::imgThrownCard, s, Picture::OfCard(played[s]));
  }
}

TEST(ReasonText, KindAndRestriction) {
  SeatedTable st;
  Table& t = st.table;
  struct Case { int code; const char* text; };
  // The last digit picks the kind and the range picks the restriction: 11 to 20, 21 to 30, and
  // from 31. So 16 is kind 6 with the first restriction, while 20 belongs to that same range and
  // has no kind, leaving a text that starts with the line break.
  for (Case c : {Case{1, "ジョーカー"}, Case{2, "オールマイティ"}, Case{3, "正ジャック"}, Case{4, "裏ジャック"},
                 Case{5, "切り札"}, Case{6, "台札"}, Case{7, "セイム2"}, Case{8, "よろめき"},
                 Case{9, "セイム2\r(裏ジャックより強）"}, Case{0, ""}, Case{16, "台札\r（セイム2無効）"},
                 Case{26, "台札\r（役札無効）"}, Case{36, "台札\r（切り札無効）"}, Case{35, "切り札\r（切り札無効）"},
                 Case{20, "\r（セイム2無効）"}, Case{30, "\r（役札無効）"}})
    EXPECT_EQ(ReasonText(t, c.code), c.text) << c.code;
  // These two switches rename kinds 2 and 3; the restriction in 23 is worded as before.
  t.SAasAlmighty = t.TJasSeiJack = False;
  EXPECT_EQ(ReasonText(t, 2), "スペキュレーション");
  EXPECT_EQ(ReasonText(t, 23), "表ジャック\r（役札無効）");
}

TEST(GatherCards, MovesThePictureCardsToTheTaker) {
  SeatedTable st;
  Table& t = st.table;
  // Hearts led by seat 2; seat 4 trumps with the spade 10; the heart K, the club A and the
  // spade 10 are picture cards, the 2 and the 7 vanish.
  TrickOnTable(t, 4, Spade, 2, {0, CardOf(Club, 1), CardOf(Heart, 13), CardOf(Heart, 7), CardOf(Spade, 10), CardOf(Heart, 2)});
  t.Player[4].GotCards[1] = 40;
  GatherCards(t);
  EXPECT_EQ(t.CurrentSeat, 4);
  const auto& got = t.Player[4].GotCards;
  // The new cards go behind the 40 already won, in seat order 1, 2, 4 and not in playing order
  // from leader 2.
  EXPECT_EQ(std::vector<int>(got.begin() + 1, got.begin() + 5), (std::vector<int>{40, 27, 26, 10}));
  EXPECT_EQ(st.view.Caption(Ctl::lblGetCard, 4), "4");
  // The pile shows the card added last.
  EXPECT_EQ(st.view.State(Ctl::imgGetCard, 4).picture, Picture::OfCard(CardOf(Spade, 10)));
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(st.view.State(Ctl::imgThrownCard, s).picture, Picture::None());
    // PlayedCard is still set after the gathering, and the small cards that go to no pile are
    // marked as used too.
    EXPECT_EQ(t.UsedCards[t.Player[s].PlayedCard], True);
  }
  EXPECT_EQ(st.events.Of("trick"),
            (std::vector<std::string>{"{\"ev\":\"trick\",\"game\":1,\"trick\":4,\"winner\":4,\"reason\":5,\"taken\":[27,26,10]}"}));
  // Seat 1's club ace slides in ten equal steps from its place to seat 4's pile.
  std::vector<std::string> moves;
  for (const std::string& line : st.view.log)
    if (line.starts_with("imgThrownCard(1).Move")) moves.push_back(line);
  // Ten steps and the return. Each step adds 480 and 120 to the place at 3240, 960, so the first
  // lands on 3720, 1080 and the tenth on 8040, 2160; the last move puts the emptied image back for
  // the next trick.
  ASSERT_EQ(moves.size(), 11u);
  EXPECT_EQ(moves[0], "imgThrownCard(1).Move 3720, 1080");
  EXPECT_EQ(moves[9], "imgThrownCard(1).Move 8040, 2160");
  EXPECT_EQ(moves[10], "imgThrownCard(1).Move 3240, 960");
  // The label is hidden afterwards but keeps its text, which matches reason 5 in the event.
  EXPECT_EQ(st.view.Caption(Ctl::lblJudge), "切り札");
  EXPECT_FALSE(st.view.Visible(Ctl::lblJudge));
  // As many sounds as picture cards gathered.
  EXPECT_EQ(std::count(st.media.sounds.begin(), st.media.sounds.end(), "SHU.WAV"), 3);
}

TEST(GatherCards, WithoutTheJudgeLabelThePauseRemains) {
  SeatedTable st;
  Table& t = st.table;
  t.ShowJudge = False;
  TrickOnTable(t, 4, Spade, 2, {0, CardOf(Club, 3), CardOf(Heart, 4), CardOf(Heart, 7), CardOf(Club, 9), CardOf(Heart, 2)});
  GatherCards(t);
  EXPECT_TRUE(st.view.Captions(Ctl::lblJudge).empty());
  // A unit is 0.3 seconds here, so five make 1.5. No picture card is in the trick, so no animation
  // adds to the total; the tolerance absorbs rounding in the sum.
  EXPECT_NEAR(st.host.pausedTotal, 5 * 0.3, 1e-6);  // four units, then one
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(GotCount(t, s), 0);
  // Seat 3 wins with the heart 7: the club 9 is neither trump nor of the led suit.
  EXPECT_EQ(t.CurrentSeat, 3);
}

TEST(GatherCards, ATrickNobodyWinsGoesToTheLeader) {
  SeatedTable st;
  Table& t = st.table;
  t.Joker = 1;
  t.JokerPass = 1;
  // Seat 3 led the joker requesting diamonds; nobody had a diamond or a trump.
  TrickOnTable(t, 5, Spade, 3, {0, CardOf(Club, 3), CardOf(Heart, 4), JokerCard, CardOf(Club, 9), CardOf(Heart, 2)});
  // Must follow TrickOnTable, which has just derived the suit from the joker itself.
  t.LedSuit = Diamond;
  GatherCards(t);
  EXPECT_EQ(t.CurrentSeat, 3);
}

TEST(GatherCards, ATrickLedInTheAidesSuitClearsTheSuspicionOfThoseWhoDidNotFollow) {
  SeatedTable st;
  Table& t = st.table;
  // A strong joker must follow suit, so seat 4 playing it shows a hand without hearts, just as the
  // club of seat 3 does. Neither can hold the heart 12, and both drop from 6 to 0.
  t.Joker = 2;
  TrickOnTable(t, 3, Spade, 1, {0, CardOf(Heart, 3), CardOf(Heart, 4), CardOf(Club, 7), JokerCard, CardOf(Heart, 5)});
  t.AideCard = CardOf(Heart, 12);
  for (int s = 1; s <= 5; ++s) t.Player[s].AideSuspicion = 6;
  GatherCards(t);
  std::array<int, 6> suspicion{};
  for (int s = 1; s <= 5; ++s) suspicion[s] = t.Player[s].AideSuspicion;
  EXPECT_EQ(suspicion, (std::array<int, 6>{0, 6, 6, 0, 0, 6}));
}

// The human's card completes a trick without picture cards; the result box stops the game.
struct HumanCompletesTrick : SeatedTable {
  HumanCompletesTrick(int trick, std::array<int, 6> got) {
    Table& t = table;
    t.CutGame = True;
    // Seat 1 leads and seat 5 is left at 0 for the human, whose heart 8 beats the 7. The trick
    // holds no picture card, so the counts in `got` are still the final ones when the game is
    // judged.
    TrickOnTable(t, trick, Spade, 1, {0, CardOf(Heart, 3), CardOf(Heart, 4), CardOf(Heart, 6), CardOf(Heart, 7), 0});
    // What matters is how many cards each seat has; 20 * s + i merely keeps the codes distinct,
    // and from seat 3 on they lie beyond the real cards.
    for (int s = 1; s <= 5; ++s)
      for (int i = 1; i <= got[s]; ++i) t.Player[s].GotCards[i] = static_cast<Card>(20 * s + i);
    t.Player[5].Hand.fill(NoCard);
    t.Player[5].Hand[1] = CardOf(Heart, 8);
    t.CardsInTrick = 5;
    t.CurrentSeat = 5;
    t.AwaitingHumanCard = True;
    view.onMsgBox = [this](std::string_view, MsgBoxStyle, std::string_view) {
      ClearWindow(table);
      return MsgBoxResult::Ok;
    };
  }
};

TEST(RunGame, CutGameEndsADecidedGame) {
  struct Case { const char* what; int aideSeat; bool revealed; std::array<int, 6> got; const char* early; };
  // The contract is 13 of 20 picture cards, so 8 in the allies' hands defeat it. In the first case
  // seats 3 to 5 have 9. In the second the known aide brings 9 + 4 = 13; in the third the Vordane
  // has 13 alone, so it does not matter who the aide is. The event carries 20 when the aide is
  // known and 30 when still hidden.
  const Case cases[] = {
      {"the allies cannot be stopped, aide hidden", 2, false, {0, 0, 3, 3, 3, 3},
       "{\"ev\":\"early_end\",\"game\":1,\"trick_no\":30}"},
      {"the Vordane's side made it, aide known", 2, true, {0, 9, 4, 1, 0, 0},
       "{\"ev\":\"early_end\",\"game\":1,\"trick_no\":20}"},
      {"the Vordane's side made it, aide hidden", 2, false, {0, 13, 0, 1, 1, 1},
       "{\"ev\":\"early_end\",\"game\":1,\"trick_no\":30}"},
  };
  for (const Case& c : cases) {
    HumanCompletesTrick h(6, c.got);
    h.table.AideSeat = static_cast<i16>(c.aideSeat);
    h.table.AideRevealed = c.revealed ? True : False;
    imgCard_Click(h.table, 1);
    EXPECT_EQ(h.events.Of("early_end"), (std::vector<std::string>{c.early})) << c.what;
    EXPECT_EQ(h.events.Of("score").size(), 1u) << c.what;
    const auto msgs = h.view.Captions(Ctl::lblMsg);
    EXPECT_NE(std::find(msgs.begin(), msgs.end(), "勝敗決定のため、ゲーム終了..."), msgs.end()) << c.what;
  }
}

TEST(RunGame, UnderPerfectAContractMadeWhileTheAlliesHaveNothingPlaysOn) {
  HumanCompletesTrick h(6, {0, 9, 4, 0, 0, 0});
  // The 9 + 4 = 13 cards would end the game as in the second case above; with this rule on and the
  // allies at zero, the remaining tricks still count.
  h.table.Perfect = True;
  h.table.AideSeat = 2;
  h.table.AideRevealed = True;
  imgCard_Click(h.table, 1);
  EXPECT_TRUE(h.events.Of("early_end").empty());
  // The human took the trick and leads the next one.
  EXPECT_EQ(h.table.TrickNo, 7);
  EXPECT_EQ(h.table.CurrentSeat, 5);
  EXPECT_EQ(h.table.AwaitingHumanCard, True);
  EXPECT_EQ(h.view.Captions(Ctl::lblMsg).back(), "貴方がカードを出す番です");
}

TEST(RunGame, TheLastTrickEndsTheGame) {
  HumanCompletesTrick h(10, {0, 9, 4, 1, 0, 0});
  // Has to come after the constructor, which switches the rule on.
  h.table.CutGame = False;
  imgCard_Click(h.table, 1);
  EXPECT_TRUE(h.events.Of("early_end").empty());
  const auto msgs = h.view.Captions(Ctl::lblMsg);
  // Compares whole captions, so the longer early-end message, which ends in the same words, would
  // not match.
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), "ゲーム終了..."), msgs.end());
  EXPECT_EQ(h.events.Of("score").size(), 1u);
}

}  // namespace
}  // namespace dw
