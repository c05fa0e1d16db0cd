// A recorded series played again: the record of a series (the transcript the table window writes
// as it plays, JSON Lines) is read back, and its seed and the human's recorded decisions drive the
// engine through the very handlers the window's buttons and cards use.
//
// What the human decided is read from the game's own events for seat 5: its bids, passes and
// re-stands with their marks and aides, its discards, each card it played and the suit a led joker
// requested. What else changes the game between two decisions (a poke of a character's name,
// which draws random numbers, a change of the message mode, a stop) the window writes as an
// "input" line with the yield it came in (game/relay.h), and the replay gives it at that same
// yield. Every event the replay makes is held against the record: a record the engine no longer
// plays the same way (damaged, from another version) is noticed at its first difference.
//
// Lines the window alone writes: {"ev":"input","act":"poke","seat":S,"yield":N},
// {"ev":"input","act":"mode","mode":M,"yield":N}, {"ev":"input","act":"stop","yield":N} (N is 0
// when it came while the game waited for the human), {"ev":"resumed"} where a series was taken up
// again, {"ev":"abandoned","reason":R} for a series that will not be resumed, and "menu":1 added to
// the "box" of a menu command (the won-cards and used-cards checks, the stop), which no replay shows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/table.h"
#include "game/relay.h"

namespace dw {

// A JSON value as the transcript writes them: integers, texts, arrays, objects (and the literals).
struct Json {
  enum class Type : std::uint8_t { Null, Boolean, Number, String, Array, Object };
  Type type = Type::Null;
  long number = 0;
  bool boolean = false;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> fields;

  const Json* Find(std::string_view key) const;
  // The field as a number, or `def` when it is missing or not a number.
  long Number(std::string_view key, long def = 0) const;
  std::string Text(std::string_view key) const;
};
// One whole JSON value; nullopt for anything else.
std::optional<Json> ParseJson(std::string_view text);

enum class RecordState : std::uint8_t {
  Unfinished,  // quit (or cut short) in the middle: it can be resumed
  Finished,    // played to its end, or ended by the characters after a second breach
  Stopped,     // stopped from the menu
  Abandoned,   // not resumed when it was offered, or refused
};

struct RecordedInput {
  enum class Kind : std::uint8_t { Stand, Pass, ReStand, Discard, Play, Poke, Mode, Stop };
  Kind kind = Kind::Pass;
  std::uint64_t yield = 0;  // Poke, Mode, Stop: the yield it came in; 0 while the game waited
  int value = 0;            // Poke: the seat; Mode: the mode
  BidDialogResult answer;   // Stand, ReStand; Play: the suit a led joker requested
  std::vector<Card> cards;  // Discard; Play: the card
};

struct RecordedSeries {
  std::uint64_t seed = 0;
  std::array<int, 5> lineup{};  // character numbers of seats 1..4
  std::string human;
  int mode = 1;
  std::vector<std::pair<std::string, long>> rules;
  // The contract the first deal started from (carried over from the series before it).
  bool carried = false;
  std::int16_t trump = 0;
  Card aide = NoCard;
  std::string aideText;

  std::vector<RecordedInput> inputs;  // in the order they came
  std::vector<std::string> lines;     // the lines a replay makes again, as written
  std::vector<std::string> names;     // and their event names
  RecordState state = RecordState::Unfinished;
  int gamesScored = 0;
  std::array<long, 6> points{};  // seats 1..5: the points of the games scored so far
  std::optional<std::array<long, 6>> totals;
};

struct RecordReading {
  std::optional<RecordedSeries> series;  // nullopt when the record cannot be read
  RecordState state = RecordState::Unfinished;
  std::string error;
};
// Reads a record. A last line cut short (the program ended while writing it) is left out.
RecordReading ReadRecord(std::string_view text);

class SeriesReplay : public EventObserver {
 public:
  SeriesReplay(Table& t, RelayHost& host, RecordedSeries record);
  ~SeriesReplay() override;
  SeriesReplay(const SeriesReplay&) = delete;
  SeriesReplay& operator=(const SeriesReplay&) = delete;

  const RecordedSeries& record() const { return record_; }

  // Seats the record's players (the human with the default face), puts its rules into the table
  // and the store, its message mode and the contract its first deal started from, fixes its seed
  // and starts it. Returns when the game first waits for the human.
  void Start();
  // Gives the inputs that came while the game waited and then makes the next decision; returns
  // when the game waits again. False when no decision is left, when the game does not wait for the
  // one recorded, or once the game has gone another way than the record.
  bool Step();
  bool DecisionLeft() const;
  bool Diverged() const { return diverged_; }
  // The answer of the bid dialog for the decision being made; a cancel when none is due.
  BidDialogResult Answer(BidDialogMode mode);
  // Every line of the record has been made again.
  bool PastRecord() const { return matched_ >= record_.lines.size(); }
  // Every step of the game the record holds has been made again, and nothing went another way
  // (what the table showed of a click the replay does not make may be left over).
  bool Complete() const {
    std::size_t at = 0;
    return !diverged_ && !NextEngineLineAfter(matched_, &at);
  }
  // The human's face for Start (the record does not hold it); the default face without it.
  void SetHumanFace(Picture face) { humanFace_ = std::move(face); }
  // The events that come after the record's last line are passed to the sink.
  void SetSink(EventObserver* sink) { sink_ = sink; }
  // While set, events are not held against the record (a menu command's message box).
  void SetIgnoring(bool on) { ignoring_ = on; }

  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override;

 private:
  void Give(const RecordedInput& input);
  bool Decide(const RecordedInput& input);
  void Diverge() { diverged_ = true; }
  bool NextEngineLineAfter(std::size_t from, std::size_t* at) const;

  Table& t_;
  RelayHost& host_;
  RecordedSeries record_;
  std::multimap<std::uint64_t, std::size_t> atYield_;  // yield → input
  std::size_t next_ = 0;                               // the next input in order
  std::optional<BidDialogResult> pending_;
  std::optional<Picture> humanFace_;
  std::size_t matched_ = 0;  // lines of the record made again
  bool diverged_ = false;
  bool ignoring_ = false;
  EventObserver* sink_ = nullptr;
};

}  // namespace dw
