/*
 * Turns the picks of the bid dialog, a mark and an aide named as a role card or by suit and
 * number, into the text shown and the result handed back. A choice may be half made: AideText
 * describes it as far as it goes, while Result stays empty until enough is picked.
 */
#include "ui/stand_choice.h"

#include "bidding/bid_dialog.h"

namespace dw {

namespace {
constexpr bool IsIndex(int i, int count) { return i >= 0 && i < count; }
}  // namespace

bool StandChoice::Complete() const {
  if (mark < 1 || mark > 4) return false;
  // Without the table the number of role cards is unknown, so only a missing index is caught here.
  return partCard ? partIndex >= 0 : IsIndex(aideSuit, 4) && IsIndex(aideNumber, 13);
}

Aide StandChoice::ChosenAide(const Table& t) const {
  if (partCard) return RoleCardAide(t, partIndex, mark);
  // Suit 2 and number 11, both counted from 0, give card 2 * 13 + 11 + 1 = 38; the range is 1 to
  // 52.
  return FreeAide(static_cast<Card>(aideSuit * 13 + aideNumber + 1));
}

std::string StandChoice::AideText(const Table& t) const {
  if (partCard) return IsIndex(partIndex, RoleCardCount(t)) ? RoleCardAide(t, partIndex, mark).text : std::string();
  if (IsIndex(aideSuit, 4) && IsIndex(aideNumber, 13)) return ChosenAide(t).text;
  const int suit = IsIndex(aideSuit, 4) ? aideSuit + 1 : 0;
  return std::string(SuitName(suit)) + "の" + (IsIndex(aideNumber, 13) ? NumberName(aideNumber + 1) : std::string());
}

int StandChoice::ShownCount(const Table& t, BidDialogMode mode) const {
  if (mode != BidDialogMode::ReStand) return t.DeclaredCount;
  return ReStandCount(t, mark, AideText(t));
}

BidDialogResult StandChoice::Result(const Table& t, BidDialogMode mode) const {
  BidDialogResult r;
  if (mode == BidDialogMode::Request) {
    // A request names no aide, so the mark alone is enough.
    if (mark < 1 || mark > 4) return r;
    r.stood = true;
    r.mark = static_cast<std::int16_t>(mark);
    return r;
  }
  if (!Complete()) return r;
  const Aide aide = ChosenAide(t);
  r.stood = true;
  r.mark = static_cast<std::int16_t>(mark);
  r.aide = aide.card;
  r.aideText = aide.text;
  return r;
}

bool StandChoice::SelectCurrentAide(const Table& t) {
  for (int i = 0; i < RoleCardCount(t); ++i) {
    // Role cards are tried first, so a text that fits both ways is selected as a role card.
    if (RoleCardAide(t, i, t.Trump).text == t.AideCardText) {
      partCard = true;
      partIndex = i;
      return true;
    }
  }
  const Card c = t.AideCard;
  if (c < 1 || c > 52 || FreeAide(c).text != t.AideCardText) return false;
  partCard = false;
  aideSuit = SuitOf(c) - 1;
  aideNumber = NumberOf(c) - 1;
  return true;
}

}  // namespace dw
