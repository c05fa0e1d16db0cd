#include "talk/catalogue.h"

#include <string_view>

namespace dw {

namespace {

enum class Partner { None, Vordane, Aide };

// Which partner's character a line depends on.
struct When {
  Partner partner = Partner::None;
  int cpNo = 0;
};
constexpr When Any{};
constexpr When WhenVordane(int cpNo) { return {Partner::Vordane, cpNo}; }
constexpr When WhenAide(int cpNo) { return {Partner::Aide, cpNo}; }

struct Line {
  int situation;
  int cpNo;
  When when;
  std::string_view text;
};

constexpr Line kLines[] = {
#include "talk/catalogue_lines.inc"
};

int CpNoOfSeat(const Table& t, int seat) { return seat >= 0 && seat <= 5 ? t.Player[seat].CpNo : 0; }

bool Holds(const Table& t, When when) {
  switch (when.partner) {
    case Partner::None: return true;
    case Partner::Vordane: return CpNoOfSeat(t, t.VordaneSeat) == when.cpNo;
    case Partner::Aide: return CpNoOfSeat(t, t.AideSeat) == when.cpNo;
  }
  return false;
}

// The table's value for a name in braces; an unknown one stays as it is written.
std::string Value(Table& t, std::string_view braced) {
  if (braced == "{DeclaredCount}") return std::to_string(t.DeclaredCount);
  if (braced == "{DeclaredCount+1}") return std::to_string(t.DeclaredCount + 1);
  if (braced == "{TrumpName}") return std::string(SuitName(t.Trump));
  if (braced == "{HumanName}") return t.Player[HumanSeat].Name;
  if (braced == "{VordaneShortName}") return GetWords(t, CpNoOfSeat(t, t.VordaneSeat), SitShortName);
  if (braced == "{AideCardText}") return t.AideCardText;
  return std::string(braced);
}

// The line with the values in braces read from the table.
std::string Fill(Table& t, std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out += text;
      break;
    }
    out += text.substr(0, open);
    out += Value(t, text.substr(open, close - open + 1));
    text.remove_prefix(close + 1);
  }
  return out;
}

// Quarn shows the aide card face up at the aide's place before saying it was him.
void LayAideCardFaceUp(Table& t) {
  if (t.AideSeat < 1 || t.AideSeat > 5 || t.AideCard < 1 || t.AideCard > JokerCard) return;
  t.view.SetPicture(Ctl::imgThrownCard, t.AideSeat, Picture::OfCard(t.AideCard));
  t.view.SetVisible(Ctl::imgThrownCard, t.AideSeat, true);
  t.host.Pause(3 * t.WaitUnit);
}

}  // namespace

std::string GetWords(Table& t, int cpNo, int situation) {
  for (const Line& line : kLines) {
    if (line.situation != situation || line.cpNo != cpNo || !Holds(t, line.when)) continue;
    if (cpNo == 9 && situation == SitRevealAide) LayAideCardFaceUp(t);
    return Fill(t, line.text);
  }
  return {};
}

}  // namespace dw
