/*
 * Reads a recorded series from its JSON lines and plays it again on a live table. ReadRecord sorts
 * the lines into settings, the human's inputs and the events to be met again. SeriesReplay::Start
 * restores the settings and seed and starts the game; Step then makes one decision per call
 * through the ordinary click handlers, while inputs that came during a yield are given from the
 * host's callback. OnEvent compares each event the table raises with the record, and a mismatch in
 * a game step makes the replay diverge.
 */
#include "game/series_replay.h"

#include <algorithm>

#include "bidding/auction.h"
#include "core/layout.h"
#include "core/rules.h"
#include "core/text.h"
#include "game/game.h"
#include "game/game_autoplay.h"
#include "game/game_menu.h"
#include "game/game_transcript.h"
#include "game/human_play.h"

namespace dw {

// ---- JSON -------------------------------------------------------------------------------------

namespace {

// A recursive descent over one text with i_ as the shared cursor. Each reader leaves i_ behind
// what it took; a failure gives nullopt without moving back, so the whole parse has to be given
// up.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  // Anything but blanks after the value makes the text invalid, so two objects on one line are
  // refused.
  std::optional<Json> Whole() {
    auto v = Value(0);
    Blanks();
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  // Bounds the recursion on deeply nested input: the outermost value has depth 0 and one at depth
  // 17 fails.
  static constexpr int MaxDepth = 16;

  void Blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) ++i_;
  }
  bool Take(char c) {
    Blanks();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Skips no blanks, unlike Take, so the second half of a surrogate pair must follow directly.
  // Near the end substr gives a shorter piece, which simply does not match.
  bool Word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  std::optional<Json> Value(int depth) {
    if (depth > MaxDepth) return std::nullopt;
    Blanks();
    if (i_ >= s_.size()) return std::nullopt;
    Json v;
    const char c = s_[i_];
    if (c == '{') {
      ++i_;
      v.type = Json::Type::Object;
      // The empty object is settled here because the loop demands a key after the brace and after
      // each comma; {"a":1,} is therefore refused.
      if (Take('}')) return v;
      do {
        Blanks();
        auto key = String();
        if (!key || !Take(':')) return std::nullopt;
        auto item = Value(depth + 1);
        if (!item) return std::nullopt;
        v.fields.emplace_back(std::move(*key), std::move(*item));
      } while (Take(','));
      if (!Take('}')) return std::nullopt;
      return v;
    }
    if (c == '[') {
      ++i_;
      v.type = Json::Type::Array;
      if (Take(']')) return v;
      do {
        auto item = Value(depth + 1);
        if (!item) return std::nullopt;
        v.items.push_back(std::move(*item));
      } while (Take(','));
      if (!Take(']')) return std::nullopt;
      return v;
    }
    if (c == '"') {
      auto text = String();
      if (!text) return std::nullopt;
      v.type = Json::Type::String;
      v.text = std::move(*text);
      return v;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Number();
    if (Word("true")) v.type = Json::Type::Boolean, v.boolean = true;
    else if (Word("false")) v.type = Json::Type::Boolean;
    else if (!Word("null")) return std::nullopt;
    return v;
  }

  // Whole numbers only: the transcript writes no other.
  std::optional<Json> Number() {
    const bool negative = s_[i_] == '-';
    if (negative) ++i_;
    const std::size_t start = i_;
    long n = 0;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      // Eighteen digits stay below 10^18, which a 64-bit long holds, so the sum cannot overflow; a
      // nineteenth digit fails.
      if (i_ - start >= 18) return std::nullopt;
      n = n * 10 + (s_[i_] - '0');
      ++i_;
    }
    if (i_ == start) return std::nullopt;
    if (i_ < s_.size() && (s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E')) return std::nullopt;
    Json v;
    v.type = Json::Type::Number;
    v.number = negative ? -n : n;
    return v;
  }

  std::optional<unsigned> Hex4() {
    // The cursor does not pass the end of the text, so the unsigned difference cannot wrap.
    if (s_.size() - i_ < 4) return std::nullopt;
    unsigned code = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = s_[i_++];
      code <<= 4;
      if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
      else return std::nullopt;
    }
    return code;
  }

  // Expects the cursor on the opening quote, since blanks are not skipped here. Raw control
  // characters and a missing closing quote both fail.
  std::optional<std::string> String() {
    if (i_ >= s_.size() || s_[i_] != '"') return std::nullopt;
    ++i_;
    std::string out;
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return std::nullopt;
      switch (const char e = s_[i_++]) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          auto code = Hex4();
          if (!code) return std::nullopt;
          if (*code >= 0xd800 && *code < 0xdc00) {
            if (!Word("\\u")) return std::nullopt;
            auto low = Hex4();
            if (!low || *low < 0xdc00 || *low >= 0xe000) return std::nullopt;
            *code = 0x10000 + ((*code - 0xd800) << 10) + (*low - 0xdc00);
          } else if (*code >= 0xdc00 && *code < 0xe000) {
            return std::nullopt;
          }
          AppendUtf8(out, *code);
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// The events that are not the game's own steps: what the table shows, which a click the replay
// does not make (a refused card, a cancelled dialog) may add to.
bool ShownOnly(std::string_view name) { return name == "msg" || name == "status" || name == "box"; }

// Takes the result of Find directly, so null is allowed. A single item that is no number spoils
// the list, while an empty array gives an empty list; callers that need a certain size test it
// themselves.
std::optional<std::vector<long>> Numbers(const Json* v) {
  if (!v || v->type != Json::Type::Array) return std::nullopt;
  std::vector<long> out;
  for (const Json& item : v->items) {
    if (item.type != Json::Type::Number) return std::nullopt;
    out.push_back(item.number);
  }
  return out;
}

bool IsCardCode(long c) { return c >= 1 && c <= 53; }

}  // namespace

// The first of several equal keys wins. The pointer leads into this object and is good only while
// its fields stay unchanged.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

// A missing key and a value of another type both give def, so a caller passes -1 where it has to
// notice the absence.
long Json::Number(std::string_view key, long def) const {
  const Json* v = Find(key);
  return v && v->type == Type::Number ? v->number : def;
}

std::string Json::Text(std::string_view key) const {
  const Json* v = Find(key);
  return v && v->type == Type::String ? v->text : std::string();
}

std::optional<Json> ParseJson(std::string_view text) { return JsonReader(text).Whole(); }

// ---- Reading a record -------------------------------------------------------------------------

RecordReading ReadRecord(std::string_view text) {
  // One pass over the lines fills r, and the first error is kept. Most errors let the reading go
  // on, so later code must still cope with bad values; r is handed out only if no error was found.
  RecordReading reading;
  RecordedSeries r;
  bool started = false, finished = false, stopped = false, abandoned = false;
  std::string error;
  std::size_t lineNo = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    // The last line has no line feed when writing broke off in the middle. It may then be
    // unreadable without spoiling the record, but if it parses it counts like any other.
    const bool cutShort = end == text.size();
    pos = end + 1;
    ++lineNo;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    const auto fail = [&](std::string_view why) {
      if (error.empty()) error = "line " + std::to_string(lineNo) + ": " + std::string(why);
    };
    const std::optional<Json> parsed = ParseJson(line);
    if (!parsed || parsed->type != Json::Type::Object || parsed->Text("ev").empty()) {
      if (!cutShort) fail("not an event");
      continue;
    }
    const Json& e = *parsed;
    const std::string ev = e.Text("ev");
    if (!started) {
      if (ev != "series") {
        fail("the record does not begin with its series");
        break;
      }
      started = true;
      const auto lineup = Numbers(e.Find("lineup"));
      const Json* rules = e.Find("rules");
      r.seed = static_cast<std::uint64_t>(e.Number("seed", -1));
      r.human = e.Text("human");
      r.mode = static_cast<int>(e.Number("mode", 0));
      // The seed is tested as a signed number, because -1 cast to unsigned would look like a large
      // valid seed.
      if (e.Number("seed", -1) < 0 || !lineup || lineup->size() != 4 || r.human.empty() || (r.mode != 1 && r.mode != 2) ||
          !rules || rules->type != Json::Type::Object) {
        fail("the series line is incomplete");
        break;
      }
      for (int s = 1; s <= 4; ++s) {
        // The recorded list counts from 0 and the seats from 1, so seat 1 takes the first entry.
        const long cpNo = (*lineup)[static_cast<std::size_t>(s - 1)];
        if (cpNo < 1 || cpNo > 11) fail("no such character");
        r.lineup[static_cast<std::size_t>(s)] = static_cast<int>(cpNo);
      }
      for (const auto& [key, value] : rules->fields) {
        if (value.type != Json::Type::Number) fail("a rule without a value");
        r.rules.emplace_back(key, value.number);
      }
      r.lines.emplace_back(line);
      r.names.push_back(ev);
      continue;
    }
    // Inputs, the resumed and abandoned marks and boxes from the menu are dealt with here and do
    // not enter r.lines, so OnEvent does not expect to meet them again.
    if (ev == "input") {
      RecordedInput in;
      const std::string act = e.Text("act");
      const long yield = e.Number("yield", -1);
      if (yield < 0) fail("an input without its moment");
      // Clamped because the reading goes on after the error, and a negative number would turn into
      // a huge yield.
      in.yield = static_cast<std::uint64_t>(std::max(0L, yield));
      if (act == "poke") {
        in.kind = RecordedInput::Kind::Poke;
        in.value = static_cast<int>(e.Number("seat"));
        if (in.value < 1 || in.value > 5) fail("a poke of no seat");
      } else if (act == "mode") {
        in.kind = RecordedInput::Kind::Mode;
        in.value = static_cast<int>(e.Number("mode"));
        if (in.value != 1 && in.value != 2) fail("no such message mode");
      } else if (act == "stop") {
        in.kind = RecordedInput::Kind::Stop;
        stopped = true;
      } else {
        fail("an unknown input");
        continue;
      }
      r.inputs.push_back(std::move(in));
      continue;
    }
    if (ev == "resumed") continue;
    if (ev == "abandoned") {
      abandoned = true;
      continue;
    }
    if (ev == "box" && e.Find("menu")) continue;
    r.lines.emplace_back(line);
    r.names.push_back(ev);
    const long seat = e.Number("seat");
    // Shared by the bid and the later restand: both need a trump from 1 to 4, a card code from 1
    // to 53 and the aide's text, since the replay answers the dialog with them.
    const auto answer = [&] {
      BidDialogResult a;
      a.stood = true;
      a.mark = static_cast<std::int16_t>(e.Number("trump"));
      a.aide = static_cast<Card>(e.Number("aide"));
      a.aideText = e.Text("aide_text");
      if (a.mark < 1 || a.mark > 4 || !IsCardCode(a.aide) || a.aideText.empty()) fail("a stand without its contract");
      return a;
    };
    // The first deal alone supplies the trump and aide that Start puts on the table before the
    // first game; at later deals they come from the game itself.
    if (ev == "deal" && !r.carried) {
      r.carried = true;
      r.trump = static_cast<std::int16_t>(e.Number("trump"));
      r.aide = static_cast<Card>(e.Number("aide"));
      r.aideText = e.Text("aide_text");
    } else if (ev == "bid" && seat == HumanSeat) {
      const std::string act = e.Text("act");
      RecordedInput in;
      if (act == "stand" || act == "forced") {
        in.kind = RecordedInput::Kind::Stand;
        in.answer = answer();
      } else if (act == "pass") {
        in.kind = RecordedInput::Kind::Pass;
      } else {
        fail("a bid the human cannot make");
      }
      r.inputs.push_back(std::move(in));
    } else if (ev == "restand" && seat == HumanSeat) {
      RecordedInput in;
      in.kind = RecordedInput::Kind::ReStand;
      in.answer = answer();
      r.inputs.push_back(std::move(in));
    } else if (ev == "discard" && seat == HumanSeat) {
      RecordedInput in;
      in.kind = RecordedInput::Kind::Discard;
      const auto cards = Numbers(e.Find("cards"));
      if (!cards || cards->empty() || cards->size() > 3) fail("discards without their cards");
      else
        for (long c : *cards) {
          if (!IsCardCode(c)) fail("no such card");
          in.cards.push_back(static_cast<Card>(c));
        }
      r.inputs.push_back(std::move(in));
    } else if (ev == "play" && seat == HumanSeat) {
      RecordedInput in;
      in.kind = RecordedInput::Kind::Play;
      const long card = e.Number("card");
      if (!IsCardCode(card)) fail("no such card");
      in.cards.push_back(static_cast<Card>(card));
      in.answer.stood = true;
      // The led suit is kept for the joker: Decide offers this answer to the dialog when the card
      // played is the joker.
      in.answer.mark = static_cast<std::int16_t>(e.Number("led_suit"));
      r.inputs.push_back(std::move(in));
    } else if (ev == "score") {
      const auto points = Numbers(e.Find("points"));
      // Points add up over the games: 3 and then -1 for a seat leave 2.
      if (!points || points->size() != 5) fail("a score without its points");
      else
        for (int s = 1; s <= 5; ++s) r.points[static_cast<std::size_t>(s)] += (*points)[static_cast<std::size_t>(s - 1)];
      ++r.gamesScored;
    } else if (ev == "series_end") {
      const auto totals = Numbers(e.Find("totals"));
      if (!totals || totals->size() != 5) fail("a series end without its totals");
      else {
        std::array<long, 6> sums{};
        for (int s = 1; s <= 5; ++s) sums[static_cast<std::size_t>(s)] = (*totals)[static_cast<std::size_t>(s - 1)];
        r.totals = sums;
      }
      finished = true;
    } else if (ev == "revoke" && e.Text("act") == "quit") {
      finished = true;
    }
  }
  if (!started && error.empty()) error = "an empty record";
  // The strongest mark wins, whatever the order of the lines: a series that was stopped and later
  // brought to its end counts as finished. The end may be a series_end or the characters quitting
  // after a revoke.
  reading.state = finished ? RecordState::Finished
                  : stopped ? RecordState::Stopped
                  : abandoned ? RecordState::Abandoned
                              : RecordState::Unfinished;
  reading.error = error;
  if (error.empty()) {
    r.state = reading.state;
    reading.series = std::move(r);
  }
  return reading;
}

// ---- Playing it again -------------------------------------------------------------------------

SeriesReplay::SeriesReplay(Table& t, RelayHost& host, RecordedSeries record)
    : t_(t), host_(host), record_(std::move(record)) {
  // Files the inputs that came during a yield under its number, by index into the record. Those
  // with yield 0 came while the game waited and are left to Step.
  for (std::size_t i = 0; i < record_.inputs.size(); ++i) {
    const RecordedInput& in = record_.inputs[i];
    const bool given = in.kind == RecordedInput::Kind::Poke || in.kind == RecordedInput::Kind::Mode ||
                       in.kind == RecordedInput::Kind::Stop;
    if (given && in.yield > 0) atYield_.emplace(in.yield, i);
  }
}

// The host's callback captures this object and the table holds a pointer to it; both must go
// before it does, so the host and the table have to outlive the replay.
SeriesReplay::~SeriesReplay() {
  host_.SetOnYield({});
  std::erase(t_.observers, static_cast<EventObserver*>(this));
}

void SeriesReplay::Start() {
  Table& t = t_;
  // The rules go through the store, as the game reads them there at every deal.
  for (const auto& [key, value] : record_.rules) {
    // These rules are stored as whole numbers, the others as booleans; the text must have the form
    // LoadRules reads.
    const bool number = key == "Same2" || key == "DISABLERequest" || key == "Joker" || key == "JokerPass" || key == "Min";
    t.store.SaveSetting(RulesSection, key, number ? IntegerText(value) : BooleanText(value));
  }
  LoadRules(t);
  // Reading the rules back shows whether the game took each one as recorded. With a different set
  // the cards could fall differently, so the replay gives up before the first deal.
  if (RuleValues(t) != record_.rules) {
    Diverge();
    return;
  }
  SeatPlayers(t, record_.lineup, record_.human);
  if (humanFace_) t.Player[HumanSeat].Face = *humanFace_;
  t.Mode = static_cast<i16>(record_.mode);
  t.view.SetChecked(Ctl::mnuOptionModeNormal, 0, t.Mode == 1);
  t.view.SetChecked(Ctl::mnuOptionModeChat, 0, t.Mode == 2);
  if (record_.carried) {
    t.Trump = record_.trump;
    t.AideCard = record_.aide;
    t.AideCardText = record_.aideText;
  }
  // The order matters from here on: the seed, the yield count and the callback must be in place
  // before the game starts, and this observer before ReportSeriesStart, whose event is the first
  // line to be matched.
  t.host.SetFixedSeed(record_.seed);
  host_.ResetYields();
  host_.SetOnYield([this](std::uint64_t yield) {
    const auto [from, to] = atYield_.equal_range(yield);
    // The indices are gathered first, so no iterator is held while Give runs the handlers.
    std::vector<std::size_t> due;
    for (auto it = from; it != to; ++it) due.push_back(it->second);
    for (std::size_t i : due) Give(record_.inputs[i]);
  });
  t.observers.push_back(this);
  ReportSeriesStart(t, record_.seed);
  StartGame(t);
}

// Handles the inputs that are not decisions; the rest fall to the default and do nothing. A stop
// is skipped when the game has already stopped.
void SeriesReplay::Give(const RecordedInput& in) {
  if (diverged_) return;
  switch (in.kind) {
    case RecordedInput::Kind::Poke: btnPlayerName_Click(t_, in.value); break;
    case RecordedInput::Kind::Mode:
      if (in.value == 2) mnuOptionModeChat_Click(t_);
      else mnuOptionModeNormal_Click(t_);
      break;
    case RecordedInput::Kind::Stop:
      if (t_.GameStopped == 0) ClearWindow(t_);
      break;
    default: break;
  }
}

bool SeriesReplay::DecisionLeft() const {
  for (std::size_t i = next_; i < record_.inputs.size(); ++i) {
    const auto k = record_.inputs[i].kind;
    if (k != RecordedInput::Kind::Poke && k != RecordedInput::Kind::Mode && k != RecordedInput::Kind::Stop) return true;
  }
  return false;
}

// Gives waiting inputs until it reaches a decision and makes that one. From a poke at yield 0, a
// poke at yield 12 and a pass, one call gives the first, steps over the second and passes. The
// cursor moves on before the decision runs, so none is tried twice; false means nothing is left or
// the replay cannot go on.
bool SeriesReplay::Step() {
  while (next_ < record_.inputs.size() && !diverged_) {
    const RecordedInput& in = record_.inputs[next_++];
    const bool given = in.kind == RecordedInput::Kind::Poke || in.kind == RecordedInput::Kind::Mode ||
                       in.kind == RecordedInput::Kind::Stop;
    if (!given) return Decide(in) && !diverged_;
    // What came in a yield is given there by the host.
    if (in.yield == 0) Give(in);
  }
  return false;
}

BidDialogResult SeriesReplay::Answer(BidDialogMode mode) {
  if (!pending_) {
    Diverge();
    return {};
  }
  BidDialogResult r = std::move(*pending_);
  // Moving the value out leaves the optional filled. Without the reset Decide would take the
  // answer for unused and diverge, and a second dialog would get an emptied answer.
  pending_.reset();
  if (mode == BidDialogMode::Request) r.aideText.clear();
  return r;
}

// Checks that the table is waiting for just this decision and then calls the handler a real click
// would reach. A stopped game gives false without diverging. The result is true even if the
// handler's events diverged, so Step tests diverged_ as well.
bool SeriesReplay::Decide(const RecordedInput& in) {
  Table& t = t_;
  View& v = t.view;
  if (t.GameStopped != 0) return false;
  // The caption tells the two uses of btnStand apart, standing in the auction and confirming the
  // discards; an empty caption accepts whatever the button shows.
  const auto usable = [&](Ctl c, std::string_view caption) {
    return v.Visible(c) && v.State(c).enabled && (caption.empty() || v.Caption(c) == caption);
  };
  const auto notWaiting = [this] {
    Diverge();
    return false;
  };
  switch (in.kind) {
    case RecordedInput::Kind::Stand:
      if (t.TrickNo != 0 || !usable(Ctl::btnStand, "立つ")) return notWaiting();
      // Must be set before the click, because the dialog asks for its answer while the handler
      // runs.
      pending_ = in.answer;
      btnStand_Click(t);
      break;
    case RecordedInput::Kind::Pass:
      if (t.BidTurn != HumanSeat || !usable(Ctl::btnNotStand, "")) return notWaiting();
      btnNotStand_Click(t);
      break;
    case RecordedInput::Kind::ReStand:
      if (t.VordaneSeat != HumanSeat || !usable(Ctl::btnReStand, "")) return notWaiting();
      pending_ = in.answer;
      btnReStand_Click(t);
      break;
    case RecordedInput::Kind::Discard: {
      if (t.TrickNo != 0 || t.VordaneSeat != HumanSeat || t.AwaitingHumanCard != True || !usable(Ctl::btnStand, "捨てる"))
        return notWaiting();
      const int w = WidowSize(t);
      // A click toggles a card, so cards already raised are lowered first; otherwise clicking a
      // recorded discard that was up would put it down.
      for (int k = 1; k <= 10 + w; ++k)
        if (v.Top(Ctl::imgCard, k) != layout::HandTop) imgCard_Click(t, k);
      // The hand row holds the hand and then the widow.
      const auto cardAt = [&](int k) { return k <= 10 ? t.Player[HumanSeat].Hand[k] : t.Widow[k - 10]; };
      for (Card c : in.cards) {
        int slot = 0;
        for (int k = 1; k <= 10 + w && slot == 0; ++k)
          if (cardAt(k) == c) slot = k;
        if (slot == 0) return notWaiting();
        imgCard_Click(t, slot);
      }
      btnStand_Click(t);
      break;
    }
    case RecordedInput::Kind::Play: {
      if (t.AwaitingHumanCard != True || t.CurrentSeat != HumanSeat || t.TrickNo < 1 || t.TrickNo > 10)
        return notWaiting();
      const auto& hand = t.Player[HumanSeat].Hand;
      // The hand counts from 1, so the search skips element 0 and the distance from begin() is the
      // slot itself.
      const auto at = std::find(hand.begin() + 1, hand.end(), in.cards.front());
      if (at == hand.end()) return notWaiting();
      const int slot = static_cast<int>(at - hand.begin());
      if (in.cards.front() == JokerCard) pending_ = in.answer;
      imgCard_MouseMove(t, slot, 1, 0, 100, 100);
      imgCard_Click(t, slot);
      // The joker does not have to open a dialog, so an answer left over is dropped here and not
      // taken below for a dialog that failed to open.
      pending_.reset();
      break;
    }
    default: return notWaiting();
  }
  if (pending_) Diverge();  // the dialog the decision was made in never opened
  return true;
}

// Looks from the given line onward, that line included. Without a find *at stays as it was, which
// is why OnEvent sets it to the end beforehand.
bool SeriesReplay::NextEngineLineAfter(std::size_t from, std::size_t* at) const {
  for (std::size_t k = from; k < record_.names.size(); ++k)
    if (!ShownOnly(record_.names[k])) {
      *at = k;
      return true;
    }
  return false;
}

void SeriesReplay::OnEvent(std::string_view name, std::initializer_list<EventField> fields) {
  if (ignoring_ || diverged_) return;
  const std::string line = JsonLine(name, fields);
  const std::size_t size = record_.lines.size();
  bool tail = matched_ >= size;
  if (!tail) {
    std::size_t engine = size;
    const bool engineAhead = NextEngineLineAfter(matched_, &engine);
    if (ShownOnly(name)) {
      // The next such line before the game's next step, if it is this one.
      std::size_t k = matched_;
      while (k < engine && record_.lines[k] != line) ++k;
      // A shown text that is not found is ignored while game steps are still to come; with none
      // left it is new.
      if (k < engine) matched_ = k + 1;
      else if (!engineAhead) tail = true, matched_ = size;
    } else if (!engineAhead) {
      // The game takes a step beyond the last recorded one, so any shown texts left over are given
      // up and all from here on is new.
      matched_ = size;
      tail = true;
    } else if (record_.lines[engine] == line) {
      matched_ = engine + 1;
    } else {
      Diverge();
    }
  }
  // The sink gets just what goes beyond the record, so nothing already recorded is passed on a
  // second time.
  if (tail && sink_) sink_->OnEvent(name, fields);
}

}  // namespace dw
