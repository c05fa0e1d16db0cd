#include "ui/frm_about.h"

#include "ui/frm_main.h"

namespace dw {

FrmAbout::FrmAbout(FrmMain& main) : QDialog(&main) { setWindowTitle("バージョン情報"); }

}  // namespace dw
