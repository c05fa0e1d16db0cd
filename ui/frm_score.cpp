#include "ui/frm_score.h"

#include <QTimer>

#include "game/game.h"
#include "ui/frm_main.h"

namespace dw {

FrmScore::FrmScore(Table& t, FrmMain& main) : t_(t), main_(main) {}
FrmScore::~FrmScore() = default;

void FrmScore::WriteScore(bool final, bool) {
  if (final) QTimer::singleShot(0, &main_, [this] { ClearWindow(t_); });
}

void FrmScore::EnableOk() {}
void FrmScore::Close() {}

}  // namespace dw
