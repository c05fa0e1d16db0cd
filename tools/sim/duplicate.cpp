/*
 * Plays numbered deals in series of five, each series once per rotation of the line-up at one or
 * two tables, and reduces the points to means with 95 % intervals. PlayDuplicate sizes the result
 * arrays and starts the workers, which draw series numbers from one shared counter and each play
 * on a table of their own. The table's DealSource hook fixes the deck and the chance of a deal
 * from its numbers and aims the ScoreCatcher at the slot to fill. Once the workers have joined,
 * deals without a score in every rotation are marked, and PrintDuplicate averages over the
 * complete ones alone.
 */
#include "tools/sim/duplicate.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "ai/expert.h"
#include "ai/fair.h"
#include "bidding/aide.h"
#include "game/game.h"
#include "tools/sim/sim_table.h"

namespace dw {

namespace {

// Deals are handed out by the series: GameNo 3 of series 2 is deal 2 * 5 + 3 - 1 = 12.
constexpr int GamesPerSeries = 5;

// The purpose keeps streams of the same deal apart: 0 shuffles, 1 to 3 seed the host, the built-in
// player and SampleRandom, 4 draws the trump, and 5 seeds a series. Purposes 0 to 4 must not
// depend on the rotation or the table, or the comparisons would no longer be paired.
std::uint64_t Mix(std::uint64_t seed, long deal, int dealing, int purpose) {
  Random r(seed ^ (static_cast<std::uint64_t>(deal) * 0x9E3779B97F4A7C15ull) ^
           (static_cast<std::uint64_t>(dealing) * 0xC2B2AE3D27D4EB4Full) ^
           (static_cast<std::uint64_t>(purpose) * 0x165667B19E3779F9ull));
  r.Bits();
  return r.Bits();
}

// Catches the points of every game scored.
class ScoreCatcher : public EventObserver {
 public:
  // Both pointers are aimed together by the deal hook. A null target, as at the start of each
  // series, makes a score be ignored.
  std::array<short, 6>* target = nullptr;
  bool* scored = nullptr;
  bool Wants(std::string_view name) const override { return name == "score"; }
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    if (name != "score" || target == nullptr) return;
    for (const EventField& f : fields) {
      if (f.key != "points" || !std::holds_alternative<std::vector<long>>(f.value)) continue;
      const auto& points = std::get<std::vector<long>>(f.value);
      // The event lists seat 1 first at index 0, while the target leaves its element 0 unused.
      for (std::size_t s = 0; s < points.size() && s < 5; ++s) (*target)[s + 1] = static_cast<short>(points[s]);
      *scored = true;
    }
  }
};

// Writes to res without a lock. That works because a series number goes to one worker only, so no
// two of them touch the same deal, and because the arrays keep their size while workers run.
void Worker(const DuplicateOptions& o, DuplicateResult& res, std::atomic<long>& nextSeries, long seriesCount,
            std::atomic<long>& stuck) {
  SimTable sim(o.revokeRate);
  Table& t = sim.tt.table;
  StoreRules(t, "");
  // The given rules have to be in the store before LoadRules runs.
  for (const auto& [key, value] : o.rules) t.store.SaveSetting(RulesSection, key, value);
  LoadRules(t);
  t.Mode = static_cast<i16>(o.mode);
  ScoreCatcher catcher;
  t.observers.push_back(&catcher);
  // An observer shared by several workers would be called from several threads at once.
  if (o.watch != nullptr && o.threads == 1) t.observers.push_back(o.watch);

  // The hook captures these by reference and reads them during sim.Play, so the loops below must
  // set them before each call.
  long series = 0, lastDeal = -1;
  int tableIndex = 0, rotation = 0, dealing = 0;
  t.DealSource = [&](Table& table, std::array<Card, 54>& deck) {
    const long deal = series * GamesPerSeries + table.GameNo - 1;
    // With 12 deals, series 2 holds deals 10 and 11; from GameNo 3 on there is nothing left to
    // deal.
    if (table.GameNo < 1 || table.GameNo > GamesPerSeries || deal >= o.deals) {
      ClearWindow(table);  // the last series has fewer deals
      return true;
    }
    // The same deal asked for again is a redeal after a throw-in and gets the next deck of its
    // stream. Every rotation starts again at dealing 0, so all of them meet the same decks in the
    // same order.
    dealing = deal == lastDeal ? dealing + 1 : 0;
    lastDeal = deal;
    deck = DuplicateDeck(o.seed, deal, dealing, DeckSize(table));
    // Everything that chance decides in this deal starts alike in every rotation.
    table.host.SetFixedSeed(Mix(o.seed, deal, dealing, 1));
    sim.player.Reseed(Mix(o.seed, deal, dealing, 2));
    table.SampleRandom.Seed(Mix(o.seed, deal, dealing, 3));
    table.Trump = static_cast<i16>(1 + Mix(o.seed, deal, dealing, 4) % 4);
    // The aide card is worked out from the trump, so the trump has to be set first.
    Aide aide = RoleCardAide(table, 0, table.Trump);
    table.AideCard = aide.card;
    table.AideCardText = std::move(aide.text);
    catcher.target = &res.points[tableIndex][deal][rotation];
    catcher.scored = &res.scored[tableIndex][deal][rotation];
    return true;
  };

  const int tables = o.withBaseline ? 2 : 1;
  for (;;) {
    series = nextSeries++;
    if (series >= seriesCount) break;
    // ApplyTo sets each switch both ways, so nothing of the first table's play carries over to the
    // baseline.
    for (tableIndex = 0; tableIndex < tables; ++tableIndex) {
      (tableIndex == 0 ? o.play : o.baseline).ApplyTo(t);
      for (rotation = 0; rotation < 4; ++rotation) {
        std::array<int, 5> lineup{};
        for (int s = 1; s <= 4; ++s) lineup[s] = RotatedCharacter(o.lineup, rotation, s);
        // Without this reset, a new rotation opening with the deal last dealt would count it as a
        // redeal and get another deck.
        lastDeal = -1;
        catcher.target = nullptr;
        // The series number stands in for the deal here, and tableIndex * 4 + rotation gives 0 to
        // 7, a different seed for each pass.
        if (sim.Play(lineup, Mix(o.seed, series, tableIndex * 4 + rotation, 5)) == SeriesEnd::Stuck) ++stuck;
      }
    }
  }
}

struct Interval {
  double mean = 0, half = 0;
};

// The half-width is 1.96 standard errors, with n - 1 in the variance. For 1 and 3 the mean is 2,
// ss is 2 and the half-width 1.96 * sqrt(2 / 1 / 2) = 1.96. A single value keeps a half-width of
// 0.
Interval Of(const std::vector<double>& x) {
  Interval r;
  const double n = static_cast<double>(x.size());
  if (x.empty()) return r;
  for (double v : x) r.mean += v;
  r.mean /= n;
  if (x.size() < 2) return r;
  double ss = 0;
  for (double v : x) ss += (v - r.mean) * (v - r.mean);
  r.half = 1.96 * std::sqrt(ss / (n - 1) / n);
  return r;
}

std::string Show(const Interval& i) {
  char text[64];
  std::snprintf(text, sizeof text, "%+7.3f ± %.3f", i.mean, i.half);
  return text;
}

std::string Pad(std::string text, std::size_t width) {
  // Names are ASCII; the built-in player's label is counted by characters.
  std::size_t chars = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  if (chars < width) text.append(width - chars, ' ');
  return text;
}

}  // namespace

void TablePlay::ApplyTo(Table& t) const {
  t.FairPlay = fair ? True : False;
  t.FairWorlds = static_cast<i16>(fairWorlds);
  for (int s = 1; s <= 5; ++s) t.ExpertSeat[s] = expert[s] ? True : False;
  t.ExpertWorlds = static_cast<i16>(expertWorlds);
  bool anyExpert = false;
  for (int s = 1; s <= 5; ++s) anyExpert = anyExpert || expert[s];
  // The log is switched on for fair play and for an expert in any seat, 5 included.
  t.KeepPlayLog = fair || anyExpert ? True : False;
}

std::string TablePlay::Describe() const {
  std::string text;
  if (fair) {
    text.append("fair characters (").append(std::to_string(fairWorlds > 0 ? fairWorlds : DefaultFairWorlds));
    text.append(" worlds a decision)");
  } else {
    text.append("all-seeing characters");
  }
  std::string seats;
  for (int s = 1; s <= 5; ++s) {
    if (!expert[s]) continue;
    if (!seats.empty()) seats.push_back(',');
    seats.append(std::to_string(s));
  }
  if (!seats.empty()) {
    // Seats are single digits, so a list longer than one character names several of them, as in
    // "1,3".
    text.append(", the expert playing seat").append(seats.size() > 1 ? "s " : " ").append(seats);
    text.append(" (").append(std::to_string(expertWorlds > 0 ? expertWorlds : DefaultExpertWorlds));
    text.append(" worlds a card)");
  }
  return text;
}

std::array<Card, 54> DuplicateDeck(std::uint64_t seed, long deal, int dealing, int deckSize) {
  std::array<Card, 54> deck{};
  for (int c = 1; c <= deckSize; ++c) deck[c] = static_cast<Card>(c);
  Random r(Mix(seed, deal, dealing, 0));
  // Shuffles from the top down, swapping place i with one of 1 to i, itself included. Element 0 is
  // never touched.
  for (int i = deckSize; i > 1; --i) std::swap(deck[i], deck[1 + static_cast<int>(r.Bits() % static_cast<std::uint64_t>(i))]);
  return deck;
}

DuplicateResult PlayDuplicate(const DuplicateOptions& o) {
  DuplicateResult res;
  res.deals = o.deals;
  const int tables = o.withBaseline ? 2 : 1;
  res.points.assign(tables, std::vector<std::array<std::array<short, 6>, 4>>(o.deals));
  res.scored.assign(tables, std::vector<std::array<bool, 4>>(o.deals));
  // Rounds up, so that 12 deals make 3 series, the last one short.
  const long seriesCount = (o.deals + GamesPerSeries - 1) / GamesPerSeries;
  std::atomic<long> next{0}, stuck{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  // More threads than series would find no work. The calling thread is one of them, hence the loop
  // from 1.
  const int threads = std::max(1, std::min<int>(o.threads, static_cast<int>(seriesCount)));
  for (int i = 1; i < threads; ++i)
    workers.emplace_back([&] { Worker(o, res, next, seriesCount, stuck); });
  Worker(o, res, next, seriesCount, stuck);
  for (auto& w : workers) w.join();
  res.stuck = stuck;
  res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Filled only after the join: vector<bool> packs its bits, so even different deals could not be
  // written from different threads.
  res.complete.assign(o.deals, true);
  for (long d = 0; d < o.deals; ++d)
    for (int tab = 0; tab < tables; ++tab)
      for (int r = 0; r < 4; ++r)
        if (!res.scored[tab][d][r]) res.complete[d] = false;
  return res;
}

void PrintDuplicate(const DuplicateOptions& o, const DuplicateResult& r, const std::vector<std::string>& names,
                    std::ostream& out) {
  long used = 0;
  for (long d = 0; d < r.deals; ++d) used += r.complete[d];
  out << "duplicate: " << r.deals << " deals, each played in 4 rotations";
  if (o.withBaseline) out << " at two tables";
  out << ", deal seed " << o.seed << ", " << r.seconds << " s\n";
  out << "table: " << o.play.Describe() << "\n";
  if (o.withBaseline) out << "baseline: " << o.baseline.Describe() << "\n";
  if (used < r.deals)
    out << "deals left out (not scored in every rotation, a game ended by a breach): " << r.deals - used << "\n";
  out << "points per game, mean over the deals with its 95 % interval (paired over the deals)\n";

  // The seat of character p in rotation rot.
  const auto seatOf = [&](int p, int rot) {
    // Inverts RotatedCharacter by search: with line-up 1,2,3,4 and rotation 1, character 1 is
    // found in seat 4. The characters must differ for the answer to be unique.
    for (int s = 1; s <= 4; ++s)
      if (RotatedCharacter(o.lineup, rot, s) == o.lineup[p]) return s;
    return 0;
  };
  // Each complete deal gives one value, and differences are taken within the deal before
  // averaging, so that the luck of the cards common to both sides cancels out.
  const auto perDeal = [&](auto&& value) {
    std::vector<double> x;
    for (long d = 0; d < r.deals; ++d)
      if (r.complete[d]) x.push_back(value(d));
    return x;
  };
  const auto playerMean = [&](int tab, int p, long d) {
    double sum = 0;
    for (int rot = 0; rot < 4; ++rot) sum += r.points[tab][d][rot][seatOf(p, rot)];
    return sum / 4;
  };
  const auto seatMean = [&](int tab, int s, long d) {
    double sum = 0;
    for (int rot = 0; rot < 4; ++rot) sum += r.points[tab][d][rot][s];
    return sum / 4;
  };
  const auto name = [&](int p) { return names[o.lineup[p]]; };

  out << "player    mean per game\n";
  for (int p = 1; p <= 4; ++p)
    out << Pad(name(p), 10) << Show(Of(perDeal([&](long d) { return playerMean(0, p, d); })))
        << "\n";
  for (int s = 1; s <= 5; ++s)
    out << "seat " << s << "    " << Show(Of(perDeal([&](long d) { return seatMean(0, s, d); }))) << "\n";
  out << "differences between players, per game\n";
  for (int p = 1; p <= 4; ++p)
    for (int q = p + 1; q <= 4; ++q)
      out << Pad(name(p) + " - " + name(q), 20)
          << Show(Of(perDeal([&](long d) { return playerMean(0, p, d) - playerMean(0, q, d); }))) << "\n";
  if (!o.withBaseline) return;

  bool anyExpert = false;
  // Seat 5 is left out, since no character of the line-up ever sits there.
  for (int s = 1; s <= 4; ++s) anyExpert = anyExpert || o.play.expert[s];
  out << "against the baseline on the same deals (table minus baseline), per game\n";
  out << "player    overall" << (anyExpert ? "          at the expert's seats" : "") << "\n";
  for (int p = 1; p <= 4; ++p) {
    out << Pad(name(p), 10)
        << Show(Of(perDeal([&](long d) { return playerMean(0, p, d) - playerMean(1, p, d); })));
    if (anyExpert) {
      out << "  "
          << Show(Of(perDeal([&](long d) {
               double sum = 0;
               int n = 0;
               for (int rot = 0; rot < 4; ++rot) {
                 const int s = seatOf(p, rot);
                 // Over four rotations a player passes through seats 1 to 4 once each, so with
                 // experts in seats 1 and 3 two rotations count.
                 if (!o.play.expert[s]) continue;
                 sum += r.points[0][d][rot][s] - r.points[1][d][rot][s];
                 ++n;
               }
               return n ? sum / n : 0.0;
             })));
    }
    out << "\n";
  }
  for (int s = 1; s <= 5; ++s)
    out << "seat " << s << "    " << Show(Of(perDeal([&](long d) { return seatMean(0, s, d) - seatMean(1, s, d); })))
        << "\n";
}

}  // namespace dw
