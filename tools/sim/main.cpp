// dwelkin-sim: plays series at a table without a window. Seats 1..4 are the characters of the
// line-up, seat 5 the built-in player; pauses take no time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ai/expert.h"
#include "ai/fair.h"
#include "core/rules.h"
#include "core/version.h"
#include "talk/roster.h"
#include "tools/sim/duplicate.h"
#include "tools/sim/observers.h"
#include "tools/sim/sim_table.h"

namespace dw {
namespace {

constexpr const char* Usage =
    "usage: dwelkin-sim [options]\n"
    "  --series N            series to play (default 1)\n"
    "  --seed S              seed of the first series; series k plays under S + k - 1\n"
    "                        (default: from the clock)\n"
    "  --lineup a,b,c,d      characters of seats 1..4, by number 1..11 or by name (default 1,2,3,4)\n"
    "  --mode normal|chat    message mode (default normal)\n"
    "  --rules KEY=VALUE,... rule settings as stored, e.g. Joker=1,JokerPass=3,Same2=1,CutGame=True\n"
    "  --revoke-rate P       in chat mode, seat 5 fails to follow suit with probability P (default 0)\n"
    "  --transcript FILE     write every event as JSON Lines to FILE ('-' for standard output)\n"
    "  --show                print the series in readable Japanese as it is played\n"
    "  --fair                the characters play fair: they never look at a card their seat cannot see\n"
    "  --fair-worlds K       worlds a fair decision samples (default 9)\n"
    "  --expert-seats a,b    the expert plays the cards of these seats (1..5)\n"
    "  --expert-worlds N     worlds the expert samples for each card (default 150)\n"
    "  --version             print the version and exit\n"
    "  --help                print this help and exit\n"
    "duplicate tournaments:\n"
    "  --duplicate           play every deal once for each rotation of the line-up over seats 1..4\n"
    "  --deals N             deals to play (default 1000); --seed seeds their own random stream\n"
    "  --baseline open|fair  also play every deal at a table of all-seeing (open) or fair characters\n"
    "                        without the expert, and report each player's difference\n"
    "  --threads T           tables played side by side (default 1); the result does not depend on it\n";

static_assert(DefaultFairWorlds == 9 && DefaultExpertWorlds == 150, "the usage names the defaults");

// The optional members tell an option not given from one given with its default value. The line-up
// stays text because names can only be resolved once there is a table.
struct SimOptions {
  long series = 1;
  std::optional<std::uint64_t> seed;
  std::array<int, 5> lineup{0, 1, 2, 3, 4};
  std::string lineupText;
  int mode = 1;
  std::vector<std::pair<std::string, std::string>> rules;
  double revokeRate = 0;
  std::string transcript;
  bool show = false;
  TablePlay play;
  bool duplicate = false;
  std::optional<long> deals;
  std::optional<TablePlay> baseline;
  int threads = 1;
};

// The end of the text counts as a separator, so "1,,3" gives "1", "" and "3", and an empty text
// gives one empty part. Callers therefore see empty items and can refuse them.
std::vector<std::string> Split(std::string_view text, char by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == by) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Returns false so that a check can end with "return Fail(...)".
bool Fail(const std::string& message) {
  std::cerr << "dwelkin-sim: " << message << "\n" << Usage;
  return false;
}

// Options are handled in the order given, and checks that involve several of them wait until the
// end. Options without a value must be dealt with before the next argument is taken as one.
bool ParseArgs(int argc, char** argv, SimOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--show") {
      o.show = true;
      continue;
    }
    if (arg == "--fair") {
      o.play.fair = true;
      continue;
    }
    if (arg == "--duplicate") {
      o.duplicate = true;
      continue;
    }
    // Leaves at once: errors in earlier arguments have been reported by then, and later arguments
    // are not read.
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      std::exit(0);
    }
    if (arg == "--version" || arg == "-v") {
      std::cout << "dwelkin-sim " << ProductVersion << "\n";
      std::exit(0);
    }
    if (i + 1 >= argc) return Fail("missing value after " + arg);
    const std::string value = argv[++i];
    if (arg == "--series") {
      const auto n = ParseInteger(value);
      if (!n || *n < 1) return Fail("--series wants a whole number of at least 1");
      o.series = *n;
    } else if (arg == "--seed") {
      const auto n = ParseInteger(value);
      if (!n || *n < 0) return Fail("--seed wants a whole number of at least 0");
      o.seed = static_cast<std::uint64_t>(*n);
    } else if (arg == "--lineup") {
      o.lineupText = value;
    } else if (arg == "--mode") {
      if (value == "normal") o.mode = 1;
      else if (value == "chat") o.mode = 2;
      else return Fail("--mode is normal or chat");
    } else if (arg == "--rules") {
      for (auto& [key, setting] : RuleItems(value)) {
        if (key.empty()) return Fail("--rules wants KEY=VALUE items, not '" + setting + "'");
        o.rules.emplace_back(std::move(key), std::move(setting));
      }
    } else if (arg == "--revoke-rate") {
      char* end = nullptr;
      o.revokeRate = std::strtod(value.c_str(), &end);
      // Refuses text without a number and text with something after it. The range test is negated
      // so that "nan", which strtod accepts and which fails every comparison, is refused too.
      if (end == value.c_str() || *end != '\0' || !(o.revokeRate >= 0 && o.revokeRate <= 1))
        return Fail("--revoke-rate wants a probability between 0 and 1");
    } else if (arg == "--transcript") {
      o.transcript = value;
    } else if (arg == "--fair-worlds" || arg == "--expert-worlds") {
      const auto n = ParseInteger(value);
      // ApplyTo later narrows these counts to i16, so the upper limit has to stay within its
      // range.
      if (!n || *n < 1 || *n > 1000) return Fail(arg + " wants a whole number from 1 to 1000");
      (arg == "--fair-worlds" ? o.play.fairWorlds : o.play.expertWorlds) = static_cast<int>(*n);
    } else if (arg == "--expert-seats") {
      for (const std::string& item : Split(value, ',')) {
        const auto n = ParseInteger(item);
        if (!n || *n < 1 || *n > 5) return Fail("--expert-seats wants seats 1..5, as 5 or 1,3");
        // Seats add up when the option is given more than once.
        o.play.expert[*n] = true;
      }
    } else if (arg == "--deals") {
      const auto n = ParseInteger(value);
      if (!n || *n < 1 || *n > 10000000) return Fail("--deals wants a whole number of at least 1");
      o.deals = *n;
    } else if (arg == "--baseline") {
      if (value != "open" && value != "fair") return Fail("--baseline is open or fair");
      // Only the kind of play is set here, because --fair-worlds may still follow; Run copies that
      // number over later. The expert seats stay empty.
      TablePlay b;
      b.fair = value == "fair";
      o.baseline = b;
    } else if (arg == "--threads") {
      const auto n = ParseInteger(value);
      if (!n || *n < 1 || *n > 256) return Fail("--threads wants a whole number from 1 to 256");
      o.threads = static_cast<int>(*n);
    } else {
      return Fail("unknown option " + arg);
    }
  }
  // An explicit --threads 1 looks the same as the default and passes; so does --series 1 below.
  if (!o.duplicate && (o.deals || o.baseline || o.threads != 1))
    return Fail("--deals, --baseline and --threads are for --duplicate");
  if (o.duplicate && (o.show || !o.transcript.empty() || o.series != 1))
    return Fail("--duplicate plays --deals, without --series, --show or --transcript");
  return true;
}

// The characters by number or by full name; four different ones.
bool ResolveLineup(Table& t, SimOptions& o) {
  // Without --lineup the default characters 1 to 4 stand.
  if (o.lineupText.empty()) return true;
  const std::vector<std::string> names = Split(o.lineupText, ',');
  if (names.size() != 4) return Fail("--lineup wants four characters");
  for (int s = 1; s <= 4; ++s) {
    // 0 means not found yet. A number from 1 to 11 is taken first; anything else, a number such as
    // 12 included, is compared with the full names.
    int cp = 0;
    if (const auto n = ParseInteger(names[s - 1]); n && *n >= 1 && *n <= 11) cp = static_cast<int>(*n);
    for (int c = 1; c <= 11 && cp == 0; ++c)
      if (FullName(t, c) == names[s - 1]) cp = c;
    if (cp == 0) return Fail("no character '" + names[s - 1] + "' (1..11 or a name)");
    // The duplicate summary finds a player's seat by character, which needs four different ones.
    for (int before = 1; before < s; ++before)
      if (o.lineup[before] == cp) return Fail("a character can sit only once");
    o.lineup[s] = cp;
  }
  return true;
}

// The rules go through the settings store as the program keeps them; a value the game would not
// take as given is refused.
bool ApplyRules(Table& t, const SimOptions& o) {
  for (const auto& [key, value] : o.rules) t.store.SaveSetting(RulesSection, key, value);
  LoadRules(t);
  // Reads back what the game made of the settings, so that a value it changed or ignored shows up
  // as a difference.
  const auto values = RuleValues(t);
  for (const auto& [key, value] : o.rules) {
    // Keys must match exactly, upper and lower case included.
    const auto rule = std::find_if(values.begin(), values.end(), [&](const auto& kv) { return kv.first == key; });
    if (rule == values.end()) return Fail("no rule " + key);
    // The rules named here hold whole numbers, and the others are read as booleans and widened to
    // long for the comparison. A text that does not parse is refused as well. If a key is given
    // twice with different values, the last is the one stored, so the two cannot both pass.
    const auto given = (rule->first == "Same2" || rule->first == "DISABLERequest" || rule->first == "Joker" ||
                        rule->first == "JokerPass" || rule->first == "Min")
                           ? ParseInteger(value)
                           : std::optional<long>(ParseBoolean(value));
    if (!given || *given != rule->second)
      return Fail("rule " + key + "=" + value + " is not a value the game takes" +
                  (key == "JokerPass" ? " (JokerPass needs Joker=1)" : ""));
  }
  return true;
}

// The exit code is 2 for bad options, 1 for a stuck series or a transcript that cannot be written,
// and 0 otherwise.
int Run(int argc, char** argv) {
  SimOptions o;
  if (!ParseArgs(argc, argv, o)) return 2;
  // The table comes first because names and rules are checked against it. A duplicate tournament
  // uses it for nothing else but the printed names; its workers build their own.
  SimTable sim(o.revokeRate);
  Table& t = sim.tt.table;
  if (!ResolveLineup(t, o) || !ApplyRules(t, o)) return 2;
  t.Mode = static_cast<i16>(o.mode);
  // The shift binds tighter than the mask, so the clock is halved first and then cut to the mask.
  // The summary prints the seed, so a run seeded from the clock can be repeated with --seed.
  const std::uint64_t seed =
      o.seed.value_or(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) >> 1 &
                      0x7fffffffffffull);
  if (o.duplicate) {
    DuplicateOptions d;
    d.deals = o.deals.value_or(d.deals);
    d.seed = seed;
    d.lineup = o.lineup;
    d.mode = o.mode;
    d.rules = o.rules;
    d.revokeRate = o.revokeRate;
    d.play = o.play;
    d.withBaseline = o.baseline.has_value();
    if (o.baseline) {
      d.baseline = *o.baseline;
      // Both tables sample the same number of worlds, so a fair table and a fair baseline do not
      // differ in that.
      d.baseline.fairWorlds = o.play.fairWorlds;
    }
    d.threads = o.threads;
    const DuplicateResult r = PlayDuplicate(d);
    // Indexed by character number, with entry 0 unused.
    std::vector<std::string> names(12);
    for (int c = 1; c <= 11; ++c) names[c] = FullName(t, c);
    PrintDuplicate(d, r, names, std::cout);
    if (r.stuck != 0) std::cout << "STUCK " << r.stuck << "\n";
    return r.stuck == 0 ? 0 : 1;
  }
  o.play.ApplyTo(t);

  // Declared before the writer so that it is destroyed after it.
  std::ofstream file;
  std::unique_ptr<TranscriptWriter> transcript;
  if (o.transcript == "-") {
    transcript = std::make_unique<TranscriptWriter>(std::cout);
  } else if (!o.transcript.empty()) {
    // Binary mode keeps line ends as the writer puts them out on every platform.
    file.open(o.transcript, std::ios::binary | std::ios::trunc);
    if (!file) {
      std::cerr << "dwelkin-sim: cannot write " << o.transcript << "\n";
      return 1;
    }
    transcript = std::make_unique<TranscriptWriter>(file);
  }
  SeriesStats stats(t);
  t.observers.push_back(&stats);
  if (transcript) t.observers.push_back(transcript.get());
  std::optional<ShowPrinter> show;
  if (o.show) t.observers.push_back(&show.emplace(t, std::cout));

  long stopped = 0, stuck = 0;
  const auto start = std::chrono::steady_clock::now();
  // With --seed 7 and --series 3 the seeds are 7, 8 and 9, so the third series can be asked for
  // alone with --seed 9.
  for (long k = 0; k < o.series; ++k) {
    switch (sim.Play(o.lineup, seed + static_cast<std::uint64_t>(k))) {
      case SeriesEnd::Finished: break;
      case SeriesEnd::Stopped: ++stopped; break;
      case SeriesEnd::Stuck: ++stuck; break;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The printer goes before the summary is written. No series may be played from here on, since
  // t.observers still holds its address.
  if (show) show.reset();
  // Flushing first brings out write errors that were still waiting in the buffer. A file that was
  // never opened has not failed, so runs without one pass.
  if (file) file.flush();
  if (file.fail()) {
    std::cerr << "dwelkin-sim: writing " << o.transcript << " failed\n";
    return 1;
  }

  // With the transcript on standard output, the summary moves to standard error to stay out of the
  // JSON Lines.
  std::ostream& out = o.transcript == "-" ? std::cerr : std::cout;
  out << "series " << o.series << " (finished " << stats.finished << ", ended by the characters " << stopped
      << (stuck ? ", STUCK " + std::to_string(stuck) : std::string()) << "), seed " << seed << ", games "
      << stats.games << ", " << seconds << " s, " << (seconds > 0 ? stats.games / seconds : 0) << " games/s\n";
  stats.Print(out);
  return stuck == 0 ? 0 : 1;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) { return dw::Run(argc, argv); }
