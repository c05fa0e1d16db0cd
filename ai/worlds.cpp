#include "ai/worlds.h"

#include <algorithm>

#include "core/judge.h"

namespace dw {

namespace {

constexpr int WidowLocation = 0;  // locationSeat_ of the widow

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// The widow is seen by the Vordane, who took it and made the discards, and by everybody while the
// discards lie face up.
bool SeesWidow(const Table& t, int seat) {
  return (seat == t.VordaneSeat && t.TrickNo >= 1) || (t.HideCards == 0 && t.TrickNo >= 1);
}

}  // namespace

WorldSampler::WorldSampler(const Table& t, int seat) : WorldSampler(t, seat, 0) {}

WorldSampler::WorldSampler(const Table& t, int seat, std::uint64_t vordaneHeld) : t_(t), seat_(seat) {
  Build(true, true, true, vordaneHeld);
  if (count_ == 0 && vordaneHeld != 0) Build(true, true, true);
  if (count_ == 0) Build(false, true, true);
  if (count_ == 0) Build(false, false, true);
  if (count_ == 0) Build(false, false, false);
}

void WorldSampler::Build(bool keepHumanVoids, bool keepVoids, bool keepTurnUps, std::uint64_t vordaneHeld) {
  const Table& t = t_;
  memo_.clear();
  classes_.clear();
  base_ = World{};
  locations_ = 0;
  const int deck = DeckSize(t);

  std::array<bool, 54> seen{};
  for (int c = 1; c <= deck; ++c) seen[c] = t.UsedCards[c] != 0;
  for (int s = 1; s <= 5; ++s) {
    const Card played = t.Player[s].PlayedCard;
    if (played >= 1 && played <= JokerCard) seen[played] = true;
  }
  if (seat_ >= 1 && seat_ <= 5) {
    base_.hands[seat_] = t.Player[seat_].Hand;
    for (int k = 1; k <= 10; ++k)
      if (const Card c = t.Player[seat_].Hand[k]; c >= 1 && c <= JokerCard) seen[c] = true;
  }

  // The places to fill: every other hand's occupied slots, and the widow unless it is seen.
  const auto addLocation = [&](int seatOfLocation, const auto& cards, int size) {
    std::vector<int>& places = slots_[locations_];
    places.clear();
    for (int k = 1; k <= size; ++k)
      if (cards[k] != NoCard) places.push_back(k);
    locationSeat_[locations_++] = seatOfLocation;
  };
  for (int s = 1; s <= 5; ++s)
    if (s != seat_) addLocation(s, t.Player[s].Hand, 10);
  if (SeesWidow(t, seat_)) {
    base_.widow = t.Widow;
    for (int k = 1; k <= 3; ++k)
      if (const Card c = t.Widow[k]; c >= 1 && c <= JokerCard) seen[c] = true;
  } else {
    addLocation(WidowLocation, t.Widow, 3);
  }

  const int ura = t.Trump >= 1 && t.Trump <= 4 ? UraJackOf(t.Trump) : 0;
  std::vector<Card> unseen;
  int places = 0;
  for (int l = 0; l < locations_; ++l) places += static_cast<int>(slots_[l].size());
  for (int c = 1; c <= deck; ++c) {
    if (seen[c]) continue;
    unseen.push_back(static_cast<Card>(c));
    std::uint8_t allowed = 0;
    for (int l = 0; l < locations_; ++l) {
      const int s = locationSeat_[l];
      bool ok = true;
      if (s != WidowLocation && keepVoids && (keepHumanVoids || s != HumanSeat) && c != JokerCard &&
          !(c == ura && t.UraJackHiden != 0))
        ok = (t.VoidSuits[s] & (1 << SuitOf(c))) == 0;
      if (keepTurnUps && (t.TurnedUpCards >> c & 1) != 0) ok = ok && (s == WidowLocation || s == t.VordaneSeat);
      if ((vordaneHeld >> c & 1) != 0) ok = ok && (s == WidowLocation || s == t.VordaneSeat);
      if (ok) allowed |= static_cast<std::uint8_t>(1 << l);
    }
    auto cls = std::find_if(classes_.begin(), classes_.end(), [&](const Class& k) { return k.allowed == allowed; });
    if (cls == classes_.end()) cls = classes_.insert(classes_.end(), Class{allowed, {}});
    cls->cards.push_back(static_cast<Card>(c));
  }
  consistentSizes_ = places == static_cast<int>(unseen.size()) && classes_.size() <= radix_.size();
  if (!consistentSizes_) {
    // The table does not add up (a position set up by hand): one class that goes anywhere, filling
    // the places in order and leaving the rest empty.
    classes_.assign(1, Class{static_cast<std::uint8_t>((1 << locations_) - 1), std::move(unseen)});
    count_ = 1;
    return;
  }
  std::uint64_t r = 1;
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    radix_[i] = r;
    r *= classes_[i].cards.size() + 1;
  }
  std::array<int, 12> all{};
  for (std::size_t i = 0; i < classes_.size(); ++i) all[i] = static_cast<int>(classes_[i].cards.size());
  count_ = Ways(0, Key(all));
}

std::uint64_t WorldSampler::Key(const std::array<int, 12>& remaining) const {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < classes_.size(); ++i) key += radix_[i] * static_cast<std::uint64_t>(remaining[i]);
  return key;
}

// The number of ways to fill the locations from `location` on with the remaining cards (the counts
// per class packed into the key).
double WorldSampler::Ways(int location, std::uint64_t key) const {
  if (location == locations_) return key == 0 ? 1 : 0;
  const std::uint64_t memoKey = key * 8 + static_cast<std::uint64_t>(location);
  if (const auto found = memo_.find(memoKey); found != memo_.end()) return found->second;
  const int n = static_cast<int>(classes_.size());
  std::array<int, 12> remaining{};
  for (int i = 0; i < n; ++i) remaining[i] = static_cast<int>(key / radix_[i] % (classes_[i].cards.size() + 1));
  double total = 0;
  // Every way to take the location's count from the classes it admits.
  std::array<int, 12> take{};
  const auto spread = [&](auto&& self, int i, int left, double ways) -> void {
    if (i == n) {
      if (left != 0) return;
      std::uint64_t next = key;
      for (int j = 0; j < n; ++j) next -= radix_[j] * static_cast<std::uint64_t>(take[j]);
      total += ways * Ways(location + 1, next);
      return;
    }
    const int most = (classes_[i].allowed >> location & 1) ? std::min(left, remaining[i]) : 0;
    for (int x = 0; x <= most; ++x) {
      take[i] = x;
      self(self, i + 1, left - x, ways * Choose(remaining[i], x));
    }
    take[i] = 0;
  };
  spread(spread, 0, static_cast<int>(slots_[location].size()), 1.0);
  memo_.emplace(memoKey, total);
  return total;
}

void WorldSampler::Sample(Random& r, World& w) const {
  w = base_;
  const int n = static_cast<int>(classes_.size());
  std::array<std::vector<Card>, 12> pool;
  for (int i = 0; i < n; ++i) pool[i] = classes_[i].cards;
  const auto place = [&](int location, int i, int x, std::size_t& next) {
    // x cards of class i, drawn at random from what is left of it, go to the location's places.
    std::vector<Card>& cards = pool[i];
    for (int j = 0; j < x; ++j) {
      const std::size_t left = cards.size();
      const std::size_t pick = static_cast<std::size_t>(Uniform(r) * static_cast<double>(left));
      std::swap(cards[std::min(pick, left - 1)], cards[left - 1]);
      const Card c = cards.back();
      cards.pop_back();
      const int slot = slots_[location][next++];
      if (locationSeat_[location] == WidowLocation) w.widow[slot] = c;
      else w.hands[locationSeat_[location]][slot] = c;
    }
  };

  if (!consistentSizes_ || count_ == 0) {
    for (int l = 0; l < locations_; ++l) {
      std::size_t next = 0;
      const int want = std::min(static_cast<int>(slots_[l].size()), n > 0 ? static_cast<int>(pool[0].size()) : 0);
      if (n > 0) place(l, 0, want, next);
    }
  } else {
    std::array<int, 12> remaining{};
    for (int i = 0; i < n; ++i) remaining[i] = static_cast<int>(classes_[i].cards.size());
    for (int l = 0; l < locations_; ++l) {
      // Choose how many cards of each class the location takes, weighted by the completions.
      const std::uint64_t key = Key(remaining);
      const double target = Uniform(r) * Ways(l, key);
      double acc = 0;
      std::array<int, 12> take{}, chosen{};
      bool done = false;
      const auto spread = [&](auto&& self, int i, int left, double ways) -> void {
        if (done) return;
        if (i == n) {
          if (left != 0) return;
          std::uint64_t next = key;
          for (int j = 0; j < n; ++j) next -= radix_[j] * static_cast<std::uint64_t>(take[j]);
          const double weight = ways * Ways(l + 1, next);
          if (weight <= 0) return;
          chosen = take;  // the last composition with weight stands in for rounding at the end
          acc += weight;
          if (acc > target) done = true;
          return;
        }
        const int most = (classes_[i].allowed >> l & 1) ? std::min(left, remaining[i]) : 0;
        for (int x = 0; x <= most && !done; ++x) {
          take[i] = x;
          self(self, i + 1, left - x, ways * Choose(remaining[i], x));
        }
        take[i] = 0;
      };
      spread(spread, 0, static_cast<int>(slots_[l].size()), 1.0);
      std::size_t next = 0;
      for (int i = 0; i < n; ++i) {
        place(l, i, chosen[i], next);
        remaining[i] -= chosen[i];
      }
    }
  }

  // The aide: known once its card is played or when the seat holds it; otherwise its holder here.
  const Table& t = t_;
  if (t.AideRevealed != 0) {
    w.aideSeat = t.AideSeat;
    return;
  }
  w.aideSeat = 0;
  for (int s = 1; s <= 5 && w.aideSeat == 0; ++s)
    for (int k = 1; k <= 10; ++k)
      if (w.hands[s][k] == t.AideCard && t.AideCard != NoCard) w.aideSeat = static_cast<i16>(s);
}

WorldSwap::WorldSwap(Table& t, int seat) : t_(t), seat_(seat), widow_(t.Widow), aideSeat_(t.AideSeat) {
  for (int s = 1; s <= 5; ++s) hands_[s] = t.Player[s].Hand;
}

WorldSwap::~WorldSwap() {
  for (int s = 1; s <= 5; ++s) t_.Player[s].Hand = hands_[s];
  t_.Widow = widow_;
  t_.AideSeat = aideSeat_;
}

void WorldSwap::Install(const World& w) {
  for (int s = 1; s <= 5; ++s)
    if (s != seat_) t_.Player[s].Hand = w.hands[s];
  t_.Widow = w.widow;
  t_.AideSeat = w.aideSeat;
}

}  // namespace dw
