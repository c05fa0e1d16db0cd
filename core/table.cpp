/*
 * Builds file paths, finds the seats of characters and shows the speaker, working on the Table
 * passed in and keeping no state of its own.
 */
#include "core/table.h"

namespace dw {

std::string Table::ProgramFile(std::string_view name) const {
  std::string path;
  AddProgramFile(path, name);
  return path;
}

int SeatOfCharacter(const Table& t, int cpNo) {
  // A cleared seat has CpNo 0, so a search for 0 would report an empty seat as a character's.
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

void ShowSpeaker(Table& t, int seat) {
  const PlayerRecord& p = t.Player[seat >= 0 && seat <= 5 ? seat : 0];
  t.view.SetVisible(Ctl::imgFace, 0, false);
  t.view.SetPicture(Ctl::imgFace, 0, seat == NarratorSeat ? Picture::ProgramIcon() : p.Face);
  t.view.SetVisible(Ctl::imgFace, 0, true);
  t.view.SetCaption(Ctl::lblPlName, 0, p.Name);
}

}  // namespace dw
