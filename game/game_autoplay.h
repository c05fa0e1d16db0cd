// Whole series without a window: a simple built-in player takes the human's seat and acts through
// the same handlers the window's buttons and cards use.
//
// The built-in player stands now and then with any mark and aide card, discards at random,
// requests any suit it may and plays a random card that the rules allow. In chat mode it can be
// told to break the follow rule now and then (the revoke rate), so that the characters' reaction
// runs too. It re-stands only as the bid dialog lets it: above 18 the aide stays as the dialog
// shows it, above 19 the mark too. Its random choices come from a generator of its own, so they
// never change the deals or the computer players' chances.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/random.h"
#include "core/table.h"

namespace dw {

// An aide card as the bid dialog names it: a role card of its list (0 the almighty, 1 the trump
// jack, 2 the ura jack, 3 the joker) or, with roleCard -1, a card chosen freely.
struct AideChoice {
  int roleCard = 0;
  Card card = NoCard;
};

class BuiltInPlayer {
 public:
  explicit BuiltInPlayer(std::uint64_t seed = 1, double revokeRate = 0) : rng_(seed), revokeRate_(revokeRate) {}
  void Reseed(std::uint64_t seed) { rng_.Seed(seed); }

  // Makes the human's pending decision; false when nothing waits for the human.
  bool Act(Table& t);
  BidDialogResult AnswerBidDialog(Table& t, BidDialogMode mode, int disabledMark);

 private:
  bool Chance(double p) { return rng_.Next() < p; }
  int Below(int n) { return static_cast<int>(rng_.Next() * n); }
  AideChoice AnyAide(const Table& t);
  void Discard(Table& t);
  void PlayCard(Table& t);
  BidDialogResult ReStand(Table& t);

  Random rng_;
  double revokeRate_;
  AideChoice committed_;       // the aide last confirmed in the dialog
  bool dialogFresh_ = true;    // the dialog opens with its defaults (not hidden after an OK)
  bool restandTried_ = false;  // one look at re-standing per exchange
};

// The fourteen rule variables, in the order of their settings keys.
std::vector<std::pair<std::string, long>> RuleValues(const Table& t);

// Seats characters 1..4 of the line-up (element 0 unused) and the human, as the player selection
// does when a series starts.
void SeatPlayers(Table& t, const std::array<int, 5>& lineup, std::string_view humanName);

// Reports the start of a series under the seed: the line-up of seats 1 to 4, the human's name, the
// message mode and the rules.
void ReportSeriesStart(Table& t, std::uint64_t seed);

enum class SeriesEnd { Finished, Stopped, Stuck };
// Plays one series under the seed from the line-up to the end, the final table's OK included.
// Stopped: the game was stopped (from outside, or by the characters after a second breach).
// Stuck: the human had nothing to do although the game had not stopped (a fault).
SeriesEnd PlaySeries(Table& t, BuiltInPlayer& player, const std::array<int, 5>& lineup, std::string_view humanName,
                     std::uint64_t seed);

}  // namespace dw
