/*
 * Pairs an aide card with the text that names it, letting the table's rule flags choose the
 * wording for the almighty and the trump jack.
 */
#include "bidding/aide.h"

#include "core/judge.h"

namespace dw {

std::string_view AlmightyText(const Table& t) { return t.SAasAlmighty != 0 ? "オールマイティ" : "スペキュレーション"; }
std::string_view TrumpJackText(const Table& t) { return t.TJasSeiJack != 0 ? "正ジャック" : "表ジャック"; }

Aide RoleCardAide(const Table& t, int index, int mark) {
  switch (index) {
    case 0: return {SpadeAce, std::string(AlmightyText(t))};
    case 1: return {static_cast<Card>(TrumpJackOf(mark)), std::string(TrumpJackText(t))};
    case 2: return {static_cast<Card>(UraJackOf(mark)), std::string(UraJackText)};
    default: return {JokerCard, std::string(JokerText)};
  }
}

// The spade ace named here does not equal role card 0: the card matches, the text differs.
Aide FreeAide(Card card) {
  std::string text(SuitName(SuitOf(card)));
  text += "の" + NumberName(NumberOf(card));
  return {card, std::move(text)};
}

}  // namespace dw
