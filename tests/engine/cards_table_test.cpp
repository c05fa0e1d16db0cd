// Card codes and names, the table's seat queries, the settings readers, options and rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/cards.h"
#include "core/options.h"
#include "core/rules.h"
#include "core/text.h"
#include "tests/doubles/test_table.h"

namespace dw {
namespace {

// A code packs suit and number as 13 * (suit - 1) + number, so 25 is 13 + 12: suit 2, number 12.
// 13 and 52 are the edge, where a plain code % 13 would give number 0 instead of 13. The joker 53
// and code 0 have suit 0 and number 0.
TEST(Cards, SuitAndNumberOfCodes) {
  struct Case { int code, suit, number; };
  for (Case c : {Case{13, 1, 13}, Case{14, 2, 1}, Case{53, 0, 0}, Case{0, 0, 0}, Case{1, 1, 1}, Case{25, 2, 12},
                 Case{52, 4, 13}, Case{37, 3, 11}}) {
    EXPECT_EQ(SuitOf(c.code), c.suit) << c.code;
    EXPECT_EQ(NumberOf(c.code), c.number) << c.code;
  }
}

TEST(Cards, Names) {
  EXPECT_EQ(SuitName(1), "スペード");
  EXPECT_EQ(SuitName(4), "ダイヤ");
  EXPECT_EQ(SuitName(0), "ジョーカー");
  EXPECT_EQ(SuitName(7), "ジョーカー");
  EXPECT_EQ(NumberName(10), "10");
  EXPECT_EQ(NumberName(1), "A");
  EXPECT_EQ(NumberName(13), "K");
  EXPECT_EQ(CardShortText(25), "ハートQ");
  EXPECT_EQ(CardShortText(53), "ジョーカー");
}

// Ranks count from 1 and ties take a rank each: the list runs 7, 7, 3, 2 from the top, so rank 2
// is still 7 and rank 3 is 3. Rank 0 yields 0.
TEST(Cards, KthLargestKeepsTiesAndTheCallersList) {
  std::vector<int> list{0, 3, 7, 7, 2};
  EXPECT_EQ(KthLargest(list, 1), 7);
  EXPECT_EQ(KthLargest(list, 2), 7);
  EXPECT_EQ(KthLargest(list, 3), 3);
  EXPECT_EQ(KthLargest(list, 4), 2);
  EXPECT_EQ(KthLargest(list, 0), 0);
  EXPECT_EQ(list, (std::vector<int>{0, 3, 7, 7, 2}));
}

TEST(Text, CountsAndSlicesByCharacter) {
  const std::string line = "ここは$Markで\r勝負";
  // Positions count from 1 and in characters, not bytes: the three kana before the $ put it at 4,
  // where UTF-8 bytes would give 10. The \r counts as one character, which makes 12.
  EXPECT_EQ(CharCount(line), 12u);
  EXPECT_EQ(InStr(line, "$"), 4u);
  EXPECT_EQ(Left(line, 3), "ここは");
  EXPECT_EQ(Mid(line, 9), "で\r勝負");
  EXPECT_EQ(Mid(line, 4, 5), "$Mark");
  EXPECT_EQ(RTrim("名前  "), "名前");
}

TEST(TableState, SeatQueries) {
  TestTable tt;
  Table& t = tt.table;
  t.Player[2].CpNo = 7;
  t.Player[4].CpNo = 3;
  EXPECT_EQ(SeatOfCharacter(t, 7), 2);
  EXPECT_EQ(SeatOfCharacter(t, 3), 4);
  // 0 serves as the answer for no seat. Character 0 also gets it instead of being matched to a
  // seat whose CpNo is 0.
  EXPECT_EQ(SeatOfCharacter(t, 0), 0);
  EXPECT_EQ(SeatOfCharacter(t, 5), 0);
  EXPECT_TRUE(IsThere(t, 7));
  t.Player[5].CpNo = 9;  // the human never has a character number; IsThere ignores seat 5
  EXPECT_FALSE(IsThere(t, 9));
  EXPECT_EQ(GotCount(t, 1), 0);
  t.Player[1].GotCards[1] = 1;
  t.Player[1].GotCards[2] = 10;
  EXPECT_EQ(GotCount(t, 1), 2);
  EXPECT_EQ(GotCount(t, 0), 0);
}

TEST(TableState, ShowSpeakerShowsFaceAndName) {
  TestTable tt;
  Table& t = tt.table;
  t.Player[3].Name = "テスト";
  t.Player[3].Face = Picture{Picture::Kind::CharacterFace, 4, {}};
  ShowSpeaker(t, 3);
  EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "テスト");
  EXPECT_EQ(tt.view.State(Ctl::imgFace).picture.id, 4);
  EXPECT_TRUE(tt.view.Visible(Ctl::imgFace));
  ShowSpeaker(t, 0);
  EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "");
  EXPECT_EQ(tt.view.State(Ctl::imgFace).picture.kind, Picture::Kind::Icon);
}

TEST(TableState, TablesAreIndependent) {
  TestTable a(1), b(1);
  a.table.Trump = 3;
  EXPECT_EQ(b.table.Trump, 0);
  // Both hosts start from seed 1, so their first draws agree as long as each keeps its own
  // generator; with a shared one, b would get the second draw.
  EXPECT_EQ(a.host.Rnd(), b.host.Rnd());
}

TEST(Host, FixedSeedSurvivesRandomizeAndPinsTheSequence) {
  VirtualHost h(42);
  const double first = h.Rnd();
  // Randomize must leave a fixed seed alone. The draws below continue h after its first Rnd, so a
  // reseed here, or a change in how RandomBelow turns a draw into 0..52, would alter the pinned
  // numbers.
  h.Randomize();
  VirtualHost again(42);
  EXPECT_EQ(again.Rnd(), first);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(h.RandomBelow(53));
  EXPECT_EQ(draws, (std::vector<int>{8, 14, 18, 2, 46}));
}

TEST(Host, VirtualPauseRunsCallbacksAtTheirTime) {
  VirtualHost h;
  std::vector<double> seen;
  h.At(1.0, [&] { seen.push_back(h.now()); });
  h.At(5.0, [&] { seen.push_back(h.now()); });
  // The pause ends at 2.0, so the callback for 1.0 runs and sees its own time, not the end of the
  // pause, while the one for 5.0 keeps waiting.
  h.Pause(2.0);
  EXPECT_EQ(seen, (std::vector<double>{1.0}));
  EXPECT_DOUBLE_EQ(h.now(), 2.0);
  h.Pause(0);
  // From 2.0 this reaches exactly 5.0: a callback due at the very end of a pause still runs, and
  // the one for 1.0 does not run again.
  h.Pause(3.0);
  EXPECT_EQ(seen, (std::vector<double>{1.0, 5.0}));
}

TEST(Store, TypedReadersFallBackToDefaults) {
  MemoryStore s;
  s.SaveSetting("S", "b1", "True");
  s.SaveSetting("S", "b2", "false");
  s.SaveSetting("S", "b3", "maybe");
  s.SaveSetting("S", "i1", "-12");
  s.SaveSetting("S", "i2", "12abc");
  s.SaveSetting("S", "i3", "99999999999");
  // True reads as -1 and false as 0. For b1 and b2 the default passed is the opposite of the
  // stored value, so the result must come from the text.
  EXPECT_EQ(ReadBoolean(s, "S", "b1", 0), -1);
  EXPECT_EQ(ReadBoolean(s, "S", "b2", -1), 0);
  EXPECT_EQ(ReadBoolean(s, "S", "b3", -1), -1);
  EXPECT_EQ(ReadBoolean(s, "S", "missing", -1), -1);
  EXPECT_EQ(ReadInteger(s, "S", "i1", 0), -12);
  // The whole text must be a number that fits: 12abc is not cut to 12, and 99999999999 is too
  // large, so both give the default 7.
  EXPECT_EQ(ReadInteger(s, "S", "i2", 7), 7);
  EXPECT_EQ(ReadInteger(s, "S", "i3", 7), 7);
  // The last two arguments bound the value: -12 lies outside 0..10 and gives the default 5, not
  // the nearest bound 0.
  EXPECT_EQ(ReadInteger(s, "S", "i1", 5, 0, 10), 5);
  s.DeleteSetting("nothing here");
  EXPECT_EQ(s.GetSetting("S", "b1", ""), "True");
}

TEST(Rules, EmptyStoreGivesTheDefaults) {
  TestTable tt;
  LoadRules(tt.table);
  const Table& t = tt.table;
  EXPECT_EQ(t.SAasAlmighty, True);
  EXPECT_EQ(t.TJasSeiJack, True);
  EXPECT_EQ(t.Min, 10);
  for (i16 v : {t.Same2, t.Yoromeki, t.DISABLERequest, t.Joker, t.JokerPass, t.CutGame, t.UraJackHiden,
                t.Perfect, t.Restand, t.HideCards, t.NoVordane})
    EXPECT_EQ(v, 0);
}

TEST(Rules, StoredValuesAndDamagedOnes) {
  TestTable tt;
  MemoryStore& s = tt.store;
  Table& t = tt.table;
  s.SaveSetting("Rules", "Joker", "2");
  s.SaveSetting("Rules", "JokerPass", "3");
  s.SaveSetting("Rules", "UraJackHiden", "True");
  s.SaveSetting("Rules", "CutGame", "False");
  s.SaveSetting("Rules", "Min", "13");
  s.SaveSetting("Rules", "SAasAlmighty", "False");
  LoadRules(t);
  EXPECT_EQ(t.Joker, 2);
  EXPECT_EQ(t.JokerPass, 0);  // read only under Joker 1
  EXPECT_EQ(t.UraJackHiden, True);
  EXPECT_EQ(t.CutGame, False);
  EXPECT_EQ(t.Min, 13);
  EXPECT_EQ(t.SAasAlmighty, False);

  // JokerPass has been stored as 3 all along; switching Joker to 1 is what lets the second load
  // read it.
  s.SaveSetting("Rules", "Joker", "1");
  LoadRules(t);
  EXPECT_EQ(t.JokerPass, 3);

  struct Damaged { const char* key; const char* text; };
  for (Damaged d : {Damaged{"Min", "9"}, Damaged{"Min", "14"}, Damaged{"Min", "x"}, Damaged{"Joker", "4"},
                    Damaged{"Joker", "-1"}, Damaged{"DISABLERequest", "abc"}, Damaged{"DISABLERequest", "-2"},
                    Damaged{"DISABLERequest", "16"}, Damaged{"Same2", "8"}, Damaged{"JokerPass", "-8"},
                    Damaged{"Perfect", "yes"}}) {
    TestTable fresh;
    // Joker 1 is stored first so that the damaged JokerPass is really read; the two Joker cases
    // then overwrite it and fall back to 0.
    fresh.store.SaveSetting("Rules", "Joker", "1");
    fresh.store.SaveSetting("Rules", d.key, d.text);
    LoadRules(fresh.table);
    const RuleVariables def;
    const Table& f = fresh.table;
    EXPECT_EQ(f.Min, def.Min) << d.key << "=" << d.text;
    EXPECT_EQ(f.DISABLERequest, 0) << d.key << "=" << d.text;
    EXPECT_EQ(f.Same2, 0) << d.key << "=" << d.text;
    EXPECT_EQ(f.JokerPass, 0) << d.key << "=" << d.text;
    EXPECT_EQ(f.Perfect, 0) << d.key << "=" << d.text;
    EXPECT_TRUE(f.Joker == 1 || f.Joker == 0) << d.key << "=" << d.text;
  }
}

// The rule dialog saves Same2 = 4 for the rule on without its options; every value up to 7 reads.
TEST(Rules, Same2OnWithOrWithoutItsOptions) {
  for (int v = 0; v <= 7; ++v) {
    TestTable tt;
    tt.store.SaveSetting("Rules", "Same2", std::to_string(v));
    LoadRules(tt.table);
    EXPECT_EQ(tt.table.Same2, v);
  }
}

TEST(Options, FirstRunAndStoredValues) {
  TestTable tt;
  Table& t = tt.table;
  LoadOptions(t);
  EXPECT_EQ(t.Speed, True);
  // Speed True is the slow pace, 0.3 a wait unit and 0.02 an animation step; False below gives
  // 0.15 and 0.005.
  EXPECT_FLOAT_EQ(t.WaitUnit, 0.3f);
  EXPECT_FLOAT_EQ(t.AnimStepWait, 0.02f);
  EXPECT_TRUE(tt.view.State(Ctl::mnuOptionSpeedSlow).checked);
  EXPECT_TRUE(tt.view.State(Ctl::mnuOptionModeNormal).checked);
  EXPECT_TRUE(tt.view.State(Ctl::mnuOptionShowlbl).checked);

  tt.store.SaveSetting("Option", "Speed", "False");
  tt.store.SaveSetting("Option", "Mode", "2");
  tt.store.SaveSetting("Option", "Sound", "garbage");
  LoadOptions(t);
  EXPECT_FLOAT_EQ(t.WaitUnit, 0.15f);
  EXPECT_FLOAT_EQ(t.AnimStepWait, 0.005f);
  EXPECT_EQ(t.Mode, 2);
  EXPECT_EQ(t.Sound, True);
  EXPECT_TRUE(tt.view.State(Ctl::mnuOptionModeChat).checked);
  EXPECT_FALSE(tt.view.State(Ctl::mnuOptionModeNormal).checked);

  SaveOptions(t);
  EXPECT_EQ(tt.store.GetSetting("Option", "Speed", ""), "False");
  EXPECT_EQ(tt.store.GetSetting("Option", "Mode", ""), "2");
  // ShowJudge was never stored here, so this text shows that saving writes out the defaults in
  // force as well.
  EXPECT_EQ(tt.store.GetSetting("Option", "ShowJudge", ""), "True");
}

}  // namespace
}  // namespace dw
