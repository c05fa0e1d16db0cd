/*
 * Swaps the Vordane's discards with the widow, in the data and on the screen. A computer Vordane
 * comes through ExchangeCards, which may re-stand first and then picks slots with ChooseDiscards;
 * the human comes through ConfirmDiscard, which reads the raised cards and starts play afterwards.
 * Both hand their slots to ManageExchangedCard, which changes Hand and Widow before it moves any
 * picture.
 */
#include "bidding/exchange.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ai/evaluation.h"
#include "bidding/computer_bid.h"
#include "bidding/contract.h"
#include "game/game.h"
#include "core/judge.h"

namespace dw {

namespace {

constexpr int PointedTop = 4070;

layout::Point HandPlace(int k, int top = layout::HandTop) { return {layout::HandLeft(k), top}; }

Card& SlotCard(Table& t, int seat, int slot) { return slot <= 10 ? t.Player[seat].Hand[slot] : t.Widow[slot - 10]; }

// The slots a computer Vordane discards, in the order chosen: as many as the widow has cards.
struct Discards {
  std::array<int, 3> slots{};
  int count = 0;
  // Points into this object, so the Discards must outlive the span; ExchangeCards keeps it in a
  // local for that reason.
  std::span<const int> view() const { return {slots.data(), static_cast<std::size_t>(count)}; }
};

// The discards of a computer Vordane: plain cards of side suits that fit entirely, then the cheapest
// side cards, then the cheapest cards at all; never a special card, and spades (with the almighty) or
// the ura jack's suit (with the ura jack) are kept while they guard it.
Discards ChooseDiscards(Table& t, int seat) {
  const int w = WidowSize(t), n = 10 + w, trump = t.Trump;
  const auto card = [&](int slot) -> Card { return SlotCard(t, seat, slot); };
  const auto holds = [&](int c) { return HoldsCard(t, seat, c, n); };
  const bool almighty = holds(SpadeAce);
  const int uraSuit = SuitOf(UraJackOf(trump));
  const bool uraJack = holds(UraJackOf(trump));

  std::array<int, 5> low{};
  for (int k = 1; k <= n; ++k)
    if (!IsPictureCard(card(k))) low[SuitOf(card(k))] += 1;

  Discards chosen;
  const auto isChosen = [&](int k) {
    const auto end = chosen.slots.begin() + chosen.count;
    return std::find(chosen.slots.begin(), end, k) != end;
  };
  const auto full = [&] { return chosen.count == w; };
  const auto choose = [&](int k) { chosen.slots[chosen.count++] = k; };

  for (int s = 1; s <= 4 && !full(); ++s) {
    if (s == trump) continue;
    if (s == Spade && almighty && low[Spade] <= 3) continue;
    if (s == uraSuit && uraJack && low[s] <= 3) continue;
    // A suit is cleared only if all its low cards fit: with three places and one taken, two low
    // cards go, but three stay for the next pass.
    if (low[s] > w - chosen.count) continue;
    for (int k = 1; k <= n && !full(); ++k)
      if (SuitOf(card(k)) == s && !IsPictureCard(card(k))) choose(k);
  }

  std::array<int, 14> value{};  // 1..13; entry 13 stays 0 with two widow cards
  for (int k = 1; k <= n; ++k) value[k] = CardValue(t, card(k));
  // The values from the largest down, as KthLargest ranks them: the r-th largest is ranked[r].
  std::array<int, 14> ranked = value;
  std::sort(ranked.begin() + 1, ranked.end(), std::greater<>());

  // Walks from the smallest value up. Cards of equal value are all met at the first of their
  // ranks, and isChosen keeps the later ranks from taking them again.
  for (int r = n; r >= 1 && !full(); --r) {
    const int v = ranked[r];
    for (int k = 1; k <= n && !full(); ++k) {
      const Card c = card(k);
      const int s = SuitOf(c);
      if (value[k] != v || IsSpecialCard(t, c) || s == trump || isChosen(k)) continue;
      if (s == Spade && almighty && low[Spade] < 3) continue;
      if (s == uraSuit && uraJack && low[s] < 3) continue;
      // Each discard lowers the count the guards test. With the almighty and four low spades, two
      // may go (4 to 3 to 2), then the rest are kept.
      low[s] -= 1;
      choose(k);
    }
  }

  // If places are still open, trumps and guards may go too; only special cards remain excluded.
  for (int r = 13; r >= 1 && !full(); --r) {
    const int v = ranked[r];
    for (int k = 1; k <= n && !full(); ++k)
      if (value[k] == v && !IsSpecialCard(t, card(k)) && !isChosen(k)) choose(k);
  }
  return chosen;
}

}  // namespace

// The re-stand comes before the choice of discards, because the trump decides which cards are
// worth keeping.
void ExchangeCards(Table& t, int cpNo) {
  const int seat = SeatOfCharacter(t, cpNo);
  if (seat == 0) return;
  if (t.Restand != 0) {
    StandForVordane(t, cpNo, 1);
    if (t.GameStopped) return;
    ShowContractLine(t);
  }
  const Discards discards = ChooseDiscards(t, seat);
  t.host.Pause(t.WaitUnit * 2);
  if (t.GameStopped) return;
  ManageExchangedCard(t, discards.view());
}

// Needs W different slots within 1..10 + W; each names a card by its place before the exchange.
void ManageExchangedCard(Table& t, std::span<const int> exchangedCardIndex) {
  const int v = t.VordaneSeat, w = WidowSize(t);
  const bool human = v == HumanSeat;
  auto& hand = t.Player[v].Hand;
  t.host.Pause(t.WaitUnit);
  if (t.GameStopped) return;

  std::array<Card, 4> discard{};
  for (int i = 1; i <= w; ++i) {
    // All discards are lifted out before any gap is filled, so the slot numbers still fit.
    Card& slot = SlotCard(t, v, exchangedCardIndex[i - 1]);
    discard[i] = slot;
    slot = NoCard;
  }
  // Widow cards that stay fill the gaps from the left. With slots 2, 11 and 5 chosen, Widow(1) is
  // empty and skipped, Widow(2) goes to slot 2 and Widow(3) to slot 5.
  for (int k = 1, p = 1; k <= 10; ++k) {
    if (hand[k] != NoCard) continue;
    while (p <= w && t.Widow[p] == NoCard) ++p;
    if (p > w) break;
    hand[k] = t.Widow[p];
    t.Widow[p++] = NoCard;
  }
  for (int i = 1; i <= w; ++i) {
    t.Widow[i] = discard[i];
    // Hidden discards are not marked as used; they are shown by their backs below.
    if (t.HideCards == 0) t.UsedCards[discard[i]] = True;
  }
  if (t.Wants("discard"))
    t.Emit("discard", EventField{"game", long(t.GameNo)}, EventField{"seat", long(v)},
           EventField{"cards", std::vector<long>(discard.begin() + 1, discard.begin() + 1 + w)});

  for (int i = 1; i <= w; ++i) {
    PlayEffect(t, "SHU.WAV");
    const int place = WidowPlace(i), slot = exchangedCardIndex[i - 1];
    layout::Point from = layout::imgGetCard[v];
    if (human) {
      from = HandPlace(slot, t.view.Top(Ctl::imgCard, slot));
      t.view.SetVisible(Ctl::imgCard, slot, false);
    }
    t.view.Move(Ctl::imgThrownCard, place, from.left, from.top);
    t.view.SetPicture(Ctl::imgThrownCard, place, t.HideCards != 0 ? Picture::CardBack() : Picture::OfCard(discard[i]));
    t.view.SetVisible(Ctl::imgThrownCard, place, true);
    // If the slide is cut short, the card is set at its goal and the rest is left out. Hand and
    // Widow are already exchanged, but the hand is still unsorted.
    if (!SlideCard(t, Ctl::imgThrownCard, place, from, layout::imgThrownCard[place])) {
      t.view.Move(Ctl::imgThrownCard, place, layout::imgThrownCard[place].left, layout::imgThrownCard[place].top);
      return;
    }
  }

  t.host.Pause(t.WaitUnit);
  if (t.GameStopped) return;
  std::sort(hand.begin() + 1, hand.end());
  if (human) {
    for (int k = 1; k <= 10; ++k) {
      t.view.SetPicture(Ctl::imgCard, k, Picture::OfCard(hand[k]));
      t.view.SetVisible(Ctl::imgCard, k, true);
      t.view.Move(Ctl::imgCard, k, layout::HandLeft(k), layout::HandTop);
    }
    for (int k = 11; k <= 10 + w; ++k) {
      t.view.SetVisible(Ctl::imgCard, k, false);
      t.view.Move(Ctl::imgCard, k, layout::HandLeft(k), layout::HandTop);
    }
  }
  t.host.Pause(t.WaitUnit);
  if (t.GameStopped) return;
  for (int place = 1; place <= 5; ++place) t.view.SetPicture(Ctl::imgThrownCard, place, Picture::None());
}

void ConfirmDiscard(Table& t) {
  const int w = WidowSize(t);
  std::array<int, 13> raised{};
  std::size_t count = 0;
  for (int k = 1; k <= 10 + w; ++k) {
    const int top = t.view.Top(Ctl::imgCard, k);
    // A picked card under the pointer stands a little higher, so both heights count as raised.
    if (top == layout::RaisedTop || top == PointedTop) raised[count++] = k;
  }
  if (static_cast<int>(count) != w) {
    t.view.SetCaption(Ctl::lblMsg, 0, "捨てられるカードは" + std::to_string(w) + "枚です。");
    return;
  }
  // The buttons and the waiting flag are cleared before the exchange begins its pauses.
  t.view.SetVisible(Ctl::btnStand, 0, false);
  t.view.SetVisible(Ctl::btnReStand, 0, false);
  t.AwaitingHumanCard = False;
  ManageExchangedCard(t, std::span<const int>(raised.data(), count));
  if (!t.GameStopped) StartPlay(t);
}

}  // namespace dw
