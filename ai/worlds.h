// Worlds a seat may believe in: the cards it cannot see dealt out again, uniformly among all the
// deals that agree with what it has seen.
//
// A seat sees its own hand, the cards on the table, the cards gathered in tricks (UsedCards), the
// widow when it is the Vordane or when the discards lie face up (HideCards off), the cards turned up
// under NoVordane, and every failure to follow suit (VoidSuits). Every other card is unseen: it may
// lie in any other seat's hand or among the hidden widow cards, except in a hand that showed a void
// in its suit (the ura jack excepted while UraJackHiden lets its holder keep it back) and, for a
// turned-up card, nowhere but the Vordane's hand and the widow. Each hand keeps its number of
// cards. Nothing here reads a card the seat cannot see.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/random.h"
#include "core/table.h"

namespace dw {

struct World {
  std::array<std::array<Card, 11>, 6> hands{};  // seats 1..5, slots 1..10 as on the table
  std::array<Card, 4> widow{};                  // 1..3
  i16 aideSeat = 0;                             // the aide card's holder in this world
};

class WorldSampler {
 public:
  WorldSampler(const Table& t, int seat);
  // The same, with the cards of the mask (bit c for card c) known to have been the Vordane's: in its
  // hand or among its discards. The mask is forgotten when no deal agrees with it.
  WorldSampler(const Table& t, int seat, std::uint64_t vordaneHeld);

  // The number of deals that agree with what the seat has seen (0 never happens in a game played
  // by the rules; a human's breach of the follow rule may make a noted void untrue, and then the
  // sampler forgets the voids it cannot keep).
  double Count() const { return count_; }
  // A world drawn uniformly among those deals.
  void Sample(Random& r, World& w) const;

 private:
  struct Class {
    std::uint8_t allowed = 0;  // bit per location
    std::vector<Card> cards;
  };
  void Build(bool keepHumanVoids, bool keepVoids, bool keepTurnUps, std::uint64_t vordaneHeld = 0);
  double Ways(int location, std::uint64_t key) const;
  std::uint64_t Key(const std::array<int, 12>& remaining) const;

  const Table& t_;
  int seat_;
  World base_;                          // what the seat has seen, the unseen places empty
  std::array<int, 6> locationSeat_{};   // the seat of each location; 0 for the widow
  std::array<std::vector<int>, 6> slots_;  // the empty places of each location
  int locations_ = 0;
  std::vector<Class> classes_;
  std::array<std::uint64_t, 12> radix_{};
  bool consistentSizes_ = true;
  double count_ = 0;
  mutable std::unordered_map<std::uint64_t, double> memo_;  // by remaining counts and location
};

// A uniform double in [0, 1) from the stream's full 53 bits.
inline double Uniform(Random& r) { return static_cast<double>(r.Bits() >> 11) * 0x1.0p-53; }

// Puts a world into the table in place of what the seat cannot see while it lives, and what was
// there back when it goes.
class WorldSwap {
 public:
  WorldSwap(Table& t, int seat);
  ~WorldSwap();
  WorldSwap(const WorldSwap&) = delete;
  WorldSwap& operator=(const WorldSwap&) = delete;
  void Install(const World& w);

 private:
  Table& t_;
  int seat_;
  std::array<std::array<Card, 11>, 6> hands_;
  std::array<Card, 4> widow_;
  i16 aideSeat_;
};

}  // namespace dw
