// Card codes and their names.
//
// A card code is 1..52 for the ordinary cards, (suit - 1) * 13 + number, 53 for the joker and 0 for
// "no card". Suits: 1 spade, 2 heart, 3 club, 4 diamond (0 for the joker). Numbers: 1 ace, 2..10,
// 11 jack, 12 queen, 13 king (0 for the joker). Sorting codes ascending sorts a hand by suit, then
// A..K, with the joker last.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dw {

using Card = std::int16_t;

inline constexpr Card NoCard = 0;
inline constexpr Card JokerCard = 53;
inline constexpr Card SpadeAce = 1;
inline constexpr Card HeartQueen = 25;

inline constexpr int Spade = 1, Heart = 2, Club = 3, Diamond = 4;

namespace cards_detail {
// Suit and number of the codes 0..53, looked up: every decision of the game asks them many times.
struct CodeTable {
  std::uint8_t suit[54]{}, number[54]{};
  constexpr CodeTable() {
    for (int c = 1; c <= 52; ++c) {
      suit[c] = static_cast<std::uint8_t>((c - 1) / 13 + 1);
      number[c] = static_cast<std::uint8_t>((c - 1) % 13 + 1);
    }
  }
};
inline constexpr CodeTable Codes{};
}  // namespace cards_detail

constexpr int SuitOf(int code) {
  if (code >= 0 && code <= JokerCard) return cards_detail::Codes.suit[code];
  return code >= 1 ? (code - 1) / 13 + 1 : 0;
}
constexpr int NumberOf(int code) {
  if (code >= 0 && code <= JokerCard) return cards_detail::Codes.number[code];
  return code >= 1 ? (code - 1) % 13 + 1 : 0;
}
constexpr Card CardOf(int suit, int number) { return static_cast<Card>((suit - 1) * 13 + number); }

std::string_view SuitName(int suit);
std::string NumberName(int number);
// SuitName followed by NumberName ("ハートQ"); "ジョーカー" alone for the joker.
std::string CardShortText(int code);

// The k-th largest of the elements 1..n of a 1-based list (element 0 unused); 0 for k = 0.
int KthLargest(std::span<const int> oneBased, int k);

}  // namespace dw
