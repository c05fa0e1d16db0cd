// The transcript: JSON Lines with correct escaping, the window's texts as events, and the same
// seed giving the same series.
#include <gtest/gtest.h>

#include <sstream>

#include "game/game.h"
#include "tests/engine/game_fixture.h"
#include "tools/sim/sim_table.h"

namespace dw {
namespace {

// Covers the transcript at three depths: the escaping of one string, a writer fed with hand-made
// events, and tables that produce events while they are used. In the table tests view changes go
// through ReportViewChange, or a TranscriptWriter joins the table's observers, and the resulting
// lines are compared as plain text. Field order and escaping are therefore part of what is
// checked. The last test plays series from fixed seeds and compares the whole texts.
TEST(Transcript, StringsAreEscaped) {
  EXPECT_EQ(JsonString("貴方の勝ち!!\r次は2回戦です。"), "\"貴方の勝ち!!\\r次は2回戦です。\"");
  EXPECT_EQ(JsonString("a\"b\\c\td\ne\x01\x1f"), "\"a\\\"b\\\\c\\td\\ne\\u0001\\u001f\"");
  EXPECT_EQ(JsonString(""), "\"\"");
  EXPECT_EQ(JsonString("　全角　"), "\"　全角　\"");
}

TEST(Transcript, OneObjectALineInFieldOrder) {
  std::ostringstream out;
  TranscriptWriter w(out);
  w.OnEvent("series", {EventField{"seed", 7L}, EventField{"lineup", std::vector<long>{1, 2, 3, 4}},
                       EventField{"human", std::string("Taro")},
                       EventField{"rules", std::vector<std::pair<std::string, long>>{{"Joker", 1}, {"Perfect", -1}}}});
  w.OnEvent("deal", {EventField{"hands", std::vector<std::vector<long>>{{1, 2}, {}, {53}}}});
  EXPECT_EQ(out.str(),
            "{\"ev\":\"series\",\"seed\":7,\"lineup\":[1,2,3,4],\"human\":\"Taro\",\"rules\":{\"Joker\":1,\"Perfect\":-1}}\n"
            "{\"ev\":\"deal\",\"hands\":[[1,2],[],[53]]}\n");
}

TEST(Transcript, MessagesCarryTheSpeakerShown) {
  SeatedTable st({}, {0, 7, 3, 9, 1});
  Table& t = st.table;
  st.view.onChange = [&t](Ctl c, int i, Prop what) { ReportViewChange(t, c, i, what); };
  // The seats are out of order and include 0, so each line can only be right if it takes the seat
  // from the latest ShowSpeaker call.
  for (int seat : {3, 0, 5, 1}) {
    ShowSpeaker(t, seat);
    st.view.SetCaption(Ctl::lblMsg, 0, "line\r" + std::to_string(seat));
  }
  st.view.SetCaption(Ctl::lblStatus, 0, "1回戦");
  // A caption on this control leaves no line: the expected list ends with the status text.
  st.view.SetCaption(Ctl::lblPlName, 0, "not a message");
  EXPECT_EQ(st.events.lines, (std::vector<std::string>{
                                 "{\"ev\":\"msg\",\"seat\":3,\"text\":\"line\\r3\"}",
                                 "{\"ev\":\"msg\",\"seat\":0,\"text\":\"line\\r0\"}",
                                 "{\"ev\":\"msg\",\"seat\":5,\"text\":\"line\\r5\"}",
                                 "{\"ev\":\"msg\",\"seat\":1,\"text\":\"line\\r1\"}",
                                 "{\"ev\":\"status\",\"text\":\"1回戦\"}",
                             }));
  ReportMessageBox(t, "結果", "a\tb");
  EXPECT_EQ(st.events.lines.back(), "{\"ev\":\"box\",\"title\":\"結果\",\"text\":\"a\\tb\"}");
}

std::string TranscriptOf(std::uint64_t seed, int mode, std::string_view rules) {
  SimTable sim(0.2);
  Table& t = sim.tt.table;
  StoreRules(t, rules);
  t.Mode = static_cast<i16>(mode);
  std::ostringstream out;
  TranscriptWriter w(out);
  t.observers.push_back(&w);
  // Two series run on one table with seeds seed and seed + 1, so state left over from the first
  // also has to repeat. EXPECT is needed because ASSERT cannot be used in a function that returns
  // a value.
  for (std::uint64_t k = 0; k < 2; ++k) EXPECT_NE(sim.Play({0, 7, 9, 10, 2}, seed + k), SeriesEnd::Stuck);
  return out.str();
}

TEST(Transcript, TheSameSeedGivesTheSameTranscript) {
  for (int mode : {1, 2}) {
    const std::string a = TranscriptOf(11, mode, "Joker=1,JokerPass=3,Restand=True,HideCards=True,CutGame=True");
    const std::string b = TranscriptOf(11, mode, "Joker=1,JokerPass=3,Restand=True,HideCards=True,CutGame=True");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, TranscriptOf(12, mode, "Joker=1,JokerPass=3,Restand=True,HideCards=True,CutGame=True"));
    // The record lists the lineup from index 1 on: {0, 7, 9, 10, 2} appears as [7,9,10,2], and the
    // human comes in a field of its own.
    EXPECT_TRUE(a.starts_with("{\"ev\":\"series\",\"seed\":11,\"lineup\":[7,9,10,2],\"human\":\"プレイヤー\",\"mode\":" +
                              std::to_string(mode) + ",\"rules\":{\"SAasAlmighty\":-1,"));
    EXPECT_NE(a.find("{\"ev\":\"series_end\""), std::string::npos);
  }
}

}  // namespace
}  // namespace dw
