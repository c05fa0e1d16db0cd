#include "core/judge.h"

#include <array>
#include <cstdint>

namespace dw {

namespace {

constexpr int SameTwoVoidFlag = 2;     // first trick: Same2 void (a request joker may add it too)
constexpr int SpecialsVoidFlag = 4;    // first trick: special cards void
constexpr int TrumpVoidFlag = 8;       // first trick: trump void unless led

constexpr int Strength(int card) { return NumberOf(card) == 1 ? 14 : NumberOf(card); }

bool IsOfSuit(int card, int suit) { return card != NoCard && card != JokerCard && SuitOf(card) == suit; }

// IsOfSuit for one suit, asked for every card on the table: a range of codes for a plain suit.
class SuitTest {
 public:
  explicit SuitTest(int suit) : suit_(suit), lo_(13 * (suit - 1) + 1), hi_(13 * suit), plain_(suit >= 1 && suit <= 4) {}
  bool operator()(int card) const { return plain_ ? card >= lo_ && card <= hi_ : IsOfSuit(card, suit_); }

 private:
  int suit_, lo_, hi_;
  bool plain_;
};

// The special cards as bits of card codes 0..63, to pass over the ordinary cards at once.
std::uint64_t SpecialBits(int uraJack, int trumpJack) {
  std::uint64_t bits = 0;
  for (int c : {uraJack, trumpJack, int{SpadeAce}, int{JokerCard}})
    if (c >= 0 && c < 64) bits |= std::uint64_t{1} << c;
  return bits;
}

// The judge; `reason`: the ReasonCode instead of the seat.
template <bool reason>
int Judge(const Table& t) {
  int flags = t.TrickNo == 1 ? t.DISABLERequest : 0;
  const int trumpJack = TrumpJackOf(t.Trump);
  const int uraJack = UraJackOf(t.Trump);
  int specialWinner = 0;
  int result = 0;
  int same2Count = 0;
  std::array<int, 6> strength{};
  const SuitTest ofLed(t.LedSuit), ofTrump(t.Trump);
  const std::uint64_t specials = SpecialBits(uraJack, trumpJack);

  const auto win = [&](int seat, int code) { result = reason ? code : seat; };
  const auto voidCard = [&] {
    if (reason) result = 20;
  };

  // Special cards: the highest one on the table wins, whatever the seat order.
  for (int i = 1; i <= 5; ++i) {
    const int c = t.Player[i].PlayedCard;
    if (c >= 0 && c < 64 && ((specials >> c) & 1) == 0) continue;  // no special card
    const bool specialsVoid = (flags & SpecialsVoidFlag) != 0;
    if (c == uraJack) {
      if (specialsVoid) voidCard();
      else if (specialWinner == 0) specialWinner = uraJack, win(i, 4);
    } else if (c == trumpJack) {
      if (specialsVoid) voidCard();
      else if (specialWinner != SpadeAce && specialWinner != JokerCard) specialWinner = trumpJack, win(i, 3);
    } else if (c == SpadeAce) {
      if (specialsVoid) voidCard();
      else if (!(specialWinner == JokerCard && t.Joker != 3)) specialWinner = SpadeAce, win(i, 2);
    } else if (c == JokerCard) {
      if (specialsVoid) {
        if (i == t.TrickLeader || t.Joker == 2 || t.Joker == 3) voidCard();
      } else if (t.Joker == 2) {
        specialWinner = JokerCard, win(i, 1);
      } else if (t.Joker == 3) {
        if (specialWinner != SpadeAce) specialWinner = JokerCard, win(i, 1);
      } else if (t.Joker == 1) {
        if ((t.JokerPass & 2) && i == t.TrickLeader) specialWinner = JokerCard, win(i, 1);
        else if ((t.JokerPass & 4) && !(flags & SameTwoVoidFlag)) flags |= SameTwoVoidFlag;
      }
    }
  }

  // Yoromeki: the heart queen beats a winning spade ace.
  if (t.Yoromeki != 0 && specialWinner == SpadeAce) {
    for (int i = 1; i <= 5; ++i)
      if (t.Player[i].PlayedCard == HeartQueen) win(i, 8);
  }

  if (t.Same2 > 0) {
    for (int i = 1; i <= 5; ++i) {
      const int c = t.Player[i].PlayedCard;
      if (ofLed(c) || (c == JokerCard && (t.Joker % 2) == 1)) ++same2Count;
    }
  }

  // Trump, then the led suit, when no special card and no heart queen won.
  if ((reason && result % 10 == 0) || (!reason && result == 0)) {
    for (int i = 1; i <= 5; ++i) {
      const int c = t.Player[i].PlayedCard;
      if (!ofTrump(c)) continue;
      if (t.LedSuit != t.Trump && (flags & TrumpVoidFlag)) {
        if (reason) result = 30;
        break;
      }
      if (!(t.Same2 & 1)) same2Count = 0;
      strength[i] = Strength(c);
    }
    int highest = 0;
    for (int i = 1; i <= 5; ++i) highest = std::max(highest, strength[i]);
    if (highest > 0) {
      if (reason) result += 5;
    } else if (reason) {
      result += 6;
    } else {
      for (int i = 1; i <= 5; ++i)
        if (ofLed(t.Player[i].PlayedCard)) strength[i] = Strength(t.Player[i].PlayedCard);
    }
  }

  // Same2: everybody followed, and the first two in seat order takes the trick.
  if (same2Count == 5 && (specialWinner == 0 || ((t.Same2 & 2) && specialWinner == uraJack))) {
    for (int i = 1; i <= 5; ++i) {
      const int c = t.Player[i].PlayedCard;
      if (NumberOf(c) != 2) continue;
      if (flags & SameTwoVoidFlag) {
        if (reason) result += 10;
      } else if (!reason) {
        result = i;
      } else if (ofTrump(c)) {
        result += 2;
      } else if (specialWinner == uraJack) {
        result += 5;
      } else {
        result += 1;
      }
      break;
    }
  }

  if (result == 0) {
    int best = 0;
    for (int i = 1; i <= 5; ++i)
      if (strength[i] > best) best = strength[i], result = i;
    if (result == 0 && t.TrickLeader >= 1 && t.TrickLeader <= 5 &&
        t.Player[t.TrickLeader].PlayedCard == JokerCard && t.LedSuit == t.Trump && !reason)
      result = t.TrickLeader;
  }
  return result;
}

}  // namespace

int JudgeTrick(const Table& t, int mode) { return mode == 2 ? Judge<true>(t) : Judge<false>(t); }

TrickResult TakerOfTrick(const Table& t) {
  const int winner = JudgeTrick(t, 1);
  return {winner != 0 ? winner : t.TrickLeader, JudgeTrick(t, 2)};
}

}  // namespace dw
