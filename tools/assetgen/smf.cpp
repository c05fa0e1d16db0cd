/*
 * Collects timed notes and channel settings in memory, then writes them out as one MIDI byte
 * stream. Melody turns text into calls of Note, which gathers notes apart from the per-channel
 * controller events. ToSmf works on a copy of the notes: it trims repeats, merges notes with
 * events, adds a closing fade and hands each track to TrackChunk, which sorts by time and encodes
 * the gaps. Calls may therefore come in any time order, except that events sharing a tick and rank
 * keep the order they were added in.
 */
#include "smf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace dw::assetgen {

namespace {

// Seven bits go into each byte, gathered lowest first and sent out in reverse, with the top bit
// set on every byte but the last. 480 is stored as 60, 83 and written as 83 60 (hex).
void PutVarLen(QByteArray& out, quint32 v) {
  char buf[5];
  int n = 0;
  buf[n++] = static_cast<char>(v & 0x7F);
  while ((v >>= 7) != 0) buf[n++] = static_cast<char>((v & 0x7F) | 0x80);
  while (n > 0) out.append(buf[--n]);
}

void PutBE(QByteArray& out, quint32 v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

QByteArray Bytes(std::initializer_list<int> b) {
  QByteArray out;
  for (int x : b) out.append(static_cast<char>(x));
  return out;
}

QByteArray TrackChunk(std::vector<std::tuple<int, int, QByteArray>> events) {
  // Stability matters: Channel's messages all share tick 0 and rank 1, and its controller reset
  // must stay ahead of the volume and pan it would otherwise disturb.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  QByteArray body;
  int last = 0;
  for (const auto& [tick, order, bytes] : events) {
    // Times are stored as distances from the previous event, so the sort must come first and ticks
    // must not be negative.
    PutVarLen(body, static_cast<quint32>(tick - last));
    body.append(bytes);
    last = tick;
  }
  PutVarLen(body, 0);
  body.append(Bytes({0xFF, 0x2F, 0x00}));
  QByteArray chunk("MTrk");
  PutBE(chunk, static_cast<quint32>(body.size()), 4);
  chunk.append(body);
  return chunk;
}

}  // namespace

Song::Song(double bpm, int beatsPerBar) : bpm_(bpm), beatsPerBar_(beatsPerBar), tracks_(16) {}

void Song::Channel(int ch, int program, int volume, int pan, int reverb, int chorus) {
  tracks_[ch].push_back({0, 1, Bytes({0xB0 | ch, 121, 0})});
  tracks_[ch].push_back({0, 1, Bytes({0xC0 | ch, program})});
  tracks_[ch].push_back({0, 1, Bytes({0xB0 | ch, 7, volume})});
  tracks_[ch].push_back({0, 1, Bytes({0xB0 | ch, 10, pan})});
  tracks_[ch].push_back({0, 1, Bytes({0xB0 | ch, 91, reverb})});
  tracks_[ch].push_back({0, 1, Bytes({0xB0 | ch, 93, chorus})});
}

void Song::Control(int tick, int ch, int controller, int value) {
  tracks_[ch].push_back({tick, 1, Bytes({0xB0 | ch, controller, std::clamp(value, 0, 127)})});
}

void Song::Note(int tick, int ch, int key, int duration, int velocity) {
  // Callers shorten notes to leave gaps, so a very short one can reach zero length and is dropped
  // silently. Velocity stays at 1 or more because a note-on with velocity 0 means note-off.
  if (key < 0 || key > 127 || duration <= 0) return;
  notes_.push_back({tick, ch, key, duration, std::clamp(velocity, 1, 127)});
}

bool ParseMelodyToken(std::string_view t, int& key, int& ticks, bool& tied) {
  tied = !t.empty() && t.back() == '~';
  if (tied) t.remove_suffix(1);
  if (t.empty()) return false;
  std::size_t i = 0;
  if (t[0] == 'R') {
    key = -1;
    i = 1;
  } else {
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (t[0] < 'A' || t[0] > 'G') return false;
    int pc = Steps[t[0] - 'A'];
    i = 1;
    if (i < t.size() && t[i] == '#') { ++pc; ++i; }
    else if (i < t.size() && t[i] == 'b') { --pc; ++i; }
    if (i >= t.size() || t[i] < '0' || t[i] > '8') return false;
    // C4 gives 12 * 5 + 0 = 60. A flat may take pc to -1, so Cb4 correctly becomes 59.
    key = 12 * (t[i] - '0' + 1) + pc;
    ++i;
  }
  if (i >= t.size()) return false;
  switch (t[i]) {
    case 'w': ticks = 4 * Song::Ppq; break;
    case 'h': ticks = 2 * Song::Ppq; break;
    case 'q': ticks = Song::Ppq; break;
    case 'e': ticks = Song::Ppq / 2; break;
    case 's': ticks = Song::Ppq / 4; break;
    default: return false;
  }
  ++i;
  // A triplet eighth is 240 * 2 / 3 = 160 ticks, so three fill a quarter exactly.
  if (i < t.size() && t[i] == '.') { ticks = ticks * 3 / 2; ++i; }
  else if (i < t.size() && t[i] == 't') { ticks = ticks * 2 / 3; ++i; }
  return i == t.size();
}

int Song::Melody(int tick, int ch, std::string_view text, int velocity, int transpose) {
  int heldKey = -1, heldStart = 0, heldLength = 0, n = 0;
  auto flush = [&] {
    if (heldKey >= 0) {
      // A gentle accent on the beat, a slightly lighter touch in between.
      const int accent = (heldStart % Ppq == 0) ? 4 : -3;
      // Cycles through -2, 0, 2, -1, 1 by note count, so the variation is the same on every run.
      const int wobble = ((n * 7) % 5) - 2;
      Note(heldStart, ch, heldKey, heldLength - 12, velocity + accent + wobble);
      ++n;
    }
    heldKey = -1;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    if (end == pos) break;
    int key = 0, ticks = 0;
    bool tied = false;
    // Text that fails to parse is skipped without advancing the time, which pulls all later notes
    // earlier.
    if (ParseMelodyToken(text.substr(pos, end - pos), key, ticks, tied)) {
      if (key >= 0) key += transpose;
      // A note is still held here only if its token was tied. "C6h.~ C6q" becomes one note of 1440
      // + 480 ticks; a different pitch or a rest ends the held note instead.
      if (heldKey >= 0 && key == heldKey) {
        heldLength += ticks;
      } else {
        flush();
        heldKey = key;
        heldStart = tick;
        heldLength = ticks;
      }
      if (!tied) flush();
      tick += ticks;
    }
    pos = end;
  }
  flush();
  return tick;
}

QByteArray Song::ToSmf() const {
  // A note struck again before it ended is cut short, so its note-off cannot end the new one.
  std::vector<Sounding> notes = notes_;
  // Sorting by channel, key and tick puts repeats of a key side by side, so comparing neighbours
  // is enough.
  std::sort(notes.begin(), notes.end(),
            [](const Sounding& a, const Sounding& b) { return std::tie(a.ch, a.key, a.tick) < std::tie(b.ch, b.key, b.tick); });
  for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
    Sounding& a = notes[i];
    const Sounding& b = notes[i + 1];
    if (a.ch == b.ch && a.key == b.key && a.tick + a.duration > b.tick) a.duration = std::max(1, b.tick - a.tick - 1);
  }

  std::vector<std::vector<std::tuple<int, int, QByteArray>>> tracks(16);
  int lastTick = 0;
  for (int ch = 0; ch < 16; ++ch)
    for (const Event& e : tracks_[ch]) tracks[ch].emplace_back(e.tick, e.order, e.bytes);
  for (const Sounding& n : notes) {
    tracks[n.ch].emplace_back(n.tick, 2, Bytes({0x90 | n.ch, n.key, n.velocity}));
    tracks[n.ch].emplace_back(n.tick + n.duration, 0, Bytes({0x80 | n.ch, n.key, 0}));
    lastTick = std::max(lastTick, n.tick + n.duration);
  }
  // After the last note the tails die away over a second and then every sound is stopped: the
  // synthesizer reports the piece as ended only once nothing sounds any more.
  const int ring = static_cast<int>(std::lround(bpm_ / 60.0 * Ppq));
  for (int ch = 0; ch < 16; ++ch) {
    if (tracks[ch].empty()) continue;
    for (int step = 1; step <= 8; ++step)
      tracks[ch].emplace_back(lastTick + ring * step / 8, 1, Bytes({0xB0 | ch, 11, 127 - 127 * step / 8}));
    tracks[ch].emplace_back(lastTick + ring, 1, Bytes({0xB0 | ch, 120, 0}));
    // Expression is restored after the sound-off on the same tick, so the channel isn't left mute
    // for whatever plays next.
    tracks[ch].emplace_back(lastTick + ring, 1, Bytes({0xB0 | ch, 11, 127}));
  }

  // Tempo track: tempo and metre.
  std::vector<std::tuple<int, int, QByteArray>> conductor;
  const auto usPerQuarter = static_cast<quint32>(std::lround(60'000'000.0 / bpm_));
  QByteArray tempo = Bytes({0xFF, 0x51, 0x03});
  PutBE(tempo, usPerQuarter, 3);
  conductor.emplace_back(0, 0, tempo);
  // The metre's lower number is stored as a power of two, so 2 means quarter notes.
  conductor.emplace_back(0, 0, Bytes({0xFF, 0x58, 0x04, beatsPerBar_, 2, 24, 8}));

  QByteArray out("MThd");
  PutBE(out, 6, 4);
  PutBE(out, 1, 2);  // format 1
  int used = 0;
  for (const auto& t : tracks) used += t.empty() ? 0 : 1;
  // The extra one is the tempo track; the count must match the non-empty tracks appended below.
  PutBE(out, static_cast<quint32>(used + 1), 2);
  PutBE(out, Ppq, 2);
  out.append(TrackChunk(conductor));
  for (const auto& t : tracks)
    if (!t.empty()) out.append(TrackChunk(t));
  return out;
}

}  // namespace dw::assetgen
