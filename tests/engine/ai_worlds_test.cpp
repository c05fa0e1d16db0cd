// Worlds drawn from what a seat has seen, and the players that read them instead of the hidden
// cards: the fair characters and the expert.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ai/computer_throw.h"
#include "ai/expert.h"
#include "ai/fair.h"
#include "ai/rollout.h"
#include "ai/worlds.h"
#include "bidding/computer_bid.h"
#include "core/legality.h"
#include "tests/doubles/card_names.h"
#include "tests/doubles/card_play_games.h"
#include "tests/doubles/test_table.h"

namespace dw {
namespace {

using namespace testcards;

// Trick 9, seat 1 to lead; seats 2 to 5 hold two cards each. Hearts led before: seat 2 did not
// follow, seat 3 followed neither hearts nor clubs. The widow lies face up (HideCards off), every
// other card has been played.
struct LateGame : ::testing::Test {
  TestTable tt;
  Table& t = tt.table;
  const std::vector<Card> unseen{H(2), H(5), H(9), C(3), C(8), D(4), D(6), D(7)};

  LateGame() {
    t.GameStopped = False;
    t.Trump = Spade;
    t.TrickNo = 9;
    t.CardsInTrick = 1;
    t.VordaneSeat = 4;
    t.AideCard = C(8);
    t.AideSeat = 5;
    t.Widow = {NoCard, S(4), S(6), NoCard};
    for (int s = 1; s <= 5; ++s) t.Player[s].Hand = {};
    t.Player[1].Hand[3] = S(9), t.Player[1].Hand[7] = D(13);
    const Card dealt[][2] = {{}, {}, {D(4), C(3)}, {D(6), D(7)}, {H(2), H(9)}, {H(5), C(8)}};
    for (int s = 2; s <= 5; ++s) t.Player[s].Hand[1] = dealt[s][0], t.Player[s].Hand[6] = dealt[s][1];
    for (int c = 1; c <= 52; ++c) t.UsedCards[c] = True;
    for (Card c : unseen) t.UsedCards[c] = False;
    t.UsedCards[S(9)] = t.UsedCards[D(13)] = False;
    t.VoidSuits[2] = 1 << Heart;
    t.VoidSuits[3] = 1 << Heart | 1 << Club;
  }

  bool Allowed(int seat, Card c) const { return (t.VoidSuits[seat] & (1 << SuitOf(c))) == 0; }

  // Every deal of the unseen cards, two to each of seats 2..5, that keeps the voids.
  std::vector<std::array<int, 54>> ConsistentDeals() const {
    std::vector<std::array<int, 54>> deals;
    std::array<int, 54> at{};
    std::array<int, 6> room{0, 0, 2, 2, 2, 2};
    const auto place = [&](auto&& self, std::size_t i) -> void {
      if (i == unseen.size()) return deals.push_back(at);
      for (int s = 2; s <= 5; ++s) {
        if (room[s] == 0 || !Allowed(s, unseen[i])) continue;
        --room[s], at[unseen[i]] = s;
        self(self, i + 1);
        ++room[s];
      }
    };
    place(place, 0);
    return deals;
  }
};

TEST_F(LateGame, CountsTheConsistentDealsAndDrawsThemUniformly) {
  const std::vector<std::array<int, 54>> deals = ConsistentDeals();
  const WorldSampler sampler(t, 1);
  ASSERT_EQ(sampler.Count(), static_cast<double>(deals.size()));

  // How often each card lies in each hand among the consistent deals, and in the draws.
  std::map<std::pair<int, int>, double> expected, drawn;
  for (const auto& d : deals)
    for (Card c : unseen) expected[{c, d[c]}] += 1.0 / deals.size();
  Random r(42);
  const int draws = 20000;
  World w;
  for (int i = 0; i < draws; ++i) {
    sampler.Sample(r, w);
    ASSERT_EQ(w.hands[1], t.Player[1].Hand);
    ASSERT_EQ(w.widow, t.Widow);
    std::vector<Card> placed;
    for (int s = 2; s <= 5; ++s) {
      for (int k = 1; k <= 10; ++k) {
        const Card c = w.hands[s][k];
        ASSERT_EQ(c != NoCard, t.Player[s].Hand[k] != NoCard) << "seat " << s << " slot " << k;
        if (c == NoCard) continue;
        ASSERT_TRUE(Allowed(s, c)) << CardShortText(c) << " in the void hand of seat " << s;
        placed.push_back(c);
        drawn[{c, s}] += 1.0 / draws;
      }
    }
    std::sort(placed.begin(), placed.end());
    ASSERT_EQ(placed, unseen);
    int holder = 0;
    for (int s = 2; s <= 5; ++s)
      for (int k = 1; k <= 10; ++k)
        if (w.hands[s][k] == t.AideCard) holder = s;
    ASSERT_EQ(w.aideSeat, holder);
  }
  for (const auto& [placement, p] : expected) {
    EXPECT_GT(drawn[placement], 0) << CardShortText(placement.first) << " never in seat " << placement.second;
    EXPECT_NEAR(drawn[placement], p, 0.015) << CardShortText(placement.first) << " in seat " << placement.second;
  }
  EXPECT_EQ(drawn.size(), expected.size());  // nothing lands where no consistent deal puts it
}

TEST_F(LateGame, HiddenWidowAndTurnedUpCardsAndTheUraJackKeptBack) {
  // The discards face down: the widow is unseen by seat 1, and two more cards are out. One of them
  // was turned up under NoVordane, so it lies with the Vordane (seat 4) or in the widow. The ura
  // jack (club jack under spades) may stay with seat 3 under UraJackHiden although it showed clubs void.
  t.HideCards = True;
  t.UraJackHiden = True;
  t.Widow = {NoCard, C(11), H(13), NoCard};
  t.UsedCards[C(11)] = t.UsedCards[H(13)] = False;
  t.TurnedUpCards = std::uint64_t{1} << H(13);
  const WorldSampler sampler(t, 1);
  EXPECT_GT(sampler.Count(), 0);
  Random r(7);
  World w;
  bool uraWithSeat3 = false;
  for (int i = 0; i < 3000; ++i) {
    sampler.Sample(r, w);
    for (int s = 2; s <= 5; ++s)
      for (int k = 1; k <= 10; ++k) {
        if (w.hands[s][k] == H(13)) {
          ASSERT_EQ(s, 4);
        }
        if (w.hands[s][k] == C(11) && s == 3) uraWithSeat3 = true;
      }
    ASSERT_EQ((w.widow[1] != NoCard) + (w.widow[2] != NoCard), 2);
  }
  EXPECT_TRUE(uraWithSeat3);
}

TEST_F(LateGame, CardsKnownToBeTheVordanes) {
  // Seat 4, the Vordane, is known to have held the heart 5 and the club 3: the worlds keep them in
  // its hand (the widow lies face up), and they are drawn uniformly among the deals that do.
  const std::uint64_t held = std::uint64_t{1} << H(5) | std::uint64_t{1} << C(3);
  std::vector<std::array<int, 54>> deals;
  for (const auto& d : ConsistentDeals())
    if (d[H(5)] == 4 && d[C(3)] == 4) deals.push_back(d);
  ASSERT_FALSE(deals.empty());
  const WorldSampler sampler(t, 1, held);
  EXPECT_EQ(sampler.Count(), static_cast<double>(deals.size()));
  std::map<std::pair<int, int>, double> expected, drawn;
  for (const auto& d : deals)
    for (Card c : unseen) expected[{c, d[c]}] += 1.0 / deals.size();
  Random r(5);
  const int draws = 5000;
  World w;
  for (int i = 0; i < draws; ++i) {
    sampler.Sample(r, w);
    for (int s = 2; s <= 5; ++s)
      for (int k = 1; k <= 10; ++k)
        if (w.hands[s][k] != NoCard) drawn[{w.hands[s][k], s}] += 1.0 / draws;
  }
  for (const auto& [placement, p] : expected)
    EXPECT_NEAR(drawn[placement], p, 0.03) << CardShortText(placement.first) << " in seat " << placement.second;
  EXPECT_EQ(drawn.size(), expected.size());

  // A mask no deal agrees with (seat 3, void in hearts and clubs, cannot be the Vordane holding
  // them) is forgotten rather than leaving no world at all.
  t.VordaneSeat = 3;
  EXPECT_EQ(WorldSampler(t, 1, held).Count(), WorldSampler(t, 1).Count());
}

// What the aide's naming shows of the Vordane's hand: every card the expert takes for the Vordane's
// lies in the hand the character named the aide card from, under every joker rule and trump.
TEST(Expert, CardsTheVordaneHeldAreThoseItsNamingOfTheAideShows) {
  int shown = 0;
  for (int game = 0; game < 400; ++game) {
    TestTable tt(game + 1);
    tt.view.recording = false;
    Table& t = tt.table;
    Random r(1200 + game);
    DealRandomGame(t, r);
    t.VordaneSeat = static_cast<i16>(1 + game % 4);
    t.Trump = static_cast<i16>(1 + game / 4 % 4);
    t.TrickNo = 1;
    t.CardsInTrick = 1;
    const int cpNo = t.Player[t.VordaneSeat].CpNo;
    t.AideCard = ChooseAideCard(t, t.Trump, 10 + game % 5, cpNo, 10).card;
    std::uint64_t inHand = 0;
    for (int k = 1; k <= 10; ++k) inHand |= std::uint64_t{1} << t.Player[t.VordaneSeat].Hand[k];
    const int seat = t.VordaneSeat % 5 + 1;
    const std::uint64_t held = CardsTheVordaneHeld(t, seat);
    EXPECT_EQ(held & ~inHand, 0u) << "game " << game << " Joker " << t.Joker << " aide " << CardShortText(t.AideCard);
    shown += held != 0;
    EXPECT_EQ(CardsTheVordaneHeld(t, t.VordaneSeat), 0u);
  }
  EXPECT_GT(shown, 20);
}

// The hidden part of the table as `seat` cannot see it, replaced: the other hands and the face-down
// widow dealt anew from the same cards (keeping each hand's count, ignoring voids) and the aide's
// holder moved, unless the seat knows it.
void Poison(Table& t, int seat, Random& r) {
  std::vector<Card*> places;
  for (int s = 1; s <= 5; ++s)
    if (s != seat)
      for (int k = 1; k <= 10; ++k)
        if (t.Player[s].Hand[k] != NoCard) places.push_back(&t.Player[s].Hand[k]);
  if (!(seat == t.VordaneSeat || t.HideCards == 0))
    for (int k = 1; k <= 3; ++k)
      if (t.Widow[k] != NoCard) places.push_back(&t.Widow[k]);
  for (std::size_t i = places.size(); i > 1; --i) std::swap(*places[i - 1], *places[r.Bits() % i]);
  if (t.AideRevealed == 0 && t.AideSeat != seat) {
    const int s = static_cast<int>(r.Bits() % 5) + 1;
    t.AideSeat = static_cast<i16>(s == seat ? 0 : s);
  }
}

// Plays random games at a table whose discards lie face down, among fair characters or all-seeing
// ones; at every turn with a choice the decision is asked again after each of several poisonings,
// the sample stream set back each time.
template <typename Decide>
void ExpectBlindToPoison(int games, int poisonings, Decide decide, int& asked, int& openChanged, bool fair = true) {
  for (int game = 0; game < games; ++game) {
    TestTable tt(game + 1);
    tt.view.recording = false;
    Table& t = tt.table;
    Random r(300 + game);
    DealRandomGame(t, r);
    t.KeepPlayLog = True;
    t.HideCards = True;
    t.FairPlay = fair ? True : False;
    t.SampleRandom.Seed(900 + game);
    PlayOutGame(t, [&](int seat) {
      std::array<int, 10> slots{};
      if (ComputerCandidates(t, seat, slots) >= 2) {
        const PlaySnapshot real = PlaySnapshot::Of(t);
        const Random stream = t.SampleRandom;
        const int chosen = decide(t, seat).slot;
        const int open = ChooseComputerCard(t, seat).slot;
        for (int i = 0; i < poisonings; ++i) {
          Poison(t, seat, r);
          t.SampleRandom = stream;
          ASSERT_EQ(decide(t, seat).slot, chosen) << "game " << game << " trick " << t.TrickNo << " seat " << seat;
          openChanged += ChooseComputerCard(t, seat).slot != open;
          real.Restore(t);
        }
        ++asked;
      }
      ComputerThrow(t, seat);
    });
  }
}

TEST(FairPlay, ChoicesDoNotDependOnTheHiddenCards) {
  int asked = 0, openChanged = 0;
  ExpectBlindToPoison(60, 3, [](Table& t, int seat) { return FairComputerCard(t, seat); }, asked, openChanged);
  EXPECT_GT(asked, 1000);
  EXPECT_GT(openChanged, 0);  // the all-seeing characters do read what was poisoned
}

TEST(Expert, ChoicesDoNotDependOnTheHiddenCards) {
  int asked = 0, openChanged = 0;
  ExpectBlindToPoison(2, 2, [](Table& t, int seat) { return ExpertChoice(t, seat, 3, t.SampleRandom); }, asked,
                      openChanged);
  EXPECT_GT(asked, 25);
  // Among all-seeing characters it reads their cards so far against its worlds: still never the
  // hidden cards themselves.
  asked = 0;
  ExpectBlindToPoison(1, 2, [](Table& t, int seat) { return ExpertChoice(t, seat, 3, t.SampleRandom); }, asked,
                      openChanged, false);
  EXPECT_GT(asked, 10);
}

// The expert reads the characters' cards so far against each world by playing the game again from
// its first card: with the true hands every character's card comes out again, with the hidden
// hands dealt anew many do not.
TEST(Expert, ReplaysTheGameSoFarAsTheCharactersPlayedIt) {
  int asked = 0, poisonedMissed = 0;
  for (int game = 0; game < 20; ++game) {
    TestTable tt(game + 1);
    tt.view.recording = false;
    Table& t = tt.table;
    Random r(500 + game);
    DealRandomGame(t, r);
    t.KeepPlayLog = True;
    RolloutTable rollout;
    PlayOutGame(t, [&](int seat) {
      if (t.TrickNo > 1 || t.CardsInTrick > 1) {
        ASSERT_EQ(t.Plays.plays, (t.TrickNo - 1) * 5 + t.CardsInTrick - 1);
        World w;
        for (int s = 1; s <= 5; ++s) w.hands[s] = t.Player[s].Hand;
        w.widow = t.Widow;
        w.aideSeat = t.AideSeat;
        ASSERT_EQ(rollout.Mismatches(t, w, seat, 99), 0) << "game " << game << " trick " << t.TrickNo;
        const PlaySnapshot real = PlaySnapshot::Of(t);
        Poison(t, seat, r);
        for (int s = 1; s <= 5; ++s) w.hands[s] = t.Player[s].Hand;
        w.widow = t.Widow;
        w.aideSeat = t.AideSeat;
        real.Restore(t);
        poisonedMissed += rollout.Mismatches(t, w, seat, 99) > 0;
        ++asked;
      }
      ComputerThrow(t, seat);
    });
  }
  EXPECT_EQ(asked, 20 * 49);
  EXPECT_GT(poisonedMissed, asked / 2);
}

TEST(FairPlay, OffByDefaultAndTheSameChoiceUnderTheSameSeed) {
  TestTable tt;
  EXPECT_EQ(tt.table.FairPlay, False);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(tt.table.ExpertSeat[s], False);
  // Two tables under the same seeds play the same fair game.
  std::vector<int> played[2];
  for (int run = 0; run < 2; ++run) {
    TestTable t2(5);
    t2.view.recording = false;
    Random r(77);
    DealRandomGame(t2.table, r);
    t2.table.KeepPlayLog = True;
    t2.table.FairPlay = True;
    t2.table.ExpertSeat[2] = True;
    t2.table.ExpertWorlds = 3;
    t2.table.SampleRandom.Seed(11);
    PlayOutGame(t2.table, [&](int seat) {
      ComputerThrow(t2.table, seat);
      played[run].push_back(t2.table.Player[seat].PlayedCard);
    });
  }
  EXPECT_EQ(played[0], played[1]);
  EXPECT_EQ(played[0].size(), 50u);
}

}  // namespace
}  // namespace dw
