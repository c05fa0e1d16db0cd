// Player names and records in the settings store.
#include <gtest/gtest.h>

#include "records/records.h"
#include "tests/doubles/test_table.h"

namespace dw {
namespace {

// Exercises the player list, the series records and the faces, which are kept as text in a
// settings store under a section and a key. Names sit in numbered keys of one section, while a
// player's figures sit in a section called after the player. The tests write through the record
// functions and read back through the store, or the reverse, so they also fix the stored layout.
// Missing or unusable values must fall back to defaults.
TEST(Records, EmptyStoreReadsAsNothingRecorded) {
  MemoryStore store;
  EXPECT_TRUE(RegisteredNames(store).empty());
  const SeriesRecord r = ReadRecord(store, "Taro");
  EXPECT_EQ(r.kaisu, 0);
  EXPECT_EQ(r.seiseki, 0);
  EXPECT_EQ(AverageText(r), "0.00");
  EXPECT_EQ(ReadFace(store, "Taro"), 6);
  EXPECT_EQ(ReadFaceFile(store, "Taro"), "");
}

TEST(Records, RegisteringFillsTheFirstFreeKeyAndKeepsTheListOrder) {
  MemoryStore store;
  for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(RegisterName(store, name));
  EXPECT_FALSE(RegisterName(store, "f"));
  // Gives b a section of its own, so that the deletion has something to remove.
  WriteInteger(store, "b", "Kaisu", 3);
  DeleteName(store, "b");
  // The default "?" would come back if the key were gone. The empty answer shows that key 2 still
  // exists but is blank, and f fills it next instead of going to the end.
  EXPECT_EQ(store.GetSetting("HumanName", "2", "?"), "");
  EXPECT_FALSE(store.sections.contains("b"));
  EXPECT_TRUE(RegisterName(store, "f"));
  EXPECT_EQ(store.GetSetting("HumanName", "2", ""), "f");
  EXPECT_EQ(RegisteredNames(store), (std::vector<std::string>{"a", "f", "c", "d", "e"}));
  DeleteName(store, "nobody");  // no section: not an error
  EXPECT_EQ(RegisteredNames(store).size(), 5u);
}

TEST(Records, DeletingAPlayerNamedLikeAProgramSectionKeepsThatSection) {
  MemoryStore store;
  // The section exists before a player of the same name is registered, so deleting that player
  // must free the name without removing these settings.
  store.SaveSetting("Rules", "Joker", "2");
  RegisterName(store, "Rules");
  DeleteName(store, "Rules");
  EXPECT_TRUE(RegisteredNames(store).empty());
  EXPECT_EQ(store.GetSetting("Rules", "Joker", ""), "2");
}

// The text is seiseki divided by kaisu with two decimals, and "0.00" when kaisu is zero or
// negative. Halves round away from zero: 1 / 8 = 0.125 gives 0.13 and -0.125 gives -0.13. A result
// that rounds to zero loses its sign, so -1 / 300 gives "0.00".
TEST(Records, AverageText) {
  struct Case { int kaisu, seiseki; const char* text; };
  for (Case c : {Case{3, 10, "3.33"}, Case{0, 7, "0.00"}, Case{-2, 7, "0.00"}, Case{4, -6, "-1.50"},
                 Case{8, 1, "0.13"}, Case{8, -1, "-0.13"}, Case{300, -1, "0.00"}, Case{1, -32768, "-32768.00"},
                 Case{3, 2, "0.67"}})
    EXPECT_EQ(AverageText({c.kaisu, c.seiseki}), c.text) << c.kaisu << " " << c.seiseki;
}

TEST(Records, SeriesResultAddsToEveryPlayerAndSaturates) {
  TestTable tt;
  Table& t = tt.table;
  const char* names[] = {"", "Pelk", "Tuzo", "Nimsa", "Vesk", "Taro"};
  for (int s = 1; s <= 5; ++s) t.Player[s].Name = names[s];
  t.Player[1].Points = {0, 4, 2, 2, 2, 2};    // +12
  t.Player[5].Points = {0, -2, -1, 1, -1, -1};  // -4
  // Pelk's stored -3 plus this series' 12 gives 9, and the count goes from 2 to 3. Taro has no
  // entry and starts from zero.
  tt.store.SaveSetting("Pelk", "Kaisu", "2");
  tt.store.SaveSetting("Pelk", "Seiseki", "-3");
  // The count is already at the largest 16-bit value and must stay there instead of wrapping. The
  // unreadable total counts as 0, so 0 + 8 is stored as 8.
  tt.store.SaveSetting("Tuzo", "Kaisu", "32767");
  tt.store.SaveSetting("Tuzo", "Seiseki", "not a number");
  t.Player[2].Points = {0, 8, 0, 0, 0, 0};
  AddSeriesResult(t);
  EXPECT_EQ(ReadRecord(tt.store, "Pelk").kaisu, 3);
  EXPECT_EQ(ReadRecord(tt.store, "Pelk").seiseki, 9);
  EXPECT_EQ(ReadRecord(tt.store, "Taro").kaisu, 1);
  EXPECT_EQ(ReadRecord(tt.store, "Taro").seiseki, -4);
  EXPECT_EQ(tt.store.GetSetting("Tuzo", "Kaisu", ""), "32767");
  EXPECT_EQ(tt.store.GetSetting("Tuzo", "Seiseki", ""), "8");
}

TEST(Records, ClearingTouchesOnlyTheComputerCharacters) {
  TestTable tt;
  for (const char* name : {"Pelk", "Ellu", "Taro"}) {
    tt.store.SaveSetting(name, "Kaisu", "5");
    tt.store.SaveSetting(name, "Seiseki", "7");
  }
  ClearComputerRecords(tt.table);
  EXPECT_EQ(ReadRecord(tt.store, "Pelk").kaisu, 0);
  EXPECT_EQ(ReadRecord(tt.store, "Ellu").seiseki, 0);
  EXPECT_EQ(ReadRecord(tt.store, "Sorvel").kaisu, 0);
  // Sorvel had no entry before, so clearing writes a zero record for a computer character and does
  // not just reset those that exist.
  EXPECT_TRUE(tt.store.Has("Sorvel", "Kaisu"));
  EXPECT_EQ(ReadRecord(tt.store, "Taro").kaisu, 5);
}

TEST(Records, LineupAndFace) {
  TestTable tt;
  Table& t = tt.table;
  for (int s = 1; s <= 5; ++s) t.Player[s].Name = {'P', static_cast<char>('0' + s)};
  SaveLineup(t);
  EXPECT_EQ(tt.store.GetSetting("PlayerName", "5", ""), "P5");
  EXPECT_EQ(tt.store.GetSetting("PlayerName", "1", ""), "P1");
  WriteFace(tt.store, "P5", 9);
  WriteFaceFile(tt.store, "P5", "/home/p/face.png");
  EXPECT_EQ(ReadFace(tt.store, "P5"), 9);
  EXPECT_EQ(ReadFaceFile(tt.store, "P5"), "/home/p/face.png");
  // A stored face of 12 is not accepted and reads as 6, the same as when nothing is stored, while
  // 9 above is returned as written.
  tt.store.SaveSetting("P4", "Face", "12");
  EXPECT_EQ(ReadFace(tt.store, "P4"), 6);
}

}  // namespace
}  // namespace dw
