#include "core/judge.h"

namespace dw {

int JudgeTrick(const Table&, int) { return 0; }

TrickResult TakerOfTrick(const Table& t) { return {t.TrickLeader, 0}; }

}  // namespace dw
