// Scoring a game: outcome and points, the remarks and reveals, the result box, the breach penalty,
// the next game, and the end of the series with the records and the final table.
#include <gtest/gtest.h>

#include "game/game.h"
#include "records/records.h"
#include "tests/engine/game_fixture.h"

namespace dw {
namespace {

// A played-out game: the Vordane, its aide, the count, and the picture cards each seat has won.
struct Finished : SeatedTable {
  Finished(int vordane, int aide, int declared, std::array<int, 6> got, int game = 1) {
    Table& t = table;
    t.GameStopped = False;
    t.GameNo = static_cast<i16>(game);
    // One past the tenth trick: the game was played to its end.
    t.TrickNo = 11;
    t.VordaneSeat = static_cast<i16>(vordane);
    t.AideSeat = static_cast<i16>(aide);
    t.DeclaredCount = static_cast<i16>(declared);
    t.Trump = Spade;
    // Numbers the won cards through all seats, so no code is dealt twice.
    Card code = 1;
    for (int s = 1; s <= 5; ++s)
      for (int i = 1; i <= got[s]; ++i) t.Player[s].GotCards[i] = code++;
    // The result box ends the test before the next deal.
    view.onMsgBox = [this](std::string_view text, MsgBoxStyle, std::string_view title) {
      box = std::string(title) + "|" + std::string(text);
      // After the fifth game the number is past 5 and the flag is left alone, because Score ends
      // the series itself.
      if (table.GameNo <= 5) table.GameStopped = True;
      return MsgBoxResult::Ok;
    };
  }
  std::array<int, 6> Points() const {
    std::array<int, 6> p{};
    // Score has moved GameNo on by the time this is read, so the game just scored is one lower.
    // Index 0 stays 0, as seats start at 1.
    for (int s = 1; s <= 5; ++s) p[s] = table.Player[s].Points[table.GameNo - 1];
    return p;
  }
  std::string box;
};

TEST(Score, PointsFollowTheTable) {
  struct Case {
    const char* what;
    int vordane, aide, declared;
    std::array<int, 6> got;
    i16 perfect;
    const char* outcome;
    std::array<int, 6> points;
  };
  // Each opponent gains or loses 1, the aide 1 and the Vordane 2; a Vordane who is its own aide
  // settles with all four and gets 4. A perfect or overtaken game doubles this, so alone it is
  // worth 8. With aide seat 0 the Vordane still gets 2 although four others pay. In the first case
  // 8 + 4 = 12 misses 13 by one. All 20 cards on a contract of 16 are perfect, but overtaken when
  // the Perfect rule is on; declaring 20 avoids that.
  const Case cases[] = {
      {"lost by one", 1, 2, 13, {0, 8, 4, 3, 3, 2}, False, "lost", {0, -2, -1, 1, 1, 1}},
      {"overtaken", 1, 2, 16, {0, 12, 8, 0, 0, 0}, True, "overtaken", {0, -4, -2, 2, 2, 2}},
      {"perfect", 1, 2, 16, {0, 12, 8, 0, 0, 0}, False, "perfect", {0, 4, 2, -2, -2, -2}},
      {"perfect alone", 3, 3, 16, {0, 0, 0, 20, 0, 0}, False, "perfect", {0, -2, -2, 8, -2, -2}},
      {"all twenty declared", 1, 2, 20, {0, 12, 8, 0, 0, 0}, True, "perfect", {0, 4, 2, -2, -2, -2}},
      {"won alone", 4, 4, 12, {0, 2, 2, 2, 13, 1}, False, "won", {0, -1, -1, -1, 4, -1}},
      {"lost alone", 5, 5, 12, {0, 3, 3, 3, 0, 11}, False, "lost", {0, 1, 1, 1, 1, -4}},
      {"aide card discarded", 2, 0, 12, {0, 2, 14, 2, 1, 1}, False, "won", {0, -1, 2, -1, -1, -1}},
      {"won with the human as aide", 1, 5, 13, {0, 7, 1, 3, 3, 6}, False, "won", {0, 2, -1, -1, -1, 1}},
  };
  for (const Case& c : cases) {
    Finished f(c.vordane, c.aide, c.declared, c.got);
    f.table.Perfect = c.perfect;
    // Taken before Score, which moves the table on to the next game.
    const GameResult r = ResultOfGame(f.table);
    EXPECT_EQ(OutcomeName(r.outcome), c.outcome) << c.what;
    Score(f.table);
    EXPECT_EQ(f.Points(), c.points) << c.what;
    EXPECT_EQ(f.table.GameNo, 2) << c.what;
  }
}

TEST(Score, TheResultBox) {
  Finished f(1, 2, 13, {0, 8, 4, 3, 3, 2});
  Score(f.table);
  // Seats 1 and 2 have 8 + 4 = 12, one short of 13, so the human in seat 5 wins as one of the
  // allies.
  EXPECT_EQ(f.box, "結果|宣言枚数\t\t13枚\rVordane軍\t12枚\r連合軍\t\t8枚\r\r貴方の勝ち!!\r次は2回戦です。");
  EXPECT_EQ(f.events.Of("score")[0],
            "{\"ev\":\"score\",\"game\":1,\"declared\":13,\"vordane\":1,\"aide_seat\":2,\"cv\":12,\"ca\":8,"
            "\"outcome\":\"lost\",\"points\":[-2,-1,1,1,1]}");
  // The background music has to be closed first, because the result tune is opened under the same
  // alias SQ.
  EXPECT_EQ(f.media.commands.front(), "CLOSE SQ");
  EXPECT_NE(std::find(f.media.commands.begin(), f.media.commands.end(), "OPEN WIN.MID TYPE SEQUENCER ALIAS SQ"),
            f.media.commands.end());
}

TEST(Score, TheBreachPenaltyAndTheLastGames) {
  Finished f(1, 5, 13, {0, 7, 1, 3, 3, 6}, 4);
  // 10 is the state after a confiscation in hearts. The penalty applies on top of the result.
  f.table.HumanRevoke = 10;
  f.table.BGM = False;
  Score(f.table);
  // The won game gives 2, -1, -1, -1, 1; the breach moves 4 points from the human to the others,
  // one each. The box still reports a win, since the penalty does not change the outcome.
  EXPECT_EQ(f.Points(), (std::array<int, 6>{0, 3, 0, 0, 0, -3}));
  EXPECT_EQ(f.box,
            "結果|宣言枚数\t\t13枚\rVordane軍\t13枚\r連合軍\t\t7枚\r\r貴方の勝ち!!\r（貴方はルール違反をしたため、\r"
            "点数は4点差し引かれます。）\r\r次は最終戦です。");
  EXPECT_EQ(f.media.commands, (std::vector<std::string>{"CLOSE SQ"}));
}

TEST(Score, PerfectIsPrintedOnTheTable) {
  Finished f(1, 2, 16, {0, 12, 8, 0, 0, 0});
  Score(f.table);
  EXPECT_EQ(f.view.surface, (std::vector<std::string>{"パーフェクト！"}));
  EXPECT_NE(std::find(f.view.log.begin(), f.view.log.end(), "frmMain.Print 2500, 2000: パーフェクト！"), f.view.log.end());
}

TEST(Score, TheFifthGameEndsTheSeries) {
  Finished f(1, 2, 13, {0, 8, 5, 3, 2, 2}, 5);
  Table& t = f.table;
  // Games 1 to 4 give seat 3 a total of 8, and the fifth costs it 1: hence 7 in the series totals
  // and -10 + 7 = -3 in its record. The human has no earlier record and starts from zero.
  for (int g = 1; g <= 4; ++g) t.Player[3].Points[g] = 2;
  f.store.SaveSetting("Nimsa", "Kaisu", "4");
  f.store.SaveSetting("Nimsa", "Seiseki", "-10");
  Score(t);
  EXPECT_TRUE(f.box.ends_with("貴方の負け.....。\r"));
  EXPECT_EQ(t.GameNo, 6);
  EXPECT_EQ(t.GameStopped, True);
  EXPECT_EQ(ReadRecord(f.store, "Nimsa").kaisu, 5);
  EXPECT_EQ(ReadRecord(f.store, "Nimsa").seiseki, -10 + 8 - 1);
  EXPECT_EQ(ReadRecord(f.store, "Taro").kaisu, 1);
  EXPECT_EQ(ReadRecord(f.store, "Taro").seiseki, -1);
  EXPECT_EQ(f.events.Of("series_end"), (std::vector<std::string>{"{\"ev\":\"series_end\",\"totals\":[2,1,7,-1,-1]}"}));
  EXPECT_EQ(f.view.log.back(), "frmScore.Show final");
  EXPECT_TRUE(f.view.State(Ctl::tmrKeepEnabled).enabled);  // BGM on: the OK waits for the music
}

TEST(Score, AStopDuringTheScoringTouchesNoRecord) {
  Finished f(1, 2, 16, {0, 12, 8, 0, 0, 0}, 5);
  f.host.At(0.5, [&] { ClearWindow(f.table); });  // during the pause after "パーフェクト！"
  // Read after the setup, so any difference comes from Score.
  const int writes = f.store.writes;
  Score(f.table);
  EXPECT_EQ(f.store.writes, writes);
  EXPECT_TRUE(f.box.empty());
  EXPECT_EQ(f.Points(), (std::array<int, 6>{}));
  EXPECT_EQ(f.table.GameNo, 5);
}

TEST(Score, EarlyEndAndRevealsInNormalMode) {
  struct Case { int trickNo, aide; bool hide; std::vector<std::string> msgs; };
  // TrickNo tells Score how the game ended: 20 and 30 are the early ends, and 30 also has the
  // hidden aide revealed. Aide 1 is the Vordane itself and is named like any other; 0 means there
  // was none. 11 is a game played out, so no message about an early end appears.
  const Case cases[] = {
      {20, 2, false, {"勝敗決定のため、ゲーム終了..."}},
      {30, 2, false, {"勝敗決定のため、ゲーム終了...", "副官はTuzoでした。"}},
      {30, 0, false, {"勝敗決定のため、ゲーム終了...", "副官はいませんでした。"}},
      {30, 1, false, {"勝敗決定のため、ゲーム終了...", "副官はPelkでした。"}},
      {11, 2, true, {"（Vordaneが捨てたカード。）"}},
  };
  for (const Case& c : cases) {
    Finished f(1, c.aide, 13, {0, 8, 5, 0, 0, 0});
    Table& t = f.table;
    t.TrickNo = static_cast<i16>(c.trickNo);
    t.HideCards = c.hide ? True : False;
    // Entry 0 is unused and the last is empty. The two cards, 7 and 20, are shown in the card
    // places of seats 1 and 4.
    t.Widow = {0, 7, 20, 0};
    Score(t);
    EXPECT_EQ(f.view.Captions(Ctl::lblMsg), c.msgs) << c.trickNo << " " << c.aide;
    EXPECT_EQ(f.view.State(Ctl::imgRole, 2).picture, c.trickNo == 30 && c.aide == 2 ? Picture::OfMark(5) : Picture::None());
    if (c.hide) {
      EXPECT_EQ(f.view.State(Ctl::imgThrownCard, 1).picture, Picture::OfCard(7));
      EXPECT_EQ(f.view.State(Ctl::imgThrownCard, 4).picture, Picture::OfCard(20));
      EXPECT_EQ(f.view.Caption(Ctl::lblPlName), "Pelk");
    }
  }
}

// Who says what after the game in chat mode: (seat, situation) in order.
TEST(Score, ChatRemarksOfThePartners) {
  struct Case {
    const char* what;
    int vordane, aide, declared;
    std::array<int, 6> got;
    std::vector<std::pair<long, long>> said;
  };
  // The first four games miss a contract of 13 with 11, 9, 12 and 9 cards; the others make 12. A
  // remark and its answer come as a pair, and seat 5 is left out of it whichever role it has: the
  // good pair yields one line instead of two when the human is the Vordane.
  const Case cases[] = {
      {"the Vordane blames a weak aide", 1, 2, 13, {0, 9, 2, 3, 3, 3}, {{1, 15}, {2, 16}}},
      {"the aide blames a weak Vordane", 1, 2, 13, {0, 3, 6, 4, 4, 3}, {{2, 22}, {1, 28}}},
      {"a strong Vordane with a fair aide: nothing", 1, 2, 13, {0, 7, 5, 3, 3, 2}, {}},
      {"the human aide neither blames nor answers", 1, 5, 13, {0, 3, 3, 4, 4, 6}, {}},
      {"the aide carried the game", 1, 2, 12, {0, 2, 10, 3, 3, 2}, {{2, 17}, {1, 18}}},
      {"a good pair", 1, 2, 12, {0, 10, 8, 1, 1, 0}, {{1, 24}, {2, 24}}},
      {"a good pair with the human Vordane", 5, 2, 12, {0, 0, 8, 1, 1, 10}, {{2, 24}}},
      {"the Vordane alone says nothing", 1, 1, 12, {0, 13, 0, 3, 3, 1}, {}},
  };
  for (const Case& c : cases) {
    Finished f(c.vordane, c.aide, c.declared, c.got);
    f.table.Mode = 2;
    Score(f.table);
    std::vector<std::pair<long, long>> said;
    for (const std::string& line : f.events.Of("say")) {
      // The offsets are the lengths of the quoted keys with their colons, 7 and 6; stol stops at
      // the comma that follows the number.
      const long seat = std::stol(line.substr(line.find("\"seat\":") + 7));
      const long sit = std::stol(line.substr(line.find("\"sit\":") + 6));
      said.emplace_back(seat, sit);
    }
    EXPECT_EQ(said, c.said) << c.what;
  }
}

TEST(Score, AForcedVordaneIsNotBlamed) {
  Finished f(1, 2, 13, {0, 9, 2, 3, 3, 3});
  f.table.Mode = 2;
  // The cards are those of the first case above, which yields blame and answer; this state alone
  // silences both.
  f.table.Player[1].BidState = 3;
  Score(f.table);
  EXPECT_TRUE(f.events.Of("say").empty());
}

}  // namespace
}  // namespace dw
