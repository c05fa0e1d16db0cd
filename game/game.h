// The game cycle: a series of five games, each dealt, bid for, played and scored.
//
// StartGame begins a series at GameNo 1; DealCards prepares, shuffles and deals a game and hands
// over to the auction; StartPlay and RunGame play the ten tricks, GatherCards moving each finished
// trick to its taker; Score settles a game and deals the next one, or ends the series with the
// records and the final score table. ClearWindow stops a series (or ends it after the final table)
// and returns the table to idle. Every step returns at once once GameStopped is set.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/table.h"

namespace dw {

void StartGame(Table& t);
void InitNewGame(Table& t);
void DealCards(Table& t);
void StartPlay(Table& t);
// Plays the trick loop; returns when the human must play, when the game ends or on a stop.
void RunGame(Table& t);
void GatherCards(Table& t);
void Score(Table& t);
// Stops a series and returns the table to idle.
void ClearWindow(Table& t);

// The label shown after a trick: the kind of card that won, and the restriction that applied.
std::string ReasonText(const Table& t, int reasonCode);

// Music under the sequencer alias SQ: a piece of the program folder from its start (when the BGM
// option is on), and the stop.
void StartMusic(Table& t, std::string_view file);
void StopMusic(Table& t);

// How a game ended, from the Vordane side's count Cv against the declared count.
enum class Outcome { Lost, Overtaken, Won, Perfect };
std::string_view OutcomeName(Outcome o);  // "lost", "overtaken", "won", "perfect"

struct GameResult {
  int cv = 0;  // picture cards of the Vordane and the aide
  int ca = 0;  // picture cards of the allied seats
  Outcome outcome = Outcome::Lost;
  bool humanWon = false;
  std::array<int, 6> points{};  // seats 1..5, before any penalty
};
// The result of the game on the table, by the counts of won picture cards.
GameResult ResultOfGame(const Table& t);

}  // namespace dw
