// The table: one game's whole state, the seats and every game-state variable, the rule variables
// and the options, under the names the game's rules use. The procedures of the game are free
// functions that work on a Table; nothing mutable lives anywhere else, so many tables can play side
// by side (the tests and the simulator do).
//
// Seats: 1..4 the computer characters in the order the human chose them, 5 the human, 0 the
// narrator. Arrays are indexed as the rules count: Hand(1..10), GotCards(1..20), Points(1..5),
// UsedCards(1..53), Widow(1..3), LeadCount(0..4); element 0 of a 1-based array is unused.
// Booleans are 16-bit integers, True = -1 and False = 0.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/cards.h"
#include "core/events.h"
#include "core/host.h"
#include "core/media.h"
#include "core/random.h"
#include "core/store.h"
#include "core/view.h"

namespace dw {

using i16 = std::int16_t;
inline constexpr i16 True = -1;
inline constexpr i16 False = 0;

inline constexpr int HumanSeat = 5;
inline constexpr int NarratorSeat = 0;

struct PlayerRecord {
  std::string Name;
  i16 CpNo = 0;
  Picture Face;
  std::array<i16, 6> Points{};  // 1..5
  i16 PlayedCard = 0;
  i16 BidState = 0;  // 0 undecided, 1 standing, 2 passed, 3 forced to stand
  i16 BidSuit = 0;
  i16 Talkative = False;
  std::array<Card, 11> Hand{};      // 1..10
  std::array<Card, 21> GotCards{};  // 1..20
  i16 AideSuspicion = 0;
};

// The fourteen rule variables, named after their settings keys.
struct RuleVariables {
  i16 SAasAlmighty = True;
  i16 TJasSeiJack = True;
  i16 Same2 = 0;
  i16 Yoromeki = False;
  i16 DISABLERequest = 0;
  i16 Joker = 0;
  i16 JokerPass = 0;
  i16 Min = 10;
  i16 CutGame = False;
  i16 UraJackHiden = False;
  i16 Perfect = False;
  i16 Restand = False;
  i16 HideCards = False;
  i16 NoVordane = False;
};

// The options of the Option menu, with the pause units derived from Speed.
struct Options {
  i16 Speed = True;  // True = slow
  i16 Sound = True;
  i16 BGM = True;
  i16 Mode = 1;  // 1 normal, 2 chat
  i16 ShowJudge = True;
  float WaitUnit = 0.3f;
  float AnimStepWait = 0.02f;
};

struct Table : RuleVariables, Options {
  Table(View& view, Host& host, Store& store, Media& media) : view(view), host(host), store(store), media(media) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  View& view;
  Host& host;
  Store& store;
  Media& media;
  std::vector<EventObserver*> observers;
  std::string AppPath;  // the program folder, where the pictures, sounds and music are

  std::array<PlayerRecord, 6> Player{};

  i16 GameStopped = True;
  i16 AwaitingHumanCard = False;
  std::array<i16, 54> UsedCards{};  // 1..53
  i16 GameNo = 0;
  i16 TrickNo = 0;
  i16 CardsInTrick = 0;
  i16 TrickLeader = 0;
  i16 LedSuit = 0;
  i16 Trump = 0;
  i16 DeclaredCount = 0;
  Card AideCard = 0;
  std::string AideCardText;
  i16 VordaneSeat = 0;
  i16 CurrentSeat = 0;
  i16 AideSeat = 0;
  i16 AideRevealed = False;
  i16 BidTurn = 0;
  i16 SecondRound = False;
  i16 HumanRevoke = 0;
  std::array<Card, 4> Widow{};     // 1..3
  std::array<i16, 5> LeadCount{};  // 0..4
  i16 RaisedCard = 0;  // the hand card imgCard(k) raised under the pointer; 0 for none

  // Fair play and the expert (ai/fair.h, ai/expert.h), both off by default. With FairPlay on, a
  // character's card play reads sampled worlds instead of the cards its seat cannot see, the choice
  // made most often over FairWorlds of them (0: the default count); ExpertSeat(s) hands the card
  // play of seat s to the expert. Their samples come from SampleRandom, never from the host's
  // generator, so the deals and every other chance stay as they are.
  i16 FairPlay = False;
  i16 FairWorlds = 0;
  std::array<i16, 6> ExpertSeat{};  // 1..5
  i16 ExpertWorlds = 0;             // worlds per expert decision; 0: the default count
  i16 KeepPlayLog = False;          // ThrowCard keeps Plays and VoidSuits (below)
  Random SampleRandom;
  // What every seat has seen of this game besides the cards on the table: the suits each seat
  // failed to follow (bit 1 << suit), and the widow cards turned up under NoVordane (bit 1 << card).
  // Set as cards are played and turned up, cleared by InitNewGame.
  std::array<std::uint8_t, 6> VoidSuits{};  // 1..5
  std::uint64_t TurnedUpCards = 0;
  // The card play of this game as every seat saw it, which the expert reads the other seats' cards
  // from: the card of each seat in each trick, the trick's leader and the suit it asked for, and
  // the seats' suspicions and the cards seen when the first card was played. ThrowCard keeps it,
  // and the VoidSuits, only at a table with KeepPlayLog set (by whoever reads them: fair play and
  // the expert), so a table of all-seeing characters plays its cards without the bookkeeping.
  struct PlayLog {
    std::array<std::array<Card, 6>, 11> cards{};  // [trick 1..10][seat 1..5]
    std::array<i16, 11> leader{};
    std::array<i16, 11> ledSuit{};
    std::array<i16, 6> startSuspicion{};
    std::array<i16, 54> startUsed{};
    int plays = 0;  // cards played this game
  } Plays;
  // Where the deals come from: when set and it fills the deck (codes in 1..DeckSize, positions 1..
  // DeckSize, dealt ten to a seat and the rest to the widow), DealCards deals that deck instead of
  // shuffling (the simulator's duplicate play).
  std::function<bool(Table&, std::array<Card, 54>&)> DealSource;

  // Whether an observer wants the events of this name. The engine asks before it builds an
  // event's fields, so an event nobody wants costs no text and no allocation.
  bool Wants(std::string_view name) const {
    for (const EventObserver* o : observers)
      if (o->Wants(name)) return true;
    return false;
  }
  // Reports an event to the observers that want it.
  template <typename... F>
  void Emit(std::string_view name, F&&... fields) {
    // A single observer may take the fields as they come (a list moved, not copied).
    if (observers.size() == 1) {
      if (observers[0]->Wants(name)) observers[0]->OnEvent(name, {EventField(std::forward<F>(fields))...});
      return;
    }
    // Every observer gets its own copy: a field moved to the first would reach the next one empty.
    for (EventObserver* o : observers)
      if (o->Wants(name)) o->OnEvent(name, {EventField(fields)...});
  }

  // The program folder followed by a file name.
  std::string ProgramFile(std::string_view name) const;
  // The same appended to a text (a std::string or a ComposedText).
  template <typename Text>
  void AddProgramFile(Text& text, std::string_view name) const {
    if (!AppPath.empty()) {
      text += std::string_view(AppPath);
      if (AppPath.back() != '/') text += std::string_view("/");
    }
    text += name;
  }
};

// Seat queries.
int SeatOfCharacter(const Table& t, int cpNo);
bool IsThere(const Table& t, int cpNo);
// The cards the seat has taken (inline: the characters' play asks it many times a turn).
inline int GotCount(const Table& t, int seat) {
  if (seat < 1 || seat > 5) return 0;
  const auto& got = t.Player[seat].GotCards;
  std::uint16_t n = 0;  // counted in the cards' own width, which vectorizes best
  for (int i = 1; i <= 20; ++i) n = static_cast<std::uint16_t>(n + (got[i] != 0));
  return n;
}
// Shows whose face and name stand beside the message: imgFace and lblPlName.
void ShowSpeaker(Table& t, int seat);

// Deck size under the rule Joker: 52, or 53 with the joker.
inline int DeckSize(const Table& t) { return t.Joker != 0 ? 53 : 52; }
// Number of widow cards: 2, or 3 with the joker.
inline int WidowSize(const Table& t) { return t.Joker != 0 ? 3 : 2; }

}  // namespace dw
