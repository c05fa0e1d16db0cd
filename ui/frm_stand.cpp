#include "ui/frm_stand.h"

#include "ui/frm_main.h"

namespace dw {

FrmStand::FrmStand(Table& t, FrmMain& main) : t_(t), main_(main) {}
FrmStand::~FrmStand() = default;

BidDialogResult FrmStand::Show(BidDialogMode, int) { return {}; }

void FrmStand::Close() {}

}  // namespace dw
