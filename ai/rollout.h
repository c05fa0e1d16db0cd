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

// How the seat that rolls the worlds out plays its own later cards there, and what an end is worth.
struct RolloutPlan {
  PlayPath path = PathA;   // its cards by this play path,
  int searchCards = 0;     // but with this many cards in hand or fewer every line of them is tried
  int pictureWeight = 30;  // a picture card its side took at the end, against 100 a point
};

// What the end of a game is worth to the seat: 100 a point, and `pictureWeight` for each picture
// card its side took, which tells a narrow loss from a heavy one and a safe win from a close one.
long WorldWorth(const Table& end, int seat, int pictureWeight);

class RolloutTable {
 public:
  explicit RolloutTable(const RolloutPlan& plan = {});
  ~RolloutTable();
  RolloutTable(const RolloutTable&) = delete;
  RolloutTable& operator=(const RolloutTable&) = delete;

  // The position of the real table, with the world in place of what `seat` cannot see.
  void Load(const Table& from, const World& w, int seat);
  // Plays the slot for the current seat, then every card to the end of the game: the seat `self`
  // by the plan, the others by their characters (fair ones when the table plays fair, drawing
  // their worlds from `r`), a seat without a character by any card it may play (drawn from `r`, as
  // the built-in player does). Answers WorldWorth of the end for `self` (the best of the lines it
  // tries near the end).
  long Value(int slot, int self, Random& r);

  // How many of the characters' cards of this game so far (up to `cap`) their characters would not
  // have played in the world: the play replayed from the first card with the world's hands, each
  // character choosing as it does at an open table. 0 when the table keeps no complete record.
  int Mismatches(const Table& from, const World& w, int seat, int cap);

  Table& table();

 private:
  bool NextTurn();
  int OtherSlot(int seat, Random& r);
  bool RunToSelf(int self, Random& r);
  long Continue(int self, Random& r);

  struct Doubles;
  std::unique_ptr<Doubles> d_;
  RolloutPlan plan_;
};

// The state changes of playing Hand(slot) of the seat, as ThrowCard makes them.
void RolloutThrow(Table& t, int seat, int slot);
// The state changes of gathering a complete trick, as GatherCards makes them; answers the taker.
int RolloutGather(Table& t);

}  // namespace dw
