/*
 * Turns a table's events into running totals and into readable Japanese text. Both observers look
 * fields up by key through the same helpers, which answer a missing field or one of another type
 * with 0 or an empty value. SeriesStats adds up points and totals until Print is called.
 * ShowPrinter writes most events as they come but holds a message back, because a longer form of
 * it may follow.
 */
#include "tools/sim/observers.h"

#include <algorithm>
#include <iomanip>
#include <span>
#include <vector>

#include "game/game.h"
#include "records/records.h"

namespace dw {

namespace {

using Fields = std::initializer_list<EventField>;

// The result points into the event's own field list and must not be kept after OnEvent returns. It
// is null when the key is missing.
const EventField::Value* Find(Fields fields, std::string_view key) {
  for (const EventField& f : fields)
    if (f.key == key) return &f.value;
  return nullptr;
}

// A missing seat comes out as 0, which SeatName turns into an empty name.
long Number(Fields fields, std::string_view key) {
  const EventField::Value* v = Find(fields, key);
  return v && std::holds_alternative<long>(*v) ? std::get<long>(*v) : 0;
}

std::string Text(Fields fields, std::string_view key) {
  const EventField::Value* v = Find(fields, key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
}

// A field's list of numbers, read where it is; empty when there is none.
std::span<const long> NumberList(Fields fields, std::string_view key) {
  // The span looks into the event's vector without copying, so it is good only while the event is
  // being handled.
  const EventField::Value* v = Find(fields, key);
  if (v == nullptr || !std::holds_alternative<std::vector<long>>(*v)) return {};
  return std::get<std::vector<long>>(*v);
}

std::vector<long> Numbers(Fields fields, std::string_view key) {
  const std::span<const long> list = NumberList(fields, key);
  return {list.begin(), list.end()};
}

std::string Cards(const std::vector<long>& codes) {
  std::string text;
  for (long c : codes) {
    if (!text.empty()) text += " ";
    text += CardShortText(static_cast<int>(c));
  }
  return text;
}

// A message as printed: each line break starts an indented line.
std::string Indented(std::string_view text, std::string_view indent) {
  // Only '\r' starts an indented line, so "a\rb" with a two-space indent gives "a", then "  b" on
  // the next line. An empty indent still breaks the line.
  std::string out;
  for (char ch : text) {
    if (ch == '\r') {
      out += '\n';
      out += indent;
    } else {
      out += ch;
    }
  }
  return out;
}

// 5 gives "+5" and -3 gives "-3", while 0 stays without a sign.
std::string Signed(long n) {
  std::string text = n > 0 ? "+" : "";
  return text += std::to_string(n);
}

}  // namespace

// Points count with every scored game, but totals and the number of series only with "series_end".
// A series that brings no such event therefore adds to the points and leaves the averages alone.
void SeriesStats::OnEvent(std::string_view name, Fields fields) {
  if (name == "score") {
    ++games;
    const std::span<const long> points = NumberList(fields, "points");
    for (std::size_t s = 1; s <= 5 && s <= points.size(); ++s) {
      seats[s].points += points[s - 1];
      // The same points are booked under the name as well, so a character's figures follow it from
      // seat to seat.
      players[t_.Player[s].Name].points += points[s - 1];
    }
  } else if (name == "series_end") {
    ++finished;
    const std::span<const long> totals = NumberList(fields, "totals");
    for (std::size_t s = 1; s <= 5 && s <= totals.size(); ++s) {
      for (Tally* tally : {&seats[s], &players[t_.Player[s].Name]}) {
        ++tally->series;
        tally->totals += totals[s - 1];
      }
    }
  }
}

void SeriesStats::Print(std::ostream& out) const {
  const auto average = [](const Tally& t) {
    // Without a finished series there is nothing to divide by.
    if (t.series == 0) return std::string("0.00");
    return AverageText({static_cast<int>(std::min(t.series, 32767L)), static_cast<int>(t.totals)});
  };
  out << "seat  points  average\n";
  for (int s = 1; s <= 5; ++s)
    out << std::setw(4) << s << std::setw(8) << seats[s].points << std::setw(9) << average(seats[s]) << "\n";
  out << "player  series  points  average\n";
  for (const auto& [player, tally] : players)
    out << player << "  " << tally.series << "  " << tally.points << "  " << average(tally) << "\n";
}

std::string ShowPrinter::SeatName(long seat) const {
  if (seat < 1 || seat > 5) return "";
  return t_.Player[seat].Name;
}

void ShowPrinter::Flush() {
  if (!pending_.empty()) {
    // Seat 0 means the message has no speaker, and it is printed without a name.
    const std::string who = pendingSeat_ == 0 ? "" : SeatName(pendingSeat_);
    out_ << "  " << who << "「" << Indented(pending_, "    ") << "」\n";
  }
  pending_.clear();
}

void ShowPrinter::OnEvent(std::string_view name, Fields fields) {
  if (name == "msg") {
    const long seat = Number(fields, "seat");
    // If one seat sends "Go" and then "Good", the second replaces the first and only "Good" is
    // printed. Another seat, a shorter text or a different beginning prints the held message
    // first.
    std::string text = Text(fields, "text");
    // A line typed out a few characters at a time arrives as ever longer captions.
    if (seat != pendingSeat_ || text.compare(0, pending_.size(), pending_) != 0) Flush();
    pendingSeat_ = seat;
    pending_ = std::move(text);
    return;
  }
  // Returns before the Flush below, which would cut off a message still growing.
  if (name == "say") return;  // shown by its "msg"
  // Any other event ends the held message, so speech is printed before what followed it.
  Flush();
  if (name == "series") {
    out_ << "=== シリーズ（seed " << Number(fields, "seed") << "）: ";
    for (int s = 1; s <= 5; ++s) out_ << SeatName(s) << (s < 5 ? "、" : " ===\n");
  } else if (name == "deal") {
    out_ << "--- " << Number(fields, "game") << "回戦の配札 ---\n";
    const EventField::Value* hands = Find(fields, "hands");
    if (hands && std::holds_alternative<std::vector<std::vector<long>>>(*hands)) {
      const auto& list = std::get<std::vector<std::vector<long>>>(*hands);
      for (std::size_t s = 1; s <= list.size(); ++s) {
        // Sorted in a copy, because the event's list is read-only.
        std::vector<long> sorted = list[s - 1];
        std::sort(sorted.begin(), sorted.end());
        out_ << "  " << SeatName(static_cast<long>(s)) << ": " << Cards(sorted) << "\n";
      }
    }
    out_ << "  残り札: " << Cards(Numbers(fields, "widow")) << "\n";
  } else if (name == "bid") {
    const std::string act = Text(fields, "act");
    out_ << "  " << SeatName(Number(fields, "seat")) << " ";
    if (act == "stand" || act == "volunteer" || act == "forced")
      out_ << "立つ: " << SuitName(static_cast<int>(Number(fields, "trump"))) << "で" << Number(fields, "count")
           << "枚 副官は" << Text(fields, "aide_text") << (act == "forced" ? "（強制）" : "") << "\n";
    else
      out_ << (act == "dropout" ? "降りる" : "パス") << "\n";
  } else if (name == "second_round") {
    out_ << "  （二巡目）\n";
  } else if (name == "turnup") {
    out_ << "  残り札をめくる: " << CardShortText(static_cast<int>(Number(fields, "card"))) << "\n";
  } else if (name == "throwin") {
    out_ << "  （流れ）\n";
  } else if (name == "contract" || name == "restand") {
    // The two events keep the seat under different keys, "vordane" for the contract and "seat" for
    // the restand.
    out_ << (name == "contract" ? "契約: " : "立ち直し: ") << SeatName(Number(fields, name == "contract" ? "vordane" : "seat"))
         << " " << SuitName(static_cast<int>(Number(fields, "trump"))) << "で" << Number(fields, "count")
         << "枚 副官は" << Text(fields, "aide_text") << "\n";
  } else if (name == "discard") {
    out_ << "  " << SeatName(Number(fields, "seat")) << "が捨てる: " << Cards(Numbers(fields, "cards")) << "\n";
  } else if (name == "play") {
    out_ << "  " << Number(fields, "trick") << "巡目 " << SeatName(Number(fields, "seat")) << ": "
         << CardShortText(static_cast<int>(Number(fields, "card"))) << "\n";
  } else if (name == "trick") {
    out_ << "  → " << SeatName(Number(fields, "winner")) << "が取る（"
         << Indented(ReasonText(t_, static_cast<int>(Number(fields, "reason"))), "") << "）";
    const std::vector<long> taken = Numbers(fields, "taken");
    // A trick without such cards prints no list at all.
    if (!taken.empty()) out_ << " 絵札: " << Cards(taken);
    out_ << "\n";
  } else if (name == "revoke") {
    out_ << "  （ルール違反: " << Text(fields, "act") << "）\n";
  } else if (name == "early_end") {
    out_ << "  （勝敗決定）\n";
  } else if (name == "score") {
    const std::span<const long> points = NumberList(fields, "points");
    out_ << "点数:";
    for (std::size_t s = 1; s <= points.size(); ++s) out_ << " " << SeatName(static_cast<long>(s)) << " " << Signed(points[s - 1]);
    out_ << "\n";
  } else if (name == "series_end") {
    const std::span<const long> totals = NumberList(fields, "totals");
    out_ << "=== 合計:";
    for (std::size_t s = 1; s <= totals.size(); ++s) out_ << " " << SeatName(static_cast<long>(s)) << " " << Signed(totals[s - 1]);
    out_ << " ===\n";
  } else if (name == "status") {
    // An empty status prints nothing, yet it has already released the held message.
    const std::string text = Text(fields, "text");
    if (!text.empty()) out_ << "［" << text << "］\n";
  } else if (name == "box") {
    out_ << "【" << Text(fields, "title") << "】\n  " << Indented(Text(fields, "text"), "  ") << "\n";
  }
}

}  // namespace dw
