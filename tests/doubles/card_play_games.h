// Random games played by the computer players at a test table: a deal under random rules and a
// trick loop that gives every seat's turn to ComputerThrow, for property tests and benchmarks of
// the card play. A snapshot keeps a position so that it can be compared or set up again.
#pragma once

#include <functional>

#include "core/random.h"
#include "core/table.h"

namespace dw {

// Random rules, trump, Vordane, aide card and a fresh deal; seats 1..4 get distinct characters,
// seat 5 none. Play is about to start: TrickNo 1, nobody has played.
void DealRandomGame(Table& t, Random& r);

// Plays the ten tricks. Each turn, with CardsInTrick already counting the play, is `turn(seat)`,
// which must play one card of the seat; by default ComputerThrow.
void PlayOutGame(Table& t, const std::function<void(int seat)>& turn = {});

struct PlaySnapshot {
  std::array<PlayerRecord, 6> Player;
  std::array<i16, 54> UsedCards;
  i16 TrickNo, CardsInTrick, TrickLeader, LedSuit, Trump, DeclaredCount, VordaneSeat, CurrentSeat, AideSeat,
      AideRevealed, GameStopped;
  Card AideCard;
  std::array<Card, 4> Widow;
  std::array<i16, 5> LeadCount;
  RuleVariables rules;
  Table::PlayLog Plays;

  static PlaySnapshot Of(const Table& t);
  void Restore(Table& t) const;
  // The same game state, seat by seat (names and faces aside).
  bool SameState(const PlaySnapshot& o) const;
};

}  // namespace dw
