// Duplicate tournaments: every deal is played once for each rotation of the four characters of the
// line-up over seats 1 to 4, so that each of them holds each hand once, and the summary compares
// their points deal by deal.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/table.h"

namespace dw {

// How the table plays: fair characters or all-seeing ones, and the seats whose card play the expert takes.
struct TablePlay {
  bool fair = false;
  int fairWorlds = 0;                // 0: the default
  std::array<bool, 6> expert{};      // seats 1..5
  int expertWorlds = 0;              // 0: the default
  void ApplyTo(Table& t) const;
  std::string Describe() const;
};

struct DuplicateOptions {
  long deals = 1000;
  std::uint64_t seed = 1;  // the deals' own random stream
  std::array<int, 5> lineup{0, 1, 2, 3, 4};
  int mode = 1;
  std::vector<std::pair<std::string, std::string>> rules;
  double revokeRate = 0;
  TablePlay play;
  bool withBaseline = false;  // also play every deal at the baseline table
  TablePlay baseline;
  int threads = 1;
  // Sees every event of every table (with one thread only; for tests).
  EventObserver* watch = nullptr;
};

struct DuplicateResult {
  long deals = 0;
  std::vector<bool> complete;  // per deal: every rotation (at both tables) scored it
  // points[table][deal][rotation][seat]: table 0 the one asked for, 1 the baseline
  std::vector<std::vector<std::array<std::array<short, 6>, 4>>> points;
  std::vector<std::vector<std::array<bool, 4>>> scored;
  double seconds = 0;
  long stuck = 0;  // series left waiting with nothing for seat 5 to do (a fault)
};

// The character sitting in the seat (1..4) in the rotation (0..3).
inline int RotatedCharacter(const std::array<int, 5>& lineup, int rotation, int seat) {
  return lineup[(seat - 1 + rotation) % 4 + 1];
}

// The deck of deal d, its k-th dealing (a deal thrown in is dealt again from the same stream).
std::array<Card, 54> DuplicateDeck(std::uint64_t seed, long deal, int dealing, int deckSize);

DuplicateResult PlayDuplicate(const DuplicateOptions& o);
void PrintDuplicate(const DuplicateOptions& o, const DuplicateResult& r, const std::vector<std::string>& names,
                    std::ostream& out);

}  // namespace dw
