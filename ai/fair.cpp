/*
 * Picks a computer seat's card by a vote over sampled worlds. FairComputerCard feeds the table's
 * world count and random stream to FairChoice, which answers at once for an empty or single-card
 * choice. Otherwise it installs each sampled world in the table, asks ChooseComputerCard there and
 * counts the slots named.
 */
#include "ai/fair.h"

#include "ai/worlds.h"
#include "core/legality.h"

namespace dw {

int ComputerCandidates(const Table& t, int seat, std::array<int, 10>& slots) {
  const PlayerRecord& p = t.Player[seat];
  // TrickLeader is range-checked before it indexes Player. A joker in slot 10 is then the whole
  // answer, and the follow rule is not consulted.
  if ((t.JokerPass & 8) && t.TrickLeader >= 1 && t.TrickLeader <= 5 &&
      t.Player[t.TrickLeader].PlayedCard == CardOf(Spade, 3) && p.Hand[10] == JokerCard) {
    slots[0] = 10;
    return 1;
  }
  const bool canFollow = CanFollow(t, seat), noTrumpLead = NoTrumpLead(t, seat);
  int n = 0;
  for (int k = 1; k <= 10; ++k)
    if (IsCandidate(t, p.Hand[k], canFollow, noTrumpLead)) slots[n++] = k;
  return n;
}

CardChoice FairComputerCard(Table& t, int seat) {
  const int worlds = t.FairWorlds > 0 ? t.FairWorlds : DefaultFairWorlds;
  return FairChoice(t, seat, worlds, t.SampleRandom, PlayPathOf(seat >= 1 && seat <= 5 ? t.Player[seat].CpNo : 0));
}

CardChoice FairChoice(Table& t, int seat, int worlds, Random& r, PlayPath path) {
  if (seat < 1 || seat > 5) return {};
  std::array<int, 10> candidates{};
  const int n = ComputerCandidates(t, seat, candidates);
  if (n == 0) return {0, ChoiceStage::Strategy};
  // A single card needs no world; the forced joker is the character's first stage.
  if (n == 1) {
    const bool forced = t.Player[seat].Hand[candidates[0]] == JokerCard && (t.JokerPass & 8) &&
                        t.Player[t.TrickLeader].PlayedCard == CardOf(Spade, 3);
    return {candidates[0], forced ? ChoiceStage::ForcedJoker : ChoiceStage::Strategy};
  }

  const WorldSampler sampler(t, seat);
  WorldSwap swap(t, seat);
  std::array<int, 11> votes{};
  std::array<ChoiceStage, 11> stage{};
  CardChoice best;
  int bestVotes = 0;
  World w;
  for (int i = 0; i < worlds; ++i) {
    sampler.Sample(r, w);
    swap.Install(w);
    const CardChoice c = ChooseComputerCard(t, seat, path);
    // A slot outside 1..10 casts no vote; if no world gives a usable one, the default CardChoice
    // is returned.
    if (c.slot < 1 || c.slot > 10) continue;
    if (votes[c.slot]++ == 0) stage[c.slot] = c.stage;
    // Being strictly greater keeps the earlier leader on a tie: votes A, B, B, A end with B, which
    // reached 2 first.
    if (votes[c.slot] > bestVotes) {
      bestVotes = votes[c.slot];
      best = {c.slot, stage[c.slot]};
    }
  }
  return best;
}

}  // namespace dw
