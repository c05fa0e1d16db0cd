// Seeded series give the transcripts they gave before the simulator got its headless table: the
// golden lengths and hashes below were written by the build before it, for both modes and several
// rule sets. The headless table and the table of test doubles (every property mirrored) agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/doubles/recorded_sim_table.h"
#include "tools/sim/sim_table.h"

namespace dw {
namespace {

struct Golden {
  int mode;
  double revokeRate;
  const char* rules;
  std::array<int, 5> lineup;
  std::uint64_t seed;
  std::size_t length;
  std::uint64_t hash;  // FNV-1a, 64 bits
};

// Three series each from the seed on, as `dwelkin-sim --series 3 --transcript -` writes them.
constexpr Golden Goldens[] = {
    {1, 0, "", {0, 1, 2, 3, 4}, 1, 229190u, 0xb918396e63b43600ull},
    {2, 0.2, "Joker=1,JokerPass=15,Same2=3,DISABLERequest=15,Restand=True,CutGame=True", {0, 5, 6, 7, 8}, 77, 97042u,
     0x8b64d9da3f408659ull},
    {1, 0, "Yoromeki=True,UraJackHiden=True,HideCards=True,Perfect=True,Same2=1", {0, 9, 10, 11, 1}, 500, 225848u,
     0xd783c822b7f7b4a3ull},
    {2, 0.2, "Joker=2,NoVordane=True,TJasSeiJack=False,SAasAlmighty=False,Same2=2", {0, 2, 4, 6, 8}, 9000, 118612u,
     0x1245ebb557626bd4ull},
    {1, 0, "Joker=3,Min=13,Restand=True,CutGame=True", {0, 3, 5, 7, 9}, 31337, 223828u, 0x3abc11728cfc4c88ull},
    {2, 0.3, "Joker=1,JokerPass=6,DISABLERequest=1", {0, 1, 11, 4, 7}, 4242, 108328u, 0x151c9363edbf7eadull},
};

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return h;
}

template <typename Sim>
std::string TranscriptOf(const Golden& g) {
  Sim sim(g.revokeRate);
  Table& t = sim.tt.table;
  StoreRules(t, g.rules);
  t.Mode = static_cast<i16>(g.mode);
  std::ostringstream out;
  TranscriptWriter w(out);
  t.observers.push_back(&w);
  for (std::uint64_t k = 0; k < 3; ++k) EXPECT_NE(sim.Play(g.lineup, g.seed + k), SeriesEnd::Stuck);
  return out.str();
}

TEST(SimGolden, SeededTranscriptsAreThoseOfTheEarlierBuild) {
  for (const Golden& g : Goldens) {
    const std::string headless = TranscriptOf<SimTable>(g);
    EXPECT_EQ(headless.size(), g.length) << "mode " << g.mode << " rules " << g.rules;
    EXPECT_EQ(Fnv1a(headless), g.hash) << "mode " << g.mode << " rules " << g.rules;
    EXPECT_EQ(TranscriptOf<RecordedSimTable>(g), headless) << "mode " << g.mode << " rules " << g.rules;
  }
}

// An observer that wants only some events hears only those; the others still hear everything.
TEST(SimGolden, EventsGoOnlyToTheObserversThatWantThem) {
  struct Names : EventObserver {
    explicit Names(std::string_view only) : only(only) {}
    bool Wants(std::string_view name) const override { return only.empty() || name == only; }
    void OnEvent(std::string_view name, std::initializer_list<EventField>) override { heard.emplace_back(name); }
    std::string only;
    std::vector<std::string> heard;
  } plays("play"), all("");
  SimTable sim;
  Table& t = sim.tt.table;
  t.Mode = 1;
  t.observers = {&plays, &all};
  ASSERT_EQ(sim.Play({0, 1, 2, 3, 4}, 5), SeriesEnd::Finished);
  EXPECT_EQ(plays.heard.size(), 250u);  // five games of fifty cards
  EXPECT_EQ(std::count(plays.heard.begin(), plays.heard.end(), "play"), 250);
  EXPECT_EQ(std::count(all.heard.begin(), all.heard.end(), "play"), 250);
  EXPECT_GT(all.heard.size(), plays.heard.size());
  t.observers = {&plays};
  EXPECT_TRUE(t.Wants("play"));
  EXPECT_FALSE(t.Wants("msg"));
}

// The headless table leaves out texts nobody reads: an observer of the characters' and the narrator's
// lines alone hears each one as it is said, as one beside an observer of everything does, and the
// view reads the message line only while somebody wants "msg".
TEST(SimGolden, LinesAreComposedForWhoeverWantsThem) {
  struct Lines : EventObserver {
    explicit Lines(std::string_view only) : only(only) {}
    bool Wants(std::string_view name) const override { return only.empty() || name == only; }
    void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
      if (name != "say") return;
      for (const EventField& f : fields)
        if (f.key == "text") said.push_back(std::get<std::string>(f.value));
    }
    std::string only;
    std::vector<std::string> said;
  };
  const auto linesOf = [](bool alsoAll) {
    Lines say("say"), all("");
    SimTable sim;
    Table& t = sim.tt.table;
    t.Mode = 1;
    t.observers = {&say};
    if (alsoAll) t.observers.push_back(&all);
    EXPECT_EQ(t.view.Reads(Ctl::lblMsg, Prop::Caption), alsoAll);
    EXPECT_EQ(sim.Play({0, 1, 2, 3, 4}, 11), SeriesEnd::Finished);
    return say.said;
  };
  const std::vector<std::string> alone = linesOf(false);
  EXPECT_EQ(alone, linesOf(true));
  EXPECT_GT(std::count_if(alone.begin(), alone.end(),
                          [](const std::string& s) { return s.find("がカードを出す番です") != std::string::npos; }),
            200);
}

// The headless view keeps what the game reads back and nothing else; the full view keeps all.
TEST(SimGolden, TheHeadlessViewKeepsOnlyWhatTheGameReadsBack) {
  HeadlessView headless;
  RecordingView full;
  for (View* v : {static_cast<View*>(&headless), static_cast<View*>(&full)}) {
    v->SetCaption(Ctl::lblMsg, 0, "message");
    v->SetCaption(Ctl::lblRule, 0, "rule line");
    v->SetPicture(Ctl::imgThrownCard, 3, Picture::OfCard(7));
    v->SetPicture(Ctl::imgCard, 2, Picture::OfCard(9));
    v->Move(Ctl::imgCard, 4, 100, 200);
    v->Move(Ctl::lblMsg, 0, 300, 400);
    v->SetVisible(Ctl::btnNotStand, 0, false);
    v->SetEnabled(Ctl::mnuGameStop, 0, false);
  }
  for (const View* v : {static_cast<View*>(&headless), static_cast<View*>(&full)}) {
    EXPECT_EQ(v->Caption(Ctl::lblMsg), "message");
    EXPECT_EQ(v->State(Ctl::imgThrownCard, 3).picture, Picture::OfCard(7));
    EXPECT_EQ(v->Top(Ctl::imgCard, 4), 200);
    EXPECT_FALSE(v->Visible(Ctl::btnNotStand));
  }
  EXPECT_EQ(full.Caption(Ctl::lblRule), "rule line");
  EXPECT_EQ(full.State(Ctl::imgCard, 2).picture, Picture::OfCard(9));
  EXPECT_EQ(full.Left(Ctl::lblMsg), 300);
  EXPECT_FALSE(full.State(Ctl::mnuGameStop).enabled);
  EXPECT_EQ(headless.Caption(Ctl::lblRule), "");
  EXPECT_EQ(headless.State(Ctl::imgCard, 2).picture, Picture::None());
  EXPECT_EQ(headless.Left(Ctl::lblMsg), 0);
  EXPECT_TRUE(headless.State(Ctl::mnuGameStop).enabled);
}

}  // namespace
}  // namespace dw
