/*
 * Builds the JSON text of game events and turns changes in the window's texts into events.
 * JsonLine walks the fields in order, escapes names and keys with JsonString and hands each value
 * to a visitor that picks the JSON form from its C++ type; TranscriptWriter streams the result. In
 * the other direction, ReportViewChange and ReportMessageBox raise events on the table, each
 * asking first whether the event is wanted.
 */
#include "game/game_transcript.h"

#include <cstdio>
#include <type_traits>

namespace dw {

namespace {

void AppendNumbers(std::string& out, const std::vector<long>& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(list[i]);
  }
  out += ']';
}

// The form is chosen at compile time. The last branch takes every type not tested before it and
// writes pairs as an object: ("a", 1) and ("b", 2) become {"a":1,"b":2}. A new alternative of
// Value therefore needs its own test above it.
void AppendValue(std::string& out, const EventField::Value& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, long>) {
          out += std::to_string(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          out += JsonString(v);
        } else if constexpr (std::is_same_v<T, std::vector<long>>) {
          AppendNumbers(out, v);
        } else if constexpr (std::is_same_v<T, std::vector<std::vector<long>>>) {
          out += '[';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            AppendNumbers(out, v[i]);
          }
          out += ']';
        } else {
          out += '{';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            out += JsonString(v[i].first) + ':' + std::to_string(v[i].second);
          }
          out += '}';
        }
      },
      value);
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
    // control characters; as unsigned they are copied unchanged.
    const auto u = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7f) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", u);
          out += code;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

std::string JsonLine(std::string_view name, std::initializer_list<EventField> fields) {
  std::string line = "{\"ev\":" + JsonString(name);
  for (const EventField& f : fields) {
    line += ',' + JsonString(f.key) + ':';
    AppendValue(line, f.value);
  }
  line += '}';
  return line;
}

void TranscriptWriter::OnEvent(std::string_view name, std::initializer_list<EventField> fields) {
  out_ << JsonLine(name, fields) << '\n';
}

// Works back from what the view shows: the picture decides first, then the name caption. A
// character's face without a seat falls through to the name, and a name no seat bears counts as
// the narrator's.
int SpeakerShown(const Table& t) {
  const Picture& face = t.view.State(Ctl::imgFace).picture;
  switch (face.kind) {
    case Picture::Kind::Icon: return NarratorSeat;
    case Picture::Kind::CharacterFace:
      if (const int seat = SeatOfCharacter(t, face.id); seat != 0) return seat;
      break;
    case Picture::Kind::HumanFace:
    case Picture::Kind::FaceFile: return HumanSeat;
    default: break;
  }
  const std::string& name = t.view.Caption(Ctl::lblPlName);
  if (name.empty()) return NarratorSeat;
  for (int s = 1; s <= 5; ++s)
    if (t.Player[s].Name == name) return s;
  return NarratorSeat;
}

namespace {

// The events of the two texts, out of line: the test whether anybody wants them is made for every
// caption the view sees and stays a few instructions without the events' frame around it.
[[gnu::noinline]] void EmitMessage(Table& t) {
  t.Emit("msg", EventField{"seat", SpeakerShown(t)}, EventField{"text", t.view.Caption(Ctl::lblMsg)});
}
[[gnu::noinline]] void EmitStatus(Table& t) { t.Emit("status", EventField{"text", t.view.Caption(Ctl::lblStatus)}); }

}  // namespace

void ReportViewChange(Table& t, Ctl c, int i, Prop what) {
  if (what != Prop::Caption) return;
  if (c == Ctl::lblMsg) {
    if (t.Wants("msg")) EmitMessage(t);
  } else if (c == Ctl::lblStatus) {
    if (t.Wants("status")) EmitStatus(t);
  }
}

void ReportMessageBox(Table& t, std::string_view title, std::string_view text) {
  // The strings are copied only when the event is wanted.
  if (t.Wants("box")) t.Emit("box", EventField{"title", std::string(title)}, EventField{"text", std::string(text)});
}

}  // namespace dw
