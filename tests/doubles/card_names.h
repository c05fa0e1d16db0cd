// Short names for cards in tests: S(1) is the spade ace, H(12) the heart queen, JK the joker.
#pragma once

#include "core/cards.h"

namespace dw::testcards {

constexpr Card S(int n) { return CardOf(Spade, n); }
constexpr Card H(int n) { return CardOf(Heart, n); }
constexpr Card C(int n) { return CardOf(Club, n); }
constexpr Card D(int n) { return CardOf(Diamond, n); }
inline constexpr Card JK = JokerCard;

}  // namespace dw::testcards
