#include "ai/expert.h"

#include <cmath>
#include <vector>

#include "ai/evaluation.h"
#include "ai/fair.h"
#include "ai/rollout.h"
#include "ai/worlds.h"
#include "bidding/computer_bid.h"
#include "core/judge.h"
#include "game/human_play.h"

namespace dw {

namespace {

// The cards the seat may play: the computer's rules for seats 1..4, the human's for seat 5 (where
// the request joker may always be played as a pass).
int Candidates(const Table& t, int seat, std::array<int, 10>& slots) {
  if (seat != HumanSeat) return ComputerCandidates(t, seat, slots);
  const HumanChecks checks(t);
  int n = 0;
  for (int k = 1; k <= 10; ++k)
    if (t.Player[seat].Hand[k] != NoCard && checks.RefusalOf(k) == Refusal::None && !checks.BreaksFollowSuit(k))
      slots[n++] = k;
  return n;
}

}  // namespace

std::uint64_t CardsTheVordaneHeld(const Table& t, int seat) {
  const int v = t.VordaneSeat;
  if (v < 1 || v > 5 || v == seat || t.Player[v].CpNo == 0 || t.Trump < 1 || t.Trump > 4) return 0;
  // Its naming order: the first card of it that it does not hold is the aide.
  const AideNamingOrder order = AideNamingOrderOf(t, t.Trump);
  // Whether the play of the game shows who gathered each card of the tricks before.
  const bool logged =
      t.TrickNo >= 1 && t.TrickNo <= 10 && t.Plays.plays == (t.TrickNo - 1) * 5 + t.CardsInTrick - 1;
  std::uint64_t held = 0;
  for (int i = 0; i < order.count && order.cards[static_cast<std::size_t>(i)] != t.AideCard; ++i) {
    const int c = order.cards[static_cast<std::size_t>(i)];
    // A card the seat holds, or that another seat played, was never the Vordane's: the aide was not
    // named by the list (a contract carried over, a hand the list does not fit), so nothing follows.
    for (int k = 1; k <= 10; ++k)
      if (t.Player[seat].Hand[k] == c) return 0;
    for (int s = 1; s <= 5; ++s)
      if (s != v && t.Player[s].PlayedCard == c) return 0;
    if (t.UsedCards[c] != 0) {
      if (!logged) return 0;
      for (int trick = 1; trick < t.TrickNo; ++trick)
        for (int s = 1; s <= 5; ++s)
          if (s != v && t.Plays.cards[trick][s] == c) return 0;
    }
    held |= std::uint64_t{1} << c;
  }
  return held;
}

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

  const WorldSampler sampler(t, seat, CardsTheVordaneHeld(t, seat));
  RolloutTable rollout(ExpertPlan);

  // The worlds, and how well each agrees with the characters' cards so far: a character that sees
  // every hand plays as the hands dictate, so a world in which it would have played otherwise is
  // the less likely the more often that happened. Fair characters and the built-in player tell
  // nothing of the sort; their worlds are taken as drawn.
  const int drawn = t.FairPlay == 0 ? worlds * ExpertWorldsDrawn : worlds;
  std::vector<World> pool(static_cast<std::size_t>(drawn));
  std::vector<double> weight(pool.size(), 1.0);
  double sum = 0;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    sampler.Sample(r, pool[i]);
    if (drawn > worlds) weight[i] = std::pow(MismatchLikelihood, rollout.Mismatches(t, pool[i], seat, MismatchCap));
    sum += weight[i];
  }
  std::vector<std::size_t> chosen;
  if (drawn == worlds) {
    for (std::size_t i = 0; i < pool.size(); ++i) chosen.push_back(i);
  } else {
    // `worlds` of them in proportion to their weights (systematic resampling, from one offset).
    const double step = sum / worlds;
    double at = Uniform(r) * step, passed = 0;
    std::size_t i = 0;
    for (int k = 0; k < worlds; ++k, at += step) {
      while (i + 1 < pool.size() && passed + weight[i] <= at) passed += weight[i++];
      chosen.push_back(i);
    }
  }

  std::array<long, 10> total{};
  for (const std::size_t i : chosen) {
    const World& w = pool[i];
    // Every card meets the same world, and the fair characters in it the same draws.
    const std::uint64_t stream = r.Bits();
    for (int j = 0; j < n; ++j) {
      rollout.Load(t, w, seat);
      Random inner(stream);
      total[j] += rollout.Value(slots[j], seat, inner);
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
