// The strategy card pickers: a strategy number turned into a card of the seat's hand.
//
// PickCard answers the Hand slot (1..10) of the card the strategy selects, or 0 when it finds none;
// strategy 0 finds a card whenever the hand holds one. Every strategy keeps the follow rule and the
// first-trick rule (IsCandidate). "Cheapest" is the lowest CardValue, the first slot winning among
// equal values. A card "would win" when, put into the seat's own PlayedCard, it makes the judge name
// the seat; such tentative plays change nothing else and the seat's PlayedCard is empty again on
// return.
//
//   0 the cheapest candidate
//   1 the cheapest sure win: would win and is the top card still held of its suit or plays last;
//     never the aide card before trick 6
//   2, 3 the cheapest candidate that would win and is no special card
//   4 a low ruff: free of the follow rule, the first trump 2..9 that would win
//   5 give a picture card: the cheapest non-trump, non-special picture card that leaves the trick
//     to whoever is winning it
//   6 the cheapest card that is neither trump nor picture card, with a suit favoured for Yoromeki
//   7 lead a top card: the first card that is the top non-special card still held of its suit, no
//     trump unless the seat is the Vordane from trick 4 on
//   8 shed a singleton: free of the follow rule, the lone low card of the highest such plain suit
//   9 a card worth more than any non-special card the others still hold
// Any other number behaves as strategy 0.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "ai/evaluation.h"
#include "core/table.h"

namespace dw {

// Hand slots 1..10 as bits (bit k for slot k), visited in slot order.
class SlotSet {
 public:
  constexpr SlotSet() = default;
  constexpr void Add(int k) { bits_ |= 1u << k; }
  constexpr bool Empty() const { return bits_ == 0; }

  class Iterator {
   public:
    constexpr explicit Iterator(unsigned bits) : bits_(bits) {}
    constexpr int operator*() const { return std::countr_zero(bits_); }
    constexpr Iterator& operator++() {
      bits_ &= bits_ - 1;
      return *this;
    }
    constexpr bool operator!=(const Iterator& other) const { return bits_ != other.bits_; }

   private:
    unsigned bits_;
  };
  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(0); }

 private:
  unsigned bits_ = 0;
};

// A seat's turn as the computer's choice reads it, each answer worked out once: the candidates of
// the hand and their values, the judge's answer for each card put down, the winner so far and the
// top cards still held. The hands and the cards on the table stay as they are while the seat
// chooses (a tentative play is taken back before the next question), so an answer holds for the
// whole turn. The seat is 1..5.
class HandScan {
 public:
  HandScan(Table& t, int seat, bool canFollow);
  HandScan(const HandScan&) = delete;
  HandScan& operator=(const HandScan&) = delete;

  Table& t;
  const int seat;
  const bool canFollow;
  const bool noTrumpLead;

  int Card(int k) const { return hand_[static_cast<std::size_t>(k)]; }
  // The cards of the hand as bits of their codes.
  std::uint64_t Cards() const { return cards_; }
  SlotSet Candidates() const { return candidates_; }
  // CardValue of the card of slot k.
  int Value(int k) {
    signed char& value = value_[static_cast<std::size_t>(k)];
    if (value == Unknown) value = static_cast<signed char>(CardValue(t, Card(k)));
    return value;
  }

  // The judge's winner with the card of slot k in the seat's PlayedCard, and with the table as it is.
  int WinnerWith(int k);
  bool WouldWin(int k) { return WinnerWith(k) == seat; }
  int WinnerSoFar();
  int PictureCardsSoFar();  // PictureCardsOnTable of the table as it is

  // TopHeldCard(suit, 0): with `plain`, of -suit (the special cards aside).
  int TopHeld(int suit, bool plain);
  // CardValue of TopHeldCard(0, seat): the best non-special card the others hold.
  int TopValueOfOthers();

 private:
  static constexpr int Unknown = -1;
  const std::array<dw::Card, 11> hand_;
  std::uint64_t cards_ = 0;
  SlotSet candidates_;
  std::array<signed char, 11> value_;
  std::array<signed char, 11> winnerWith_;
  int winnerSoFar_ = Unknown;
  int pictureCardsSoFar_ = Unknown;
  std::array<int, 5> top_, topPlain_;
  std::uint64_t held_ = 0;
  bool haveHeld_ = false;
  int topValueOfOthers_ = Unknown;
};

// The strategy's card on a scan that the turn's other questions share.
int PickCard(HandScan& scan, int strategy);
int PickCard(Table& t, int seat, int strategy, bool canFollow);

}  // namespace dw
