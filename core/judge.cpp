#include "core/judge.h"

#include <bit>
#include <cstdint>

namespace dw {

namespace {

constexpr int SameTwoVoidFlag = 2;     // first trick: Same2 void (a request joker may add it too)
constexpr int SpecialsVoidFlag = 4;    // first trick: special cards void
constexpr int TrumpVoidFlag = 8;       // first trick: trump void unless led

// The special cards as bits of card codes 0..63, to pass over the ordinary cards at once.
std::uint64_t SpecialBits(int uraJack, int trumpJack) {
  const auto bit = [](int c) { return c >= 0 && c < 64 ? std::uint64_t{1} << c : 0; };
  return bit(uraJack) | bit(trumpJack) | std::uint64_t{1} << SpadeAce | std::uint64_t{1} << JokerCard;
}

// The cards of a plain suit as bits of their codes; none for any other suit.
std::uint64_t SuitBits(int suit) {
  return suit >= 1 && suit <= 4 ? std::uint64_t{0x1FFF} << (13 * (suit - 1) + 1) : 0;
}

// The strongest of some cards of one suit (ace, king, ... two), or 0 for none: the ace is the
// suit's lowest code, the others rank by code.
int StrongestOf(std::uint64_t suitCards) {
  if (suitCards == 0) return 0;
  const int lowest = std::countr_zero(suitCards);
  return NumberOf(lowest) == 1 ? lowest : 63 - std::countl_zero(suitCards);
}

// The number of cards in a set of the five on the table (a loop: no popcount instruction is taken
// for granted on every processor the program runs on).
int CountOf(std::uint64_t cards) {
  int n = 0;
  for (; cards != 0; cards &= cards - 1) ++n;
  return n;
}

int SeatThatPlayed(const Table& t, int card) {
  for (int i = 1; i <= 5; ++i)
    if (t.Player[i].PlayedCard == card) return i;
  return 0;
}

// The judge; `reason`: the ReasonCode instead of the seat. The cards on the table are read once into
// a set of codes; the ordinary cards are then judged by suit from it (no two cards are alike).
template <bool reason>
int Judge(const Table& t) {
  int flags = t.TrickNo == 1 ? t.DISABLERequest : 0;
  const int trumpJack = TrumpJackOf(t.Trump);
  const int uraJack = UraJackOf(t.Trump);
  int specialWinner = 0;
  int result = 0;
  const std::uint64_t specials = SpecialBits(uraJack, trumpJack);
  std::uint64_t onTable = 0;
  for (int i = 1; i <= 5; ++i) onTable |= std::uint64_t{1} << (t.Player[i].PlayedCard & 63);  // codes 0..53
  onTable &= ~std::uint64_t{1};  // no card

  const auto win = [&](int seat, int code) { result = reason ? code : seat; };
  const auto voidCard = [&] {
    if (reason) result = 20;
  };

  // Special cards: the highest one on the table wins, whatever the seat order.
  for (int i = 1; i <= 5 && (onTable & specials) != 0; ++i) {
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
  if (t.Yoromeki != 0 && specialWinner == SpadeAce && ((onTable >> HeartQueen) & 1))
    win(SeatThatPlayed(t, HeartQueen), 8);

  // Same2 counts the cards of the led suit, and the joker where it may stand for one.
  int same2Count = 0;
  if (t.Same2 > 0)
    same2Count = CountOf(onTable & SuitBits(t.LedSuit)) + ((t.Joker % 2) == 1 && ((onTable >> JokerCard) & 1) ? 1 : 0);

  // Trump, then the led suit, when no special card and no heart queen won.
  int top = 0;  // the strongest card of the suit that decides
  if ((reason && result % 10 == 0) || (!reason && result == 0)) {
    const std::uint64_t trumps = onTable & SuitBits(t.Trump);
    if (trumps != 0 && t.LedSuit != t.Trump && (flags & TrumpVoidFlag)) {
      if (reason) result = 30;
    } else if (trumps != 0) {
      if (!(t.Same2 & 1)) same2Count = 0;
      top = StrongestOf(trumps);
    }
    if (top != 0) {
      if (reason) result += 5;
    } else if (reason) {
      result += 6;
    } else {
      top = StrongestOf(onTable & SuitBits(t.LedSuit));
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
      } else if ((SuitBits(t.Trump) >> c) & 1) {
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
    if (top != 0) result = SeatThatPlayed(t, top);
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
