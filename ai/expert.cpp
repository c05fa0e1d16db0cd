#include "ai/expert.h"

#include <vector>

#include "ai/evaluation.h"
#include "ai/fair.h"
#include "ai/rollout.h"
#include "ai/worlds.h"
#include "game/human_play.h"

namespace dw {

namespace {

constexpr long PointWeight = 100, PictureCardWeight = 30;

// The cards the seat may play: the computer's rules for seats 1..4, the human's for seat 5 (where
// the request joker may always be played as a pass).
int Candidates(const Table& t, int seat, std::array<int, 10>& slots) {
  if (seat != HumanSeat) return ComputerCandidates(t, seat, slots);
  int n = 0;
  for (int k = 1; k <= 10; ++k)
    if (t.Player[seat].Hand[k] != NoCard && HumanRefusal(t, k) == Refusal::None && !BreaksFollowSuit(t, k))
      slots[n++] = k;
  return n;
}

// What a world's end is worth to the seat: its points, and a little for each picture card its side
// took, which tells a narrow loss from a heavy one and a safe win from a close one.
long Worth(int points, const Table& end, int seat) {
  const bool vordaneSide = seat == end.VordaneSeat || seat == end.AideSeat;
  int taken = 0;
  for (int s = 1; s <= 5; ++s)
    if ((s == end.VordaneSeat || s == end.AideSeat) == vordaneSide) taken += GotCount(end, s);
  return PointWeight * points + PictureCardWeight * taken;
}

}  // namespace

CardChoice ExpertCard(Table& t, int seat) {
  const int worlds = t.ExpertWorlds > 0 ? t.ExpertWorlds : DefaultExpertWorlds;
  return ExpertChoice(t, seat, worlds, t.SampleRandom);
}

CardChoice ExpertChoice(Table& t, int seat, int worlds, Random& r) {
  if (seat < 1 || seat > 5) return {};
  std::array<int, 10> slots{};
  const int n = Candidates(t, seat, slots);
  if (n == 0) return {0, ChoiceStage::Strategy};
  if (n == 1) return {slots[0], ChoiceStage::Strategy};

  const WorldSampler sampler(t, seat);
  RolloutTable rollout;
  std::array<long, 10> total{};
  World w;
  for (int i = 0; i < worlds; ++i) {
    sampler.Sample(r, w);
    // Every card meets the same world, and the fair characters in it the same draws.
    const std::uint64_t stream = r.Bits();
    for (int j = 0; j < n; ++j) {
      rollout.Load(t, w, seat);
      Random inner(stream);
      total[j] += Worth(rollout.PlayOut(slots[j], seat, ExpertFastPath, inner)[seat], rollout.table(), seat);
    }
  }
  int best = 0;
  for (int j = 1; j < n; ++j) {
    if (total[j] > total[best] ||
        (total[j] == total[best] &&
         CardValue(t, t.Player[seat].Hand[slots[j]]) < CardValue(t, t.Player[seat].Hand[slots[best]])))
      best = j;
  }
  return {slots[best], ChoiceStage::Strategy};
}

}  // namespace dw
