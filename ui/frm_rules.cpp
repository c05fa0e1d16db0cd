#include "ui/frm_rules.h"

#include "ui/frm_main.h"

namespace dw {

FrmRules::FrmRules(Table& t, FrmMain& main) : t_(t), main_(main) {}
FrmRules::~FrmRules() = default;

void FrmRules::ShowSettings() {}
void FrmRules::ShowCheck() {}
void FrmRules::Close() {}

}  // namespace dw
