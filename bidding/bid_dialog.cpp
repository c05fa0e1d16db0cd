/*
 * Checks that what the bid dialog returned is an acceptable bid, and works out what a re-stand
 * declares.
 */
#include "bidding/bid_dialog.h"

#include "bidding/aide.h"

namespace dw {

namespace {

bool IsOfferedAide(const Table& t, int mark, const Aide& aide) {
  for (int i = 0; i < RoleCardCount(t); ++i)
    if (RoleCardAide(t, i, mark) == aide) return true;
  return aide.card >= 1 && aide.card <= 52 && FreeAide(aide.card) == aide;
}

}  // namespace

bool IsDialogBid(const Table& t, BidDialogMode mode, const BidDialogResult& r) {
  if (!r.stood || r.mark < 1 || r.mark > 4 || !IsOfferedAide(t, r.mark, {r.aide, r.aideText})) return false;
  if (mode != BidDialogMode::ReStand) return mode != BidDialogMode::Request;
  // Above 18, the 2 for a new aide would pass 20, so only the almighty's text gets through.
  if (t.DeclaredCount > 18 && r.aideText != t.AideCardText && r.aideText != AlmightyText(t)) return false;
  return t.DeclaredCount <= 19 || r.mark == t.Trump;
}

// From 13, a new mark and a new aide give 13 + 1 + 2 = 16.
int ReStandCount(const Table& t, int mark, std::string_view aideText) {
  return t.DeclaredCount + (mark != t.Trump ? 1 : 0) + (aideText != t.AideCardText ? 2 : 0);
}

}  // namespace dw
