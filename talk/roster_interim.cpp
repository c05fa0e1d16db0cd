// Interim body until the roster lands: the most talkative characters talk.
#include "talk/roster.h"

#include <algorithm>

#include "talk/scenes.h"

namespace dw {

void ChooseTalkative(Table& t) {
  static constexpr int chattiness[12] = {0, 3, 5, 3, 4, 6, 5, 7, 3, 2, 7, 4};
  int level[5]{};
  for (int s = 1; s <= 4; ++s) {
    const int cp = t.Player[s].CpNo;
    t.Player[s].Talkative = False;
    level[s] = (cp >= 1 && cp <= 11) ? chattiness[cp] : 0;
  }
  const int top = *std::max_element(level + 1, level + 5);
  for (int s = 1; s <= 4; ++s)
    if (level[s] >= top - 1) t.Player[s].Talkative = True;
}

}  // namespace dw
