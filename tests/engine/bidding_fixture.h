// A table set up as the deal leaves it for the auction, with chosen hands, a recorder of the
// events the auction reports, and a stop where the auction hands the game on.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/layout.h"
#include "tests/doubles/test_table.h"
#include "tests/doubles/card_names.h"

namespace dw::testing {

using namespace testcards;

struct Event {
  std::string name;
  std::map<std::string, EventField::Value, std::less<>> fields;
  long Num(std::string_view key) const { return std::get<long>(fields.at(std::string(key))); }
  std::string Text(std::string_view key) const { return std::get<std::string>(fields.at(std::string(key))); }
};

class EventLog : public EventObserver {
 public:
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override {
    Event e{std::string(name), {}};
    for (const EventField& f : fields) e.fields.emplace(std::string(f.key), f.value);
    events.push_back(std::move(e));
  }
  std::vector<Event> Named(std::string_view name) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.name == name) out.push_back(e);
    return out;
  }
  // "seat:act" of every bid, in order.
  std::vector<std::string> Bids() const {
    std::vector<std::string> out;
    for (const Event& e : Named("bid")) out.push_back(std::to_string(e.Num("seat")) + ":" + e.Text("act"));
    return out;
  }
  std::vector<Event> events;
};

class EventHook : public EventObserver {
 public:
  explicit EventHook(std::function<void(std::string_view name)> fn) : fn_(std::move(fn)) {}
  void OnEvent(std::string_view name, std::initializer_list<EventField>) override { fn_(name); }

 private:
  std::function<void(std::string_view name)> fn_;
};

// Seats 1..4 hold the characters, seat 5 the human; the game runs in game `gameNo`, before the
// auction. Hands are filled up to ten cards with the cards nobody was given, dealt round in code
// order to the seats that still need cards, so that every filled-up hand has few cards of a suit; a
// widow not given takes the last of those cards.
struct BidTable {
  explicit BidTable(std::vector<int> characters = {1, 2, 3, 4}, int gameNo = 1) {
    Table& t = tt.table;
    t.observers.push_back(&log);
    for (int s = 1; s <= 4; ++s) {
      t.Player[s].CpNo = static_cast<i16>(characters[s - 1]);
      t.Player[s].Name = "CP" + std::to_string(characters[s - 1]);
      t.Player[s].Talkative = True;
    }
    t.Player[5].Name = "Human";
    t.GameStopped = False;
    t.GameNo = static_cast<i16>(gameNo);
    t.Mode = 1;
    t.Sound = False;
    for (Ctl c : {Ctl::btnStand, Ctl::btnNotStand, Ctl::btnReStand}) t.view.SetVisible(c, 0, false);
    t.view.SetCaption(Ctl::btnStand, 0, "立つ");
    for (int k = 1; k <= 13; ++k) {
      t.view.SetVisible(Ctl::imgCard, k, k <= 10);
      t.view.Move(Ctl::imgCard, k, layout::HandLeft(k), layout::HandTop);
    }
    for (int s = 1; s <= 5; ++s)
      t.view.Move(Ctl::imgThrownCard, s, layout::imgThrownCard[s].left, layout::imgThrownCard[s].top);
  }

  Table& t() { return tt.table; }

  // Stops the game where the auction hands it on, as a stop from the menu coming right then would:
  // at a throw-in, before the new deal, and after the exchange, as the play phase starts its
  // music. handedOff names the step that was to come: "deal" or "play".
  void StopAtHandOff() {
    tt.table.observers.push_back(&throwIn_);
    tt.media.onCommand = [this](std::string_view command) {
      if (command.find("BGM.MID") != std::string_view::npos) Stop("play");
    };
  }

  // Deals the given hands and widow; the rule Joker decides the deck and the widow size.
  void Deal(std::map<int, std::vector<Card>> hands, std::vector<Card> widow = {}) {
    Table& t = tt.table;
    std::vector<bool> used(54, false);
    for (auto& [seat, cards] : hands)
      for (Card c : cards) used[c] = true;
    for (Card c : widow) used[c] = true;
    std::vector<Card> rest;
    for (int c = 1; c <= DeckSize(t); ++c)
      if (!used[c]) rest.push_back(static_cast<Card>(c));
    while (static_cast<int>(widow.size()) < WidowSize(t)) {
      widow.push_back(rest.back());
      rest.pop_back();
    }
    std::array<std::vector<Card>, 6> cards;
    for (auto& [seat, given] : hands) cards[seat] = given;
    for (std::size_t next = 0; next < rest.size();)
      for (int seat = 1; seat <= 5 && next < rest.size(); ++seat)
        if (cards[seat].size() < 10) cards[seat].push_back(rest[next++]);
    for (int seat = 1; seat <= 5; ++seat) {
      std::sort(cards[seat].begin(), cards[seat].end());
      for (int k = 1; k <= 10; ++k) t.Player[seat].Hand[k] = cards[seat][k - 1];
    }
    t.Widow = {};
    for (int p = 1; p <= WidowSize(t); ++p) t.Widow[p] = widow[p - 1];
    for (int seat = 1; seat <= 5; ++seat) t.Player[seat].BidState = 0;
    t.DeclaredCount = static_cast<i16>(t.Min - 1);
    t.BidTurn = t.GameNo;
    t.VordaneSeat = 0;
    t.SecondRound = False;
    for (int k = 1; k <= 10; ++k) t.view.SetPicture(Ctl::imgCard, k, Picture::OfCard(t.Player[5].Hand[k]));
  }

  // The human's dialog answers: every opening is recorded with its mode.
  void AnswerDialog(std::vector<BidDialogResult> answers) {
    tt.view.onBidDialog = [this, answers, i = std::size_t{0}](BidDialogMode mode, int) mutable {
      dialogModes.push_back(mode);
      dialogCounts.push_back(tt.table.DeclaredCount);
      return i < answers.size() ? answers[i++] : BidDialogResult{};
    };
  }

  TestTable tt;
  EventLog log;
  std::vector<BidDialogMode> dialogModes;
  std::vector<int> dialogCounts;
  std::string handedOff;

 private:
  void Stop(std::string_view next) {
    handedOff = next;
    tt.table.GameStopped = True;
  }
  EventHook throwIn_{[this](std::string_view name) {
    if (name == "throwin") Stop("deal");
  }};
};

inline BidDialogResult Bid(int mark, Card aide, std::string text) { return {true, static_cast<std::int16_t>(mark), aide, std::move(text)}; }

}  // namespace dw::testing
