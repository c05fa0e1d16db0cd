#include "core/table.h"

namespace dw {

std::string Table::ProgramFile(std::string_view name) const {
  std::string path;
  AddProgramFile(path, name);
  return path;
}

int SeatOfCharacter(const Table& t, int cpNo) {
  if (cpNo == 0) return 0;
  for (int seat = 1; seat <= 5; ++seat)
    if (t.Player[seat].CpNo == cpNo) return seat;
  return 0;
}

bool IsThere(const Table& t, int cpNo) {
  for (int seat = 1; seat <= 4; ++seat)
    if (t.Player[seat].CpNo == cpNo) return true;
  return false;
}

int GotCount(const Table& t, int seat) {
  if (seat < 1 || seat > 5) return 0;
  const auto& got = t.Player[seat].GotCards;
  std::uint16_t n = 0;  // counted in the cards' own width, which vectorizes best
  for (int i = 1; i <= 20; ++i) n = static_cast<std::uint16_t>(n + (got[i] != 0));
  return n;
}

void ShowSpeaker(Table& t, int seat) {
  const PlayerRecord& p = t.Player[seat >= 0 && seat <= 5 ? seat : 0];
  t.view.SetVisible(Ctl::imgFace, 0, false);
  t.view.SetPicture(Ctl::imgFace, 0, seat == NarratorSeat ? Picture::ProgramIcon() : p.Face);
  t.view.SetVisible(Ctl::imgFace, 0, true);
  t.view.SetCaption(Ctl::lblPlName, 0, p.Name);
}

}  // namespace dw
