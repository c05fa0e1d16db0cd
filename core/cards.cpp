/*
 * Builds display names from card codes by way of the header's suit and number lookups, and ranks
 * short 1-based lists.
 */
#include "core/cards.h"

#include <vector>

namespace dw {

std::string_view SuitName(int suit) {
  switch (suit) {
    case Spade: return "スペード";
    case Heart: return "ハート";
    case Club: return "クラブ";
    case Diamond: return "ダイヤ";
    default: return "ジョーカー";
  }
}

std::string NumberName(int number) {
  switch (number) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(number);
  }
}

std::string CardShortText(int code) {
  // The joker leaves early because its number is 0, which would be appended as a digit.
  if (code == JokerCard) return std::string(SuitName(0));
  std::string text(SuitName(SuitOf(code)));
  text += NumberName(NumberOf(code));
  return text;
}

int KthLargest(std::span<const int> oneBased, int k) {
  if (oneBased.empty()) return 0;
  std::vector<int> work(oneBased.begin(), oneBased.end());
  work[0] = 0;
  const int n = static_cast<int>(work.size()) - 1;
  // Pass i carries the largest remaining value to index i: 3, 9, 5 becomes 9, 5, 3, so k = 2 gives
  // 5.
  for (int i = 1; i <= n; ++i)
    for (int j = n; j >= i + 1; --j)
      if (work[j - 1] < work[j]) std::swap(work[j - 1], work[j]);
  return (k >= 0 && k <= n) ? work[k] : 0;
}

}  // namespace dw
