// A recorded series played again: simulator transcripts of many rules and modes replay to the very
// same events and totals; pokes, mode changes and a stop come back at the yield they came in; a
// record that is damaged or that the engine plays another way is noticed.
#include <gtest/gtest.h>

#include <sstream>

#include "game/game.h"
#include "game/game_menu.h"
#include "game/relay.h"
#include "game/series_replay.h"
#include "tests/doubles/recorded_sim_table.h"
#include "tests/doubles/test_table.h"
#include "tools/sim/sim_table.h"

namespace dw {
namespace {

std::string TranscriptOf(std::uint64_t seed, int mode, std::string_view rules, double revokeRate,
                         const std::array<int, 5>& lineup = {0, 1, 2, 3, 4}) {
  SimTable sim(revokeRate);
  Table& t = sim.tt.table;
  StoreRules(t, rules);
  t.Mode = static_cast<i16>(mode);
  std::ostringstream out;
  TranscriptWriter w(out);
  t.observers.push_back(&w);
  sim.Play(lineup, seed);
  return out.str();
}

// A table like the program's: the relays over the test doubles; the bid dialog answered by the
// replay, message boxes reported and answered OK, the view's texts reported.
struct ReplayTable {
  ReplayTable() : relayHost(host), relayStore(store), table(view, relayHost, relayStore, media) {
    view.recording = false;
    view.onChange = [this](Ctl c, int i, Prop what) { ReportViewChange(table, c, i, what); };
    view.onMsgBox = [this](std::string_view text, MsgBoxStyle, std::string_view title) {
      ReportMessageBox(table, title, text);
      return MsgBoxResult::Ok;
    };
    view.onBidDialog = [this](BidDialogMode mode, int) { return replay ? replay->Answer(mode) : BidDialogResult{}; };
  }
  // Plays the record through; true when it ran to its end without a difference.
  bool Replay(const RecordedSeries& record, std::ostream* continued = nullptr) {
    replay = std::make_unique<SeriesReplay>(table, relayHost, record);
    TranscriptWriter tail(continued ? *continued : std::cerr);
    if (continued) replay->SetSink(&tail);
    replay->Start();
    while (replay->Step()) {
    }
    for (int s = 1; s <= 5; ++s) {
      totals[static_cast<std::size_t>(s)] = 0;
      for (int g = 1; g <= 5; ++g) totals[static_cast<std::size_t>(s)] += table.Player[s].Points[g];
    }
    // The final score table's OK.
    if (table.GameStopped != 0 && table.GameNo > 5 && !table.Player[HumanSeat].Name.empty()) ClearWindow(table);
    const bool clean = !replay->Diverged() && replay->PastRecord();
    replay.reset();
    return clean;
  }
  RecordingView view;
  VirtualHost host;
  MemoryStore store;
  SilentMedia media;
  RelayHost relayHost;
  RelayStore relayStore;
  Table table;
  std::unique_ptr<SeriesReplay> replay;
  std::array<long, 6> totals{};  // seats 1..5, as the replay ended
};

TEST(SeriesReplay, SimulatorSeriesReplayToTheirTotals) {
  struct Case {
    std::uint64_t seed;
    int mode;
    const char* rules;
    double revoke;
  };
  const Case cases[] = {
      {1, 1, "", 0},
      {2, 2, "", 0.3},
      {3, 2, "Joker=1,JokerPass=3,CutGame=True,Restand=True", 0.2},
      {4, 1, "Joker=1,JokerPass=15,DISABLERequest=7,Restand=True,HideCards=True", 0},
      {5, 2, "NoVordane=True,Same2=2,Yoromeki=True,Perfect=True", 0.1},
      {6, 1, "Joker=2,Min=12,UraJackHiden=True,CutGame=True", 0},
      {7, 2, "Joker=3,SAasAlmighty=False,TJasSeiJack=False,NoVordane=True", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const std::string transcript = TranscriptOf(c.seed, c.mode, c.rules, c.revoke);
    const RecordReading reading = ReadRecord(transcript);
    ASSERT_TRUE(reading.series) << reading.error;
    const RecordedSeries& r = *reading.series;
    ReplayTable rt;
    EXPECT_TRUE(rt.Replay(r));
    if (r.totals) {
      EXPECT_EQ(reading.state, RecordState::Finished);
      for (int s = 1; s <= 5; ++s) EXPECT_EQ(rt.totals[static_cast<std::size_t>(s)], (*r.totals)[static_cast<std::size_t>(s)]);
    }
    // The replay never touched the records; the store saw only the rules.
    EXPECT_EQ(rt.store.sections.count("Pelk"), r.totals ? 1u : 0u);
  }
}

// The window writes what it alone knows: a poke in a pause, a poke while the human decides, a
// change of the message mode. Played again at those yields they give the same series.
TEST(SeriesReplay, InputsComeBackAtTheirYield) {
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The original: the built-in player, with inputs given at chosen yields.
    RecordedSimTable sim(0);
    Table& t = sim.tt.table;
    RelayHost relay(sim.tt.host);
    // A table over the relay: rebuild the sim table's bindings by hand.
    Table played(sim.tt.view, relay, sim.tt.store, sim.tt.media);
    sim.tt.view.onChange = [&played](Ctl c, int i, Prop what) { ReportViewChange(played, c, i, what); };
    sim.tt.view.onMsgBox = [&played](std::string_view text, MsgBoxStyle, std::string_view title) {
      ReportMessageBox(played, title, text);
      return MsgBoxResult::Ok;
    };
    sim.tt.view.onBidDialog = [&](BidDialogMode mode, int d) { return sim.player.AnswerBidDialog(played, mode, d); };
    (void)t;
    std::ostringstream out;
    TranscriptWriter w(out);
    played.observers.push_back(&w);
    played.Mode = 2;
    const auto note = [&](std::string act, std::string field, long value) {
      out << "{\"ev\":\"input\",\"act\":\"" << act << "\"" << (field.empty() ? "" : ",\"" + field + "\":" + std::to_string(value))
          << ",\"yield\":" << relay.Current() << "}\n";
    };
    relay.SetOnYield([&](std::uint64_t y) {
      if (y % 97 == 0) {
        note("poke", "seat", static_cast<long>(1 + y % 4));
        btnPlayerName_Click(played, static_cast<int>(1 + y % 4));
      }
      if (y == 400 || y == 1400) {
        const int mode = played.Mode == 2 ? 1 : 2;
        note("mode", "mode", mode);
        if (mode == 2) mnuOptionModeChat_Click(played);
        else mnuOptionModeNormal_Click(played);
      }
    });
    sim.player.Reseed(seed);
    played.host.SetFixedSeed(seed);
    SeatPlayers(played, {0, 5, 6, 7, 8}, "プレイヤー");
    ReportSeriesStart(played, seed);
    StartGame(played);
    for (int n = 0; played.GameStopped == 0 && n < 100000; ++n) {
      if (n % 3 == 0) {
        note("poke", "seat", 1 + n % 4);
        btnPlayerName_Click(played, 1 + n % 4);
      }
      if (!sim.player.Act(played)) break;
    }
    relay.SetOnYield({});
    const RecordReading reading = ReadRecord(out.str());
    ASSERT_TRUE(reading.series) << reading.error;
    ASSERT_TRUE(reading.series->totals);
    EXPECT_GT(reading.series->inputs.size(), 60u);
    ReplayTable rt;
    EXPECT_TRUE(rt.Replay(*reading.series));
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(rt.totals[static_cast<std::size_t>(s)], (*reading.series->totals)[static_cast<std::size_t>(s)]);
  }
}

// A record cut off anywhere is played to its end and then on; the events after its end go to the
// record being continued, which then reads as the whole series.
TEST(SeriesReplay, ARecordCutShortContinuesToTheWholeSeries) {
  const std::string whole = TranscriptOf(21, 2, "Joker=1,Restand=True", 0.1, {0, 9, 10, 11, 1});
  const std::size_t lines = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '\n'));
  for (double at : {0.0005, 0.1, 0.37, 0.5, 0.81, 0.95}) {
    SCOPED_TRACE("cut at " + std::to_string(at));
    std::size_t cut = 0;
    for (std::size_t n = 0, want = static_cast<std::size_t>(lines * at); n <= want; ++n) cut = whole.find('\n', cut) + 1;
    const RecordReading reading = ReadRecord(std::string_view(whole).substr(0, cut));
    ASSERT_TRUE(reading.series) << reading.error;
    EXPECT_EQ(reading.state, RecordState::Unfinished);
    ReplayTable rt;
    std::ostringstream rest;
    ASSERT_TRUE(rt.Replay(*reading.series, &rest));
    // The replay waits for the human's next decision; the built-in player would not decide as the
    // original did, so the rest is compared as far as it goes.
    const std::string continued = whole.substr(0, cut) + rest.str();
    EXPECT_EQ(continued, whole.substr(0, continued.size()));
    EXPECT_GT(continued.size(), cut - 1);
  }
}

TEST(SeriesReplay, DamagedRecordsAreRefused) {
  const std::string whole = TranscriptOf(31, 1, "", 0);
  const std::string firstLine = whole.substr(0, whole.find('\n') + 1);
  struct Case {
    std::string text;
    bool readable;
  };
  const Case cases[] = {
      {"", false},
      {"not json\n", false},
      {"{\"ev\":\"deal\",\"game\":1}\n", false},
      {firstLine + "{\"ev\":\"play\",\"seat\":5,\"card\":99}\n", false},
      {firstLine + "{\"ev\":\"input\",\"act\":\"poke\",\"seat\":2}\n", false},  // no moment
      {firstLine + "{\"ev\":\"bid\",\"seat\":5,\"act\":\"stand\"}\n", false},   // no contract
      {firstLine + "garbage\n{\"ev\":\"status\",\"text\":\"\"}\n", false},
      {firstLine + "{\"ev\":\"status\",\"te", true},  // the last line cut short is left out
      {whole, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const RecordReading reading = ReadRecord(c.text);
    EXPECT_EQ(reading.series.has_value(), c.readable) << reading.error;
    EXPECT_EQ(reading.error.empty(), c.readable);
  }
  // A record another version would have played differently: a card of another deal.
  std::string changed = whole;
  const std::size_t deal = changed.find("{\"ev\":\"deal\"");
  const std::size_t digit = changed.find_first_of("123456789", changed.find("\"hands\":[[", deal) + 10);
  changed[digit] = changed[digit] == '9' ? '8' : static_cast<char>(changed[digit] + 1);
  const RecordReading reading = ReadRecord(changed);
  ASSERT_TRUE(reading.series);
  ReplayTable rt;
  EXPECT_FALSE(rt.Replay(*reading.series));
}

TEST(SeriesReplay, RecordStates) {
  const std::string head = TranscriptOf(41, 1, "", 0);
  const std::string series = head.substr(0, head.find('\n') + 1);
  EXPECT_EQ(ReadRecord(head).state, RecordState::Finished);
  EXPECT_EQ(ReadRecord(series).state, RecordState::Unfinished);
  EXPECT_EQ(ReadRecord(series + "{\"ev\":\"resumed\"}\n").state, RecordState::Unfinished);
  EXPECT_EQ(ReadRecord(series + "{\"ev\":\"input\",\"act\":\"stop\",\"yield\":3}\n").state, RecordState::Stopped);
  EXPECT_EQ(ReadRecord(series + "{\"ev\":\"abandoned\",\"reason\":\"declined\"}\n").state, RecordState::Abandoned);
  EXPECT_EQ(ReadRecord(series + "{\"ev\":\"revoke\",\"game\":2,\"act\":\"quit\",\"state\":6}\n").state,
            RecordState::Finished);
}

TEST(Relay, TheStoreKeepsWritesWhileSealed) {
  MemoryStore inner;
  RelayStore store(inner);
  store.SaveSetting("Option", "Mode", "2");
  store.Seal();
  store.SaveSetting("Option", "Mode", "1");
  store.SaveSetting("Pelk", "Kaisu", "3");
  store.DeleteSetting("Rules");
  EXPECT_EQ(store.GetSetting("Option", "Mode", ""), "1");
  EXPECT_EQ(store.GetSetting("Pelk", "Kaisu", "0"), "3");
  store.Unseal();
  EXPECT_EQ(store.GetSetting("Option", "Mode", ""), "2");
  EXPECT_EQ(store.GetSetting("Pelk", "Kaisu", "0"), "0");
  EXPECT_EQ(inner.writes, 1);
}

}  // namespace
}  // namespace dw
