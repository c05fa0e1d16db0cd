#include "ui/frm_selection.h"

#include "records/records.h"
#include "talk/roster.h"
#include "ui/frm_main.h"

namespace dw {

FrmSelection::FrmSelection(Table& t, FrmMain& main) : t_(t), main_(main) {}
FrmSelection::~FrmSelection() = default;

// Until the dialog is built: the first four characters against "プレイヤー".
void FrmSelection::ShowModal() {
  for (int s = 1; s <= 4; ++s) {
    PlayerRecord& p = t_.Player[s];
    p.CpNo = static_cast<i16>(s);
    p.Name = FullName(t_, p.CpNo);
    p.Face = CharacterFace(p.CpNo);
  }
  PlayerRecord& human = t_.Player[HumanSeat];
  human.CpNo = 0;
  human.Name = "プレイヤー";
  human.Face = {Picture::Kind::HumanFace, DefaultFace, {}};
  t_.Player[NarratorSeat].Face = Picture::ProgramIcon();
  SaveLineup(t_);
  main_.StartSeries();
}

void FrmSelection::Close() {}

}  // namespace dw
