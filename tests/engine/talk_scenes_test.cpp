// Scripted lines, the chance classes and the four scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "talk/scenes.h"
#include "tests/doubles/test_table.h"
#include "tests/engine/talk_support.h"

namespace dw {
namespace {

// Each scene runs on a test table whose view records captions, whose clock is virtual and whose
// random numbers come from a seed. Prepare seats four characters in mode 2, and SeedDrawingFirst
// then picks a seed whose first draw makes the scene's chance come true. A SayLog on the table
// collects who said what, while beeps count the scenes that began and the clock, divided by Unit,
// gives the pauses. Where chances are tested over many draws, a second host with the same seed
// predicts each result, so the code under test must draw exactly as often as its twin.
constexpr float Unit = 0.3f;

// Needs at least four entries in cps, since seat 1 takes cps[0] and seat 4 takes cps[3]. An
// observer has to be added by the test itself.
void Prepare(Table& t, std::vector<int> cps) {
  t.Mode = 2;
  t.WaitUnit = Unit;
  t.GameNo = 1;
  for (int seat = 1; seat <= 4; ++seat) {
    t.Player[seat].CpNo = static_cast<i16>(cps[seat - 1]);
    t.Player[seat].Name = "seat" + std::to_string(seat);
  }
  t.Player[HumanSeat].Name = "花子";
}

// A class hits when the draw plus its offset is 23. Class 1 needs a 22 out of 5000; class 5 draws
// 0 to 15 and adds 10, so it hits on 13, once in 16. One draw too many or too few in ChatChance
// would put the twin out of step for the rest of the loop.
TEST(ChatChance, ClassesDrawAsWritten) {
  struct Class { int chanceClass, n, offset; };
  for (Class c : {Class{1, 5000, 1}, Class{2, 2000, 1}, Class{3, 300, 1}, Class{4, 25, 1}, Class{5, 16, 10}}) {
    TestTable tt(99);
    VirtualHost twin(99);
    tt.table.Mode = 2;
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
      const bool expected = twin.RandomBelow(c.n) + c.offset == 23;
      EXPECT_EQ(ChatChance(tt.table, c.chanceClass), expected);
      hits += expected;
    }
    // The rarer classes may go without a hit in 3000 draws: n = 5000 gives 0.6 on average and n =
    // 2000 gives 1.5. At n = 300 about 10 are expected.
    if (c.n <= 300) {
      EXPECT_GT(hits, 0) << c.chanceClass;
    }
  }
}

TEST(ChatChance, AlwaysNeverAndNormalMode) {
  TestTable tt;
  Table& t = tt.table;
  t.Mode = 2;
  EXPECT_TRUE(ChatChance(t, 6));
  EXPECT_FALSE(ChatChance(t, 0));
  EXPECT_FALSE(ChatChance(t, 7));
  t.Mode = 1;
  // The twin starts from seed 1, so the last check needs the table's default seed to be 1 too. It
  // also covers the three calls in mode 2 above: classes 6, 0 and 7 are decided without a draw.
  VirtualHost twin(1);
  for (int cls = 1; cls <= 6; ++cls)
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(ChatChance(t, cls));
  EXPECT_EQ(tt.host.Rnd(), twin.Rnd());  // nothing was drawn
}

TEST(ScriptedLine, PlainLineAtOnceThenItsPause) {
  TestTable tt;
  Table& t = tt.table;
  Prepare(t, {8, 10, 1, 2});
  SayLog said;
  t.observers.push_back(&said);
  ScriptedLine(t, 10, "Sorvelっ？", 0);
  // The label is emptied before the text is set, so even a line shown at once leaves two captions.
  EXPECT_EQ(tt.view.Captions(Ctl::lblMsg), (std::vector<std::string>{"", "Sorvelっ？"}));
  EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "seat2");
  // The text has 8 characters, which gives 8 / 2 + 8 = 12 units, or 3.6 seconds. The halving is an
  // integer division, so an odd length loses its half.
  EXPECT_NEAR(tt.host.now() / Unit, 8 / 2 + 8, 1e-4);
  EXPECT_EQ(said.lines, (std::vector<Said>{{2, -1, "Sorvelっ？"}}));
}

TEST(ScriptedLine, TypedThreeCharactersAtATime) {
  TestTable tt;
  Table& t = tt.table;
  Prepare(t, {8, 10, 1, 2});
  ScriptedLine(t, 8, "・・・・・。", 2);  // 6 characters: 2 steps and one more with nothing left
  EXPECT_EQ(tt.view.Captions(Ctl::lblMsg),
            (std::vector<std::string>{"", "・・・", "・・・・・。", "・・・・・。"}));
  // Three typing steps of a third of a unit and the closing pause make 4 pauses. In units that is
  // 1 + 6 / 2 + 8 = 12.
  EXPECT_EQ(tt.host.pauses, 4);
  EXPECT_NEAR(tt.host.now() / Unit, 3 * (1.0 / 3) + 6 / 2 + 8, 1e-4);

  // Without the clearing, Captions would still return those of the first line. A text of n
  // characters takes n / 3 + 1 steps, here 5, and the last step repeats the full text because 12
  // divides by 3.
  tt.view.Clear();
  ScriptedLine(t, 8, "拾ってあげたのに、\rお礼", 2);  // 12 characters, the break among them
  EXPECT_EQ(tt.view.Captions(Ctl::lblMsg), (std::vector<std::string>{"", "拾って", "拾ってあげた", "拾ってあげたのに、",
                                                                      "拾ってあげたのに、\rお礼", "拾ってあげたのに、\rお礼"}));
}

TEST(ScriptedLine, BoldLineIsWipedAndTheFontTurnedBack) {
  TestTable tt;
  Table& t = tt.table;
  Prepare(t, {8, 10, 1, 2});
  ScriptedLine(t, 8, "・・・・・出ていけー！！！", 3);
  const std::vector<std::string>& log = tt.view.log;
  // The order of the last two entries matters: the text goes first and the bold font after it, so
  // the shouted line does not reappear in the normal font.
  EXPECT_EQ(log[log.size() - 2], "lblMsg(0).Caption = ");
  EXPECT_EQ(log.back(), "lblMsg(0).Bold = False");
  EXPECT_NE(std::find(log.begin(), log.end(), "lblMsg(0).Bold = True"), log.end());
  EXPECT_FALSE(tt.view.State(Ctl::lblMsg).bold);
}

// Character 9 sits in none of the four seats, so its line falls to the narrator just as number 0
// does: the program icon for a face and an empty name.
TEST(ScriptedLine, TheNarratorSpeaksForZeroAndForAnAbsentCharacter) {
  for (int cp : {0, 9}) {
    TestTable tt;
    Table& t = tt.table;
    Prepare(t, {8, 10, 1, 2});
    ScriptedLine(t, cp, "（静かに）", 0);
    EXPECT_EQ(tt.view.State(Ctl::imgFace).picture, Picture::ProgramIcon());
    EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "");
  }
}

TEST(Scenes, DealSceneInTheFirstGame) {
  // Class 4 draws below 25 and adds 1, so a first draw of 22 reaches 23 and the scene runs.
  TestTable tt(SeedDrawingFirst(25, 22));
  Table& t = tt.table;
  Prepare(t, {1, 8, 5, 10});
  SayLog said;
  t.observers.push_back(&said);
  SceneDeal(t);
  EXPECT_EQ(tt.host.beeps, 1);
  // Speakers are found by character, not by a fixed seat: character 10 sits in seat 4 and
  // character 8 in seat 2. Scripted lines carry -1 as their situation.
  EXPECT_EQ(said.lines, (std::vector<Said>{{4, -1, "ハートで5枚Sorvel！"},
                                           {2, -1, "お前\uff64本気で言ってんのか？"},
                                           {4, -1, "Sorvelっ？"},
                                           {2, -1, "・・・・・出ていけー！！！"},
                                           {4, -1, "あんまり怒ると、血圧上がるよぉ。"},
                                           {2, -1, "・・・・・。"}}));
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "・・・・・。");
}

// Each case spoils one condition of the scene above and keeps the others: the game number,
// character 10, character 8, the mode, and last the draw. The first four share the winning seed,
// so the draw cannot be what stops them.
TEST(Scenes, DealSceneNeedsTheFirstGameBothCharactersAndTheChance) {
  const std::uint64_t hit = SeedDrawingFirst(25, 22);
  struct Case { std::uint64_t seed; std::vector<int> cps; int gameNo, mode; };
  for (const Case& c : {Case{hit, {1, 8, 5, 10}, 2, 2}, Case{hit, {1, 8, 5, 9}, 1, 2}, Case{hit, {1, 3, 5, 10}, 1, 2},
                        Case{hit, {1, 8, 5, 10}, 1, 1}, Case{SeedNotDrawingFirst(25, 22), {1, 8, 5, 10}, 1, 2}}) {
    TestTable tt(c.seed);
    Prepare(tt.table, c.cps);
    tt.table.GameNo = static_cast<i16>(c.gameNo);
    tt.table.Mode = static_cast<i16>(c.mode);
    SceneDeal(tt.table);
    EXPECT_EQ(tt.host.beeps, 0);
    // An empty log means that the view was not touched at all, not even to clear a label.
    EXPECT_TRUE(tt.view.log.empty());
  }
}

TEST(Scenes, GameStartSceneLines) {
  TestTable tt(SeedDrawingFirst(300, 22));
  Table& t = tt.table;
  Prepare(t, {9, 7, 10, 1});
  SayLog said;
  t.observers.push_back(&said);
  // The return value tells the caller that the scene was played. Characters 7, 10 and 9 speak from
  // seats 2, 3 and 1, and seat 0 in the last entry is the narrator.
  EXPECT_TRUE(SceneGameStart(t));
  EXPECT_EQ(said.lines, (std::vector<Said>{{2, -1, "I am Korrin."},
                                           {3, -1, "Sorvelっ？"},
                                           {2, -1, "You Are Sorvel."},
                                           {3, -1, "SorvelっSorvelっ？"},
                                           {1, -1, "・・・・・・。"},
                                           {2, -1, "He is Quarn."},
                                           {3, -1, "SorvelSorvelSorvelっ？"},
                                           {1, -1, "・・・・・・・黙れっ！！！"},
                                           {0, -1, "（SorvelとKorrinは恐ろしさのあまり\r寡黙になってしまった。）"}}));
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "（SorvelとKorrinは恐ろしさのあまり\r寡黙になってしまった。）");
  EXPECT_EQ(tt.view.State(Ctl::imgFace).picture, Picture::ProgramIcon());
}

TEST(Scenes, PlayStartSceneWithItsPause) {
  TestTable tt(SeedDrawingFirst(300, 22));
  Table& t = tt.table;
  Prepare(t, {10, 2, 9, 1});
  SayLog said;
  t.observers.push_back(&said);
  ScenePlayStart(t);
  const std::vector<std::string> texts{"Quarnぅ、カード落ちたよぉ。", "・・・・・・・・。",
                                       "拾ってあげたのに、\rお礼ぐらい言ってよぉ。", "・・・・・・・・。",
                                       "Quarnさんよぉ。\rお礼ぐらい、言えよぉ。", "・・・ど・・・ども・・。", "ふんっ！"};
  const std::vector<long> seats{1, 3, 1, 3, 1, 3, 1};
  // A fatal check, because the loop below indexes said.lines by the position in texts.
  ASSERT_EQ(said.lines.size(), texts.size());
  double units = 1;  // the pause before Quarn thanks Sorvel
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(said.lines[i], (Said{seats[i], -1, texts[i]})) << i;
    const int length = static_cast<int>(CharCount(texts[i]));
    // Typing takes length / 3 + 1 steps of a third of a unit, then comes the reading pause. The
    // last text has 4 characters: 2 / 3 + 2 + 8, about 10.67 units. Only the division by 3.0 keeps
    // its fraction.
    units += (length / 3 + 1) / 3.0 + length / 2 + 8;
  }
  EXPECT_NEAR(tt.host.now() / Unit, units, 1e-3);
  EXPECT_EQ(tt.host.beeps, 1);
}

TEST(Scenes, ThoughtlessCardOnlyForTuzo) {
  const std::uint64_t hit = SeedDrawingFirst(2000, 22);
  {
    TestTable tt(hit);
    Table& t = tt.table;
    Prepare(t, {1, 2, 5, 10});
    // This call must leave the random stream alone: had it drawn, the winning first number would
    // be used up and the call for seat 2 would miss.
    SceneThoughtlessCard(t, 1);  // Pelk: no draw, no scene
    EXPECT_EQ(tt.host.beeps, 0);
    SayLog said;
    t.observers.push_back(&said);
    SceneThoughtlessCard(t, 2);
    EXPECT_EQ(tt.host.beeps, 1);
    EXPECT_EQ(said.lines, (std::vector<Said>{{2, -1, "あー、寝癖が取れない！"},
                                             {2, -1, "ぎゃあぁぁぁぁ！"},
                                             {2, -1, "(Tuzoは何も考えずにカードを出してしまった。)"}}));
    // The bold line was wiped; the last line stays in the normal font.
    EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "(Tuzoは何も考えずにカードを出してしまった。)");
    EXPECT_FALSE(tt.view.State(Ctl::lblMsg).bold);
    const std::vector<std::string> captions = tt.view.Captions(Ctl::lblMsg);
    EXPECT_NE(std::find(captions.begin(), captions.end(), ""), captions.end());
  }
  {
    TestTable tt(hit);
    Prepare(tt.table, {1, 2, 5, 10});
    // The seed would still win and seat 2 still holds the right character, so the mode alone keeps
    // the first call silent.
    tt.table.Mode = 1;
    SceneThoughtlessCard(tt.table, 2);
    SceneThoughtlessCard(tt.table, 0);
    SceneThoughtlessCard(tt.table, 9);
    EXPECT_EQ(tt.host.beeps, 0);
  }
}

TEST(Scenes, ThoughtlessCardRunsAtItsChance) {
  TestTable tt(5);
  VirtualHost twin(5);
  Prepare(tt.table, {2, 1, 5, 10});
  int expected = 0;
  for (int turn = 0; turn < 6000; ++turn) {
    // The comparison adds 0 or 1. The scene may draw nothing besides its chance, or later turns
    // would no longer match the twin. Each scene beeps once, so beeps can be compared with the
    // hits.
    expected += twin.RandomBelow(2000) + 1 == 23;
    SceneThoughtlessCard(tt.table, 1);
  }
  EXPECT_EQ(tt.host.beeps, expected);
  // About 3 hits are expected in 6000 turns; this check makes sure that the seed gives at least
  // one, as two zeros would also be equal.
  EXPECT_GT(expected, 0);
}

}  // namespace
}  // namespace dw
