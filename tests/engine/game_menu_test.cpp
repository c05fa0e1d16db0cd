// The menu commands and clicks of the table window that belong to the game.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/game_menu.h"
#include "tests/engine/game_fixture.h"

namespace dw {
namespace {

TEST(Menu, StopAsksFirst) {
  SeatedTable st;
  Table& t = st.table;
  StartGame(t);
  // Cancels just the question with two buttons; a plain notice would still be answered with Ok.
  st.view.onMsgBox = [](std::string_view, MsgBoxStyle style, std::string_view) {
    return style == MsgBoxStyle::OkCancel ? MsgBoxResult::Cancel : MsgBoxResult::Ok;
  };
  mnuGameStop_Click(t);
  EXPECT_EQ(t.GameStopped, False);
  // Without a handler the view gives its default answer, which here confirms the stop.
  st.view.onMsgBox = nullptr;
  mnuGameStop_Click(t);
  EXPECT_EQ(t.GameStopped, True);
  EXPECT_TRUE(t.Player[1].Name.empty());
  EXPECT_NE(std::find(st.view.log.begin(), st.view.log.end(), "MsgBox [中止] 中止します。"), st.view.log.end());
}

TEST(Menu, WonCardsText) {
  SeatedTable st;
  Table& t = st.table;
  const char* names[] = {"", "Pelk", "Tuzo", "Nimsa", "Vesk", "とても長い名前の人ですよ"};
  // The text takes its names from the button captions, so the test has to set them itself.
  for (int s = 1; s <= 5; ++s) st.view.SetCaption(Ctl::btnPlayerName, s, names[s]);
  // Gives seat 2 the codes 1 and 10 to 15: spade A, 10, J, Q, K, then heart A and 2. Seven cards
  // are one more than a row of six holds, so the last one wraps.
  for (int i = 1; i <= 7; ++i) t.Player[2].GotCards[i] = static_cast<Card>(i == 1 ? 1 : 8 + i);
  t.Player[5].GotCards[1] = 25;
  mnuGameGotcards_Click(t);
  // The long name is followed by one tab where the short ones get two, which keeps the card
  // columns aligned.
  EXPECT_EQ(st.view.log.back(),
            "MsgBox [取ったカードのチェック] \rPelk\t\t\r\rTuzo\t\tスペードA\tスペード10\tスペードJ\tスペードQ\t"
            "スペードK\tハートA\t\r\t\tハート2\t\r\rNimsa\t\t\r\rVesk\t\t\r\rとても長い名前の人ですよ\tハートQ\t\r");
}

TEST(Menu, UsedCardsText) {
  SeatedTable st;
  Table& t = st.table;
  std::string fresh = "スペード\tハート\tクラブ\tダイヤ\r";
  // One row for each rank, with a tab for each suit even when nothing has been used.
  for (int n = 1; n <= 13; ++n) fresh += "\r\t\t\t\t";
  fresh += "\r";
  EXPECT_EQ(UsedCardsText(t), fresh);
  t.UsedCards[CardOf(Heart, 1)] = True;
  t.UsedCards[CardOf(Diamond, 13)] = True;
  // The joker has no cell in the grid; its line at the end appears once it is used and is absent
  // from the fresh text.
  t.UsedCards[JokerCard] = True;
  const std::string text = UsedCardsText(t);
  EXPECT_TRUE(text.starts_with("スペード\tハート\tクラブ\tダイヤ\r\r\t     A\t\t\t\r"));
  EXPECT_TRUE(text.ends_with("\r\t\t\t     K\t\r\rジョーカー\r"));
}

TEST(Menu, Options) {
  SeatedTable st;
  Table& t = st.table;
  // Music is on at the start, so the first click switches it off and the second must open the file
  // again before playing.
  mnuOptionSoundBGM_Click(t);
  EXPECT_EQ(t.BGM, False);
  EXPECT_FALSE(st.view.State(Ctl::mnuOptionSoundBGM).checked);
  EXPECT_EQ(st.media.commands, (std::vector<std::string>{"CLOSE SQ"}));
  mnuOptionSoundBGM_Click(t);
  EXPECT_EQ(t.BGM, True);
  EXPECT_EQ(st.media.commands.back(), "PLAY SQ FROM 0");
  EXPECT_EQ(st.media.commands[2], "OPEN BGM.MID TYPE SEQUENCER ALIAS SQ");
  mnuOptionModeChat_Click(t);
  EXPECT_EQ(t.Mode, 2);
  EXPECT_TRUE(st.view.State(Ctl::mnuOptionModeChat).checked);
  EXPECT_FALSE(st.view.State(Ctl::mnuOptionModeNormal).checked);
  mnuOptionModeNormal_Click(t);
  EXPECT_EQ(t.Mode, 1);
  mnuOptionSpeedFast_Click(t);
  EXPECT_FLOAT_EQ(t.WaitUnit, 0.15f);
  mnuOptionSoundEffect_Click(t);
  mnuOptionShowlbl_Click(t);
  EXPECT_EQ(t.Sound, False);
  EXPECT_EQ(t.ShowJudge, False);
  EXPECT_FALSE(st.view.State(Ctl::mnuOptionShowlbl).checked);
}

TEST(Menu, WonCardsPilePagesBackwards) {
  SeatedTable st;
  Table& t = st.table;
  t.Player[3].GotCards[1] = 1;
  t.Player[3].GotCards[2] = 13;
  t.Player[3].GotCards[3] = 26;
  // The cards were put in the pile directly, so the count and the top picture that go with them
  // are set by hand.
  st.view.SetCaption(Ctl::lblGetCard, 3, "3");
  st.view.SetPicture(Ctl::imgGetCard, 3, Picture::OfCard(26));
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    imgGetCard_Click(t, 3);
    shown.push_back(st.view.State(Ctl::imgGetCard, 3).picture.id);
  }
  // From 26 on top the clicks step back to 13 and 1, then wrap to the last card won.
  EXPECT_EQ(shown, (std::vector<int>{13, 1, 26, 13}));
  t.Player[4].GotCards[1] = 10;
  st.view.SetCaption(Ctl::lblGetCard, 4, "1");
  st.view.Clear();
  // A pile of one has nothing to page to, and 9 is no seat: neither click may draw.
  imgGetCard_Click(t, 4);
  imgGetCard_Click(t, 9);
  EXPECT_TRUE(st.view.log.empty());
}

TEST(Menu, PokingACharacterInChatMode) {
  SeatedTable st;
  Table& t = st.table;
  t.Mode = 2;
  btnPlayerName_Click(t, 2);
  // Seat 5 is the human, who has no remark to make, so one event is expected from the two clicks.
  btnPlayerName_Click(t, 5);
  const auto said = st.events.Of("say");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("\"seat\":2,\"sit\":23"), std::string::npos);
}

}  // namespace
}  // namespace dw
