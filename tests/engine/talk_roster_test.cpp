// The roster: the characters' traits and names, and who talks in a game.
#include <gtest/gtest.h>

#include <vector>

#include "talk/catalogue.h"
#include "talk/roster.h"
#include "tests/doubles/test_table.h"
#include "tests/engine/talk_support.h"

namespace dw {
namespace {

TEST(Roster, Traits) {
  struct Case { int cp, chattiness; PlayPath path; bool volunteers; };
  // The last three rows are numbers outside the eleven characters, 0 among them: they get
  // chattiness 0, no play path and no volunteering.
  const Case cases[] = {
      {1, 3, PathA, false}, {2, 5, PathB, true},  {3, 3, PathA, false},  {4, 4, PathA, true},
      {5, 6, PathB, true},  {6, 5, PathB, true},  {7, 7, Path7, false},  {8, 3, PathA, false},
      {9, 2, Path9, false}, {10, 7, PathB, false}, {11, 4, Path11, false}, {0, 0, PathNone, false},
      {12, 0, PathNone, false}, {-3, 0, PathNone, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Chattiness(c.cp), c.chattiness) << c.cp;
    EXPECT_EQ(PlayPathOf(c.cp), c.path) << c.cp;
    EXPECT_EQ(VolunteersInSecondRound(c.cp), c.volunteers) << c.cp;
  }
}

// The trait and the catalogue are kept apart, so a change to one needs the other: a volunteer
// without a line would have nothing to say.
TEST(Roster, VolunteersAreTheCharactersWithAVolunteerLine) {
  TestTable tt;
  for (int cp = 0; cp <= CharacterCount; ++cp)
    EXPECT_EQ(VolunteersInSecondRound(cp), !GetWords(tt.table, cp, SitVolunteer).empty()) << cp;
}

TEST(Roster, NamesProfilesAndFaces) {
  TestTable tt;
  Table& t = tt.table;
  const char* names[] = {"", "Pelk", "Tuzo", "Nimsa", "Vesk", "Lorb", "Mizzet", "Korrin", "Hobbet", "Quarn", "Sorvel",
                         "Ellu"};
  for (int cp = 1; cp <= CharacterCount; ++cp) {
    EXPECT_EQ(FullName(t, cp), names[cp]);
    EXPECT_EQ(ShortName(t, cp), names[cp]);
    // A profile is the name, a row break and then the description.
    EXPECT_TRUE(Profile(t, cp).starts_with(std::string(names[cp]) + "\r")) << cp;
    EXPECT_EQ(CharacterFace(cp), (Picture{Picture::Kind::CharacterFace, cp, {}}));
  }
  EXPECT_EQ(Profile(t, 3), "Nimsa\r思いこみが激しいキャリアウーマン。");
  // Character 0 stands for the human: its names come from the human's seat, and it has no face.
  t.Player[HumanSeat].Name = "太郎";
  EXPECT_EQ(FullName(t, 0), "太郎");
  EXPECT_EQ(ShortName(t, 0), "太郎");
  EXPECT_EQ(CharacterFace(0), Picture::None());
}

// Lists the seats in rising order, the human's included, so a result can be compared with a plain
// list.
std::vector<int> TalkativeSeats(const Table& t) {
  std::vector<int> seats;
  for (int seat = 1; seat <= 5; ++seat)
    if (t.Player[seat].Talkative == True) seats.push_back(seat);
  return seats;
}

// Fills seats 1 to 4 and leaves seat 5 alone. The list must have at least four entries.
void Seat(Table& t, std::vector<int> cps) {
  for (int seat = 1; seat <= 4; ++seat) t.Player[seat].CpNo = static_cast<i16>(cps[seat - 1]);
}

// The bar is the highest chattiness at the table less one. Characters 7, 5, 1 and 2 have 7, 6, 3
// and 5, so the bar is 6 and only seats 1 and 2 talk.
TEST(Roster, TalkativeAreTheSeatsWithinOneOfTheMostTalkative) {
  struct Case { std::vector<int> lineUp, talkative; };
  const Case cases[] = {
      {{1, 3, 8, 9}, {1, 2, 3, 4}},     // 3, 3, 3, 2
      {{9, 1, 3, 8}, {1, 2, 3, 4}},     // Quarn with three of 3
      {{7, 5, 1, 2}, {1, 2}},           // 7 and 6 only
      {{1, 7, 5, 10}, {2, 3, 4}},       // Sorvel as well
      {{2, 6, 4, 11}, {1, 2, 3, 4}},    // 5, 5, 4, 4
      {{9, 8, 4, 11}, {2, 3, 4}},       // 2, 3, 4, 4
      {{0, 0, 0, 0}, {1, 2, 3, 4}},     // nobody seated: every level is 0
  };
  for (const Case& c : cases) {
    TestTable tt;
    Table& t = tt.table;
    t.Mode = 2;
    Seat(t, c.lineUp);
    // With every flag on beforehand, a seat below the bar passes only if ChooseTalkative switches
    // it off.
    for (int seat = 1; seat <= 4; ++seat) t.Player[seat].Talkative = True;  // last game's flags
    ChooseTalkative(t);
    EXPECT_EQ(TalkativeSeats(t), c.talkative) << c.lineUp[0] << c.lineUp[1] << c.lineUp[2] << c.lineUp[3];
    // The beep marks the game-start scene, which none of these line-ups can set off: none has 7, 9
    // and 10 together.
    EXPECT_EQ(tt.host.beeps, 0);
  }
}

TEST(Roster, TheGameStartSceneQuietsKorrinAndSorvelForOneGame) {
  // With this seed the scene comes up at the first call.
  TestTable tt(SeedDrawingFirst(300, 22));
  Table& t = tt.table;
  t.Mode = 2;
  t.GameStopped = False;
  Seat(t, {7, 9, 10, 5});
  ChooseTalkative(t);
  EXPECT_EQ(tt.host.beeps, 1);
  EXPECT_EQ(TalkativeSeats(t), (std::vector<int>{4}));  // 3, 2, 3 against Lorb's 6

  ChooseTalkative(t);  // the next game: the scene's chance does not come again
  EXPECT_EQ(tt.host.beeps, 1);
  // Korrin and Sorvel are back at 7, so the bar is 6 again: Lorb with 6 still talks and Quarn with
  // 2 does not.
  EXPECT_EQ(TalkativeSeats(t), (std::vector<int>{1, 3, 4}));
}

TEST(Roster, AStopDuringTheGameStartSceneLeavesNobodyTalkative) {
  TestTable tt(SeedDrawingFirst(300, 22));
  Table& t = tt.table;
  t.Mode = 2;
  t.GameStopped = False;
  Seat(t, {7, 9, 10, 5});
  // Runs while the scene is waiting. ChooseTalkative must notice the stop when it resumes, or it
  // would set flags on a table already cleared.
  tt.host.After(1.0, [&] {  // the stop clears the table
    t.GameStopped = True;
    for (int seat = 1; seat <= 4; ++seat) t.Player[seat].Talkative = False;
  });
  ChooseTalkative(t);
  // The scene had begun before the stop came.
  EXPECT_EQ(tt.host.beeps, 1);
  EXPECT_TRUE(TalkativeSeats(t).empty());
}

TEST(Roster, TheGameStartSceneNeedsAllThreeAndTheChatMode) {
  // The seed that brings the scene on above, so a case without it fails on the line-up or the mode
  // and not on the draw.
  const std::uint64_t hit = SeedDrawingFirst(300, 22);
  struct Case { std::vector<int> lineUp; int mode; };
  // The first three line-ups each lack one of Sorvel, Quarn and Korrin, in that order; the last
  // has all three but is in mode 1.
  for (const Case& c : {Case{{7, 9, 1, 5}, 2}, Case{{7, 3, 10, 5}, 2}, Case{{1, 9, 10, 5}, 2}, Case{{7, 9, 10, 5}, 1}}) {
    TestTable tt(hit);
    Table& t = tt.table;
    t.Mode = static_cast<i16>(c.mode);
    Seat(t, c.lineUp);
    ChooseTalkative(t);
    EXPECT_EQ(tt.host.beeps, 0);
    EXPECT_TRUE(tt.view.Captions(Ctl::lblMsg).empty());
  }
}

}  // namespace
}  // namespace dw
