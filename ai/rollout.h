// Playing a world to the end of the game at a table of its own: the game's card-play bookkeeping
// (the lead, the joker's request, the aide's reveal and the suspicions, the gathering of a trick)
// without a window, a pause, a line or an event, so that the expert can try a card in many worlds.
#pragma once

#include <array>
#include <memory>

#include "ai/computer_throw.h"
#include "ai/worlds.h"
#include "core/table.h"

namespace dw {

class RolloutTable {
 public:
  RolloutTable();
  ~RolloutTable();
  RolloutTable(const RolloutTable&) = delete;
  RolloutTable& operator=(const RolloutTable&) = delete;

  // The position of the real table, with the world in place of what `seat` cannot see.
  void Load(const Table& from, const World& w, int seat);
  // Plays the slot for the current seat, then every card to the end of the game: the seat `self`
  // by the fast path, the others by their characters (fair ones when the table plays fair, drawing
  // their worlds from `r`), a seat without a character by any card it may play (drawn from `r`, as
  // the built-in player does). Answers the points of seats 1..5.
  std::array<int, 6> PlayOut(int slot, int self, PlayPath fastPath, Random& r);

  Table& table();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> d_;
};

// The state changes of playing Hand(slot) of the seat, as ThrowCard makes them.
void RolloutThrow(Table& t, int seat, int slot);
// The state changes of gathering a complete trick, as GatherCards makes them; answers the taker.
int RolloutGather(Table& t);

}  // namespace dw
