// How a computer character bids: the valuation of the cards it looks at, its character's bidding
// table, the aide card it names, and what its stand, pass or re-stand does to the table.
//
// intStand, the kind of turn: 0 an ordinary auction turn, 1 the re-stand of the Vordane that has
// taken the widow and not discarded yet, 2 the second round of chat mode, 3 a stand forced by the
// turned-up widow. The cards looked at are Hand(1..10) followed by Widow(1..n - 10).
//
// Per suit the valuation gives SuitScore (strength points), SuitCount (cards) and LowCount (plain
// cards 2..9 not yet used to guard a higher card); index 0 is the joker's. BidLevel L is the count the
// character would commit to. A bidding table is read from the top for each suit: the first row whose
// condition holds decides, and the suit is taken only when the row's tier passes its tier test; the
// last row notes a disliked suit.
#pragma once

#include <array>
#include <span>

#include "bidding/aide.h"
#include "core/table.h"

namespace dw {

struct Valuation {
  std::array<int, 5> SuitScore{}, SuitCount{}, LowCount{};
};
// The valuation of the n cards of the seat, before the bonuses of the kind of turn.
Valuation ValueCards(const Table& t, int seat, int n);

// What a bidding table row looks at for the suit s under test.
struct SuitFacts {
  int s = 0;
  int score = 0;     // SuitScore(s)
  int cards = 0;     // SuitCount(s)
  int L = 0;         // BidLevel
  int total = 0;     // SuitScore(1..4) added up (character 7)
  int missing = 0;   // top cards not held: the almighty, the jacks of s's colour, the joker under Joker 2 or 3
  int jackPair = 0;  // how many of the almighty and the two jacks of s's colour are held (character 8)
  int intStand = 0;
};

// Whether a row may take its suit: always, while the tier taken so far is at most 1 or 2, or only
// while no suit has been taken yet in this call.
enum class TierTest { Any, AtMost1, AtMost2, NoneYet };
inline constexpr int Dislike = 0;     // the row that notes a disliked suit
inline constexpr int Unchanged = -1;  // the row that takes the suit and keeps the tier
inline constexpr int SkipSuit = -2;   // the row that leaves the suit untested, without a dislike
struct TierRow {
  int tier;
  bool (*holds)(const SuitFacts&);
  TierTest test = TierTest::Any;
};
// The table of character cpNo; empty outside 1..11.
std::span<const TierRow> BiddingTable(int cpNo);
// Characters that never stand in the mark of the current highest bid.
bool KeepsOffCurrentMark(int cpNo);

struct SuitChoice {
  int suit = 0;  // ChosenSuit, 0 none
  int tier = 0;
  int disliked = 0;  // the last suit the dislike row noted, 0 none
  bool stand = false;
};
// Reads the character's table for the suits 1..4 (facts indexed by suit), starting from `choice`
// (character 6 may have taken the current mark before).
SuitChoice ReadBiddingTable(int cpNo, std::span<const SuitFacts, 5> facts, SuitChoice choice = {});

// The cards a character may name as aide for the trump suit, in its order: it names the first it
// does not hold (the joker under Joker 2, the almighty, the joker under Joker 3, the jack of trump,
// the jack of its colour, then from `plainFrom` the trump's ace, king and queen).
struct AideNamingOrder {
  std::array<Card, 8> cards{};
  int count = 0;
  int plainFrom = 0;
};
AideNamingOrder AideNamingOrderOf(const Table& t, int suit);

// The aide card for the trump suit at bid level L; n is the number of cards looked at. The first
// card of the naming order not held; character 6 names the almighty at level 11 or below before the
// trump's own cards; holding them all, a random card not held.
Aide ChooseAideCard(Table& t, int suit, int level, int cpNo, int n);

// Everything a computer character decides at an auction turn, or as the Vordane's re-stand.
void StandForVordane(Table& t, int cpNo, int intStand);

// The seat whose hand holds the jack of the suit, 0 when none does (the jack lies in the widow).
int JackHolder(const Table& t, int suit);
// The index of the first widow card that forces a stand (not the joker, not a jack, and its suit's
// jack is in a hand); 0 when none does.
int ForcingWidowIndex(const Table& t);

}  // namespace dw
