// The aide card a bid names, and the names of the role cards.
//
// Role cards: the almighty (the spade ace, "オールマイティ" or "スペキュレーション" by the rule
// SAasAlmighty), the trump jack ("正ジャック" or "表ジャック" by TJasSeiJack), the ura jack (the jack
// of the other suit of the trump's colour, "裏ジャック") and the joker ("ジョーカー"). Any other card
// is named by its suit and number ("ハートのQ").
#pragma once

#include <string>
#include <string_view>

#include "core/table.h"

namespace dw {

struct Aide {
  Card card = NoCard;
  std::string text;
  bool operator==(const Aide&) const = default;
};

std::string_view AlmightyText(const Table& t);
std::string_view TrumpJackText(const Table& t);
inline constexpr std::string_view UraJackText = "裏ジャック";
inline constexpr std::string_view JokerText = "ジョーカー";

// Role card `index` of the bid dialog's list for the mark: 0 the almighty, 1 the trump jack, 2 the
// ura jack, 3 the joker (offered only while the rule Joker is not 0).
Aide RoleCardAide(const Table& t, int index, int mark);
// Number of role cards the bid dialog offers.
inline int RoleCardCount(const Table& t) { return t.Joker != 0 ? 4 : 3; }
// A card 1..52 named freely by suit and number: "スペードのA", "ハートのQ".
Aide FreeAide(Card card);

}  // namespace dw
