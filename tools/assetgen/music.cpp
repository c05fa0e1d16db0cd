#include "music.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "smf.h"

namespace dw::assetgen {

namespace {

constexpr int Q = Song::Ppq;
constexpr int E = Q / 2;

// General MIDI programs and drum keys used below.
enum Program {
  Piano = 0, ElectricPiano = 4, Celesta = 8, Glockenspiel = 9, Vibraphone = 11, Marimba = 12,
  NylonGuitar = 24, AcousticBass = 32, PizzicatoStrings = 45, Timpani = 47, Strings = 48,
  SlowStrings = 49, Trumpet = 56, Trombone = 57, FrenchHorn = 60, Brass = 61, Oboe = 68,
  Clarinet = 71, Flute = 73
};
enum Drum { Kick = 36, SideStick = 37, Snare = 38, ClosedHat = 42, PedalHat = 44, Crash = 49, Ride = 51, Tambourine = 54, Maracas = 70, Triangle = 81 };
constexpr int DrumChannel = 9;

struct Chord {
  int root = 0;             // pitch class 0..11
  std::vector<int> tones;   // pitch classes, root first
};

Chord ParseChord(std::string_view s) {
  static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7};
  Chord c;
  std::size_t i = 1;
  c.root = Steps[s[0] - 'A'];
  if (i < s.size() && s[i] == '#') { ++c.root; ++i; }
  else if (i < s.size() && s[i] == 'b') { --c.root; ++i; }
  c.root = (c.root + 12) % 12;
  const std::string_view q = s.substr(i);
  std::vector<int> iv;
  if (q.empty()) iv = {0, 4, 7};
  else if (q == "m") iv = {0, 3, 7};
  else if (q == "7") iv = {0, 4, 7, 10};
  else if (q == "m7") iv = {0, 3, 7, 10};
  else if (q == "maj7") iv = {0, 4, 7, 11};
  else if (q == "m6") iv = {0, 3, 7, 9};
  else if (q == "6") iv = {0, 4, 7, 9};
  else if (q == "sus4") iv = {0, 5, 7};
  else if (q == "add9") iv = {0, 4, 7, 2};
  else std::abort();  // a slip in a chord chart below
  for (int x : iv) c.tones.push_back((c.root + x) % 12);
  return c;
}

struct Span {
  int tick, length;
  Chord chord;
};

// A chord chart: "Gmaj7:4 Em7:2 A7:2", each chord with its length in beats, from `tick`.
std::vector<Span> Chart(int tick, std::string_view text) {
  std::vector<Span> spans;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos >= text.size()) break;
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view token = text.substr(pos, end - pos);
    const std::size_t colon = token.find(':');
    const double beats = std::stod(std::string(token.substr(colon + 1)));
    const int length = static_cast<int>(std::lround(beats * Q));
    spans.push_back({tick, length, ParseChord(token.substr(0, colon))});
    tick += length;
    pos = end;
  }
  return spans;
}

int KeyAtOrAbove(int pc, int low) {
  int k = low;
  while (((k % 12) + 12) % 12 != pc) ++k;
  return k;
}

// A close voicing of the chord between low and high whose middle lies nearest to `target`.
std::vector<int> Voice(const Chord& c, int low, int high, double target) {
  std::vector<int> best;
  double bestDistance = std::numeric_limits<double>::max();
  const int n = static_cast<int>(c.tones.size());
  for (int start = low; start < low + 12; ++start) {
    for (int r = 0; r < n; ++r) {
      if (((start % 12) + 12) % 12 != c.tones[r]) continue;
      std::vector<int> keys{start};
      for (int j = 1; j < n; ++j) keys.push_back(KeyAtOrAbove(c.tones[(r + j) % n], keys.back() + 1));
      if (keys.back() > high) continue;
      double mean = 0;
      for (int k : keys) mean += k;
      mean /= n;
      if (std::abs(mean - target) < bestDistance) {
        bestDistance = std::abs(mean - target);
        best = keys;
      }
    }
  }
  return best;
}

// Chords struck bar by bar over the spans: patterns[bar % size] gives the points of the bar
// (beats from its start, with lengths). A chord that changes where no point falls is struck too.
struct Hit { double at, length; int accent; };
void Comp(Song& s, int ch, const std::vector<Span>& spans, const std::vector<std::vector<Hit>>& patterns, int velocity,
          int low, int high) {
  if (spans.empty()) return;
  const int barTicks = s.BarTicks();
  std::vector<std::vector<int>> voicings;
  double target = (low + high) / 2.0;
  for (const Span& sp : spans) {
    voicings.push_back(Voice(sp.chord, low, high, target));
    double mean = 0;
    for (int k : voicings.back()) mean += k;
    target = 0.5 * (mean / static_cast<double>(voicings.back().size())) + 0.5 * ((low + high) / 2.0);
  }
  std::vector<std::pair<int, Hit>> hits;  // absolute tick
  const int from = spans.front().tick, to = spans.back().tick + spans.back().length;
  for (int bar = from / barTicks; bar * barTicks < to; ++bar)
    for (const Hit& h : patterns[static_cast<std::size_t>(bar) % patterns.size()])
      hits.push_back({bar * barTicks + static_cast<int>(std::lround(h.at * Q)), h});
  for (const Span& sp : spans) {
    bool struck = false;
    for (const auto& [t, h] : hits) struck = struck || t == sp.tick;
    if (!struck) hits.push_back({sp.tick, {0, 0.8, 0}});
  }
  for (const auto& [t, h] : hits) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
      const Span& sp = spans[i];
      if (t < sp.tick || t >= sp.tick + sp.length) continue;
      const int length = std::min(static_cast<int>(std::lround(h.length * Q)), sp.tick + sp.length - t);
      for (std::size_t k = 0; k < voicings[i].size(); ++k)
        s.Note(t, ch, voicings[i][k], length - 10, velocity + h.accent - static_cast<int>(k % 2) * 3);
    }
  }
}

// Each span's chord held for its whole length.
void Pad(Song& s, int ch, const std::vector<Span>& spans, int velocity, int low, int high) {
  double target = (low + high) / 2.0;
  for (const Span& sp : spans) {
    const std::vector<int> keys = Voice(sp.chord, low, high, target);
    double mean = 0;
    for (int k : keys) mean += k;
    target = 0.5 * (mean / static_cast<double>(keys.size())) + 0.5 * ((low + high) / 2.0);
    for (std::size_t k = 0; k < keys.size(); ++k) s.Note(sp.tick, ch, keys[k], sp.length - 20, velocity - static_cast<int>(k % 2) * 3);
  }
}

int BassRoot(const Chord& c) { return KeyAtOrAbove(c.root, 40); }  // E2 .. D#3
int BassFifth(const Chord& c) {
  const int f = BassRoot(c) + 7;
  return f > 52 ? f - 12 : f;
}

// Root and fifth on the beats: a bouncy two-feel for the theme.
void BouncingBass(Song& s, int ch, const std::vector<Span>& spans, int velocity) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Span& sp = spans[i];
    const int beats = sp.length / Q;
    for (int b = 0; b < beats; ++b) {
      int key = (b % 2 == 0) ? BassRoot(sp.chord) : BassFifth(sp.chord);
      // A walking step into the next chord on the last beat of a long span.
      if (b == beats - 1 && beats >= 4 && i + 1 < spans.size()) {
        const int next = BassRoot(spans[i + 1].chord);
        key = next - 1 >= 40 ? next - 1 : next + 1;  // a half step into it
      }
      s.Note(sp.tick + b * Q, ch, key, Q - 60, velocity + (b == 0 ? 6 : 0));
    }
  }
}

// The bossa bass: root held, fifth pushed ahead of the third beat.
void BossaBass(Song& s, int ch, const std::vector<Span>& spans, int velocity) {
  for (const Span& sp : spans) {
    const int root = BassRoot(sp.chord), fifth = BassFifth(sp.chord);
    if (sp.length >= 4 * Q) {
      s.Note(sp.tick, ch, root, 3 * E - 20, velocity + 6);
      s.Note(sp.tick + 3 * E, ch, fifth, E - 20, velocity - 6);
      s.Note(sp.tick + 2 * Q, ch, fifth, 3 * E - 20, velocity);
      s.Note(sp.tick + 7 * E, ch, root, E - 20, velocity - 6);
    } else {
      s.Note(sp.tick, ch, root, 3 * E - 20, velocity + 4);
      s.Note(sp.tick + 3 * E, ch, fifth, E - 20, velocity - 6);
    }
  }
}

// A drum part on an eighth-note grid: one character per eighth, "x" strong, "o" soft, "." rest.
void Beat(Song& s, int key, int fromBar, int bars, std::string_view pattern, int velocity) {
  const int barTicks = s.BarTicks();
  const int perBar = static_cast<int>(pattern.size());
  for (int b = 0; b < bars; ++b)
    for (int i = 0; i < perBar; ++i) {
      const char c = pattern[static_cast<std::size_t>(i)];
      if (c == '.') continue;
      const int v = c == 'x' ? velocity : velocity * 2 / 3;
      s.Note((fromBar + b) * barTicks + i * barTicks / perBar, DrumChannel, key, E / 2, v);
    }
}

int Bar(int n) { return n * 4 * Q; }

}  // namespace

// The player selection: a light, cheerful tune in F major that invites you to the table.
QByteArray ThemeMusic() {
  Song s(126);
  enum { Lead = 0, Double = 1, Keys = 2, Bass = 3, Bells = 4, Warm = 5 };
  s.Channel(Lead, Vibraphone, 100, 56, 50);
  s.Channel(Double, Flute, 72, 72, 50);
  s.Channel(Keys, Piano, 84, 44, 40);
  s.Channel(Bass, AcousticBass, 100, 64, 20);
  s.Channel(Bells, Glockenspiel, 70, 80, 60);
  s.Channel(Warm, Strings, 70, 64, 60);
  s.Channel(DrumChannel, 0, 80, 64, 30);

  const auto chart = Chart(0,
      "Fmaj7:4 C7:4 "                                   // intro
      "F:4 Dm7:4 Gm7:4 C7:4 F:4 Dm7:4 Gm7:2 C7:2 F:4 "  // A
      "Bb:4 C:4 Am7:2 Dm7:2 Gm7:2 C7:2 "                // B
      "Gm7:2 C7:2 F:4");                                // close

  // Intro: the bells climb up and call the tune in.
  s.Melody(Bar(0), Bells, "F5e A5e C6e E6e C6e A5e F5e A5e G5e Bb5e C6e E6e G6q Rq", 76);

  const char* tune =
      "A5q G5e F5e G5e A5e C6q "   "A5h. F5e G5e "    "A5q Bb5e A5e G5q F5q "  "G5h C5e D5e E5q "
      "A5q G5e F5e G5e A5e C6q "   "D6q. C6e A5q F5q " "G5q Bb5q A5e G5e E5q "  "F5h. Rq "
      "D6q. C6e Bb5q A5q "         "G5q. A5e G5q E5q " "C6q. Bb5e A5q F5q "     "G5q A5e Bb5e C6q E5q "
      "Bb5q A5q G5q E5q "          "F5w";
  s.Melody(Bar(2), Lead, tune, 92);
  s.Melody(Bar(2), Double, tune, 66);
  s.Melody(Bar(15), Bells, "A5e C6e F6e A6e C7h", 70);

  std::vector<Span> body(chart.begin(), chart.end() - 1);
  Comp(s, Keys, body, {{{0, 1, 4}, {1.5, 0.45, -4}, {3, 0.45, -2}}}, 60, 53, 72);
  Pad(s, Keys, {chart.back()}, 58, 53, 72);
  BouncingBass(s, Bass, body, 84);
  s.Note(Bar(15), Bass, 41, 3 * Q, 88);
  // Strings warm up the middle part and the close.
  Pad(s, Warm, std::vector<Span>(chart.begin() + 11, chart.end()), 46, 57, 76);

  Beat(s, ClosedHat, 0, 2, "o.o.o.o.", 46);
  Beat(s, ClosedHat, 2, 13, "xoxoxoxo", 44);
  Beat(s, Kick, 2, 13, "x...x...", 70);
  Beat(s, SideStick, 2, 13, "..x...x.", 58);
  Beat(s, Tambourine, 10, 4, "..x...x.", 40);
  s.Note(Bar(15), DrumChannel, Crash, E, 60);
  s.Note(Bar(15), DrumChannel, Kick, E, 72);
  return s.ToSmf();
}

// The play of a game: a calm bossa in G major that keeps out of the way of thinking.
QByteArray PlayMusic() {
  Song s(96);
  enum { Flutes = 0, Vibes = 1, Guitar = 2, Bass = 3, Warm = 4 };
  s.Channel(Flutes, Flute, 92, 70, 55);
  s.Channel(Vibes, Vibraphone, 96, 54, 55);
  s.Channel(Guitar, NylonGuitar, 96, 44, 35);
  s.Channel(Bass, AcousticBass, 104, 64, 20);
  s.Channel(Warm, SlowStrings, 64, 64, 70);
  s.Channel(DrumChannel, 0, 76, 64, 25);

  const char* verse = "Gmaj7:4 Em7:4 Am7:4 D7:4 ";
  std::string chart;
  chart += verse;                                      // intro, bars 0-3
  chart += verse;  chart += "Bm7:4 E7:4 Am7:4 D7:4 ";  // A, 4-11
  chart += verse;  chart += "Bm7:2 E7:2 Am7:2 D7:2 Gmaj7:4 Gmaj7:4 ";  // A', 12-19
  chart += "Cmaj7:4 Cm6:4 Bm7:4 E7:4 Am7:4 D7:4 Gmaj7:4 D7:4 ";         // B, 20-27
  chart += verse;  chart += "Bm7:2 E7:2 Am7:2 D7:2 Gmaj7:4 Gmaj7:4 ";  // A'', 28-35
  chart += "Cmaj7:4 Cm6:4 Gmaj7:4 Gmaj7:4";                            // close, 36-39
  const auto spans = Chart(0, chart);

  const char* head = "B4q. D5e F#5h " "G5q F#5e E5e D5h " "C5q. E5e A5q G5q " "F#5h. Rq ";
  const std::string a = std::string(head) + "D5q. F#5e A5h " "G#5q F#5e E5e D5h " "C5q E5q A5q. G5e " "F#5h E5q D5q";
  const std::string a2 = std::string(head) + "D5q F#5q E5q G#5q " "A5q G5q F#5q C5q " "B4h. D5e E5e " "D5w";
  const char* bridge =
      "G5h E5q. D5e " "Eb5h. D5q " "D5q. F#5e A5q B5q " "G#5h. E5q "
      "C6q. B5e A5q E5q " "F#5h A5q C6q " "B5h. A5q " "F#5h. Rq";
  const std::string a3 = std::string(head) + "D5q F#5q E5q G#5q " "A5q G5q F#5q C5q " "B4h. D5e E5e " "G5w";
  const char* close = "E5w " "Eb5w " "D5h. B4q " "G4w";

  // Intro: the guitar and the bass alone, the vibraphone sketches the tune's first turn.
  s.Melody(Bar(2), Vibes, "Rh E5e G5e B5e A5e " "F#5h. Rq", 70);
  s.Melody(Bar(4), Flutes, a, 84);
  s.Melody(Bar(12), Vibes, a2, 90);
  s.Melody(Bar(20), Flutes, bridge, 86);
  s.Melody(Bar(28), Flutes, a3, 80);
  s.Melody(Bar(28), Vibes, a3, 72, -12);
  s.Melody(Bar(36), Vibes, close, 76);

  // Guitar: the bossa figure over two bars, on eighths 0, 3, 6 and then 2, 4, 7.
  std::vector<Span> strummed(spans.begin(), spans.end() - 1);
  Comp(s, Guitar, strummed, {{{0, 1.2, 4}, {1.5, 0.8, -4}, {3, 0.8, 0}}, {{1, 0.8, -2}, {2, 1.2, 2}, {3.5, 0.4, -6}}}, 62, 52, 69);
  Pad(s, Guitar, {spans.back()}, 56, 52, 69);

  BossaBass(s, Bass, std::vector<Span>(spans.begin(), spans.end() - 1), 86);
  s.Note(Bar(39), Bass, 43, 4 * Q, 84);

  // Strings only under the bridge and the close.
  Pad(s, Warm, std::vector<Span>(spans.begin() + 22, spans.begin() + 30), 40, 55, 74);
  Pad(s, Warm, std::vector<Span>(spans.end() - 4, spans.end()), 38, 55, 74);

  Beat(s, Maracas, 0, 39, "xoxoxoxo", 34);
  for (int b = 4; b < 36; b += 2) {
    Beat(s, SideStick, b, 1, "x..x..x.", 48);
    Beat(s, SideStick, b + 1, 1, "..x.x...", 48);
  }
  Beat(s, Kick, 4, 32, "x...x...", 44);
  Beat(s, Triangle, 20, 8, "x.......", 30);
  s.Note(Bar(39), DrumChannel, Triangle, E, 36);
  return s.ToSmf();
}

// The human won: a short, bright brass call that lands on a ringing C major chord.
QByteArray WinMusic() {
  Song s(120);
  enum { Lead = 0, Section = 1, Bowed = 2, Drumkettles = 3, Bells = 4, Low = 5 };
  s.Channel(Lead, Trumpet, 108, 60, 50);
  s.Channel(Section, Brass, 92, 70, 50);
  s.Channel(Bowed, Strings, 60, 50, 60);
  s.Channel(Drumkettles, Timpani, 100, 64, 40);
  s.Channel(Bells, Glockenspiel, 80, 84, 70);
  s.Channel(Low, Trombone, 86, 58, 40);
  s.Channel(DrumChannel, 0, 90, 64, 40);

  s.Melody(0, Lead, "G4et C5et E5et G5q. E5e G5q C6h.~ C6q", 100);
  // The section answers under the call and swells with the last chord.
  s.Melody(Q, Section, "E4q. C4e D4q E4h.~ E4q", 78);
  s.Melody(Q, Section, "G4q. G4e B4q G4h.~ G4q", 74);
  s.Melody(Q, Low, "C3q. C3e G2q C3h.~ C3q", 80);
  s.Melody(4 * Q, Bowed, "C4w", 70);
  s.Melody(4 * Q, Bowed, "E4w", 66);
  s.Melody(4 * Q, Bowed, "G4w", 66);
  s.Melody(4 * Q, Bowed, "C5w", 62);
  s.Melody(Q, Drumkettles, "C2q. C2e", 96);
  for (int i = 0; i < 4; ++i) s.Note(3 * Q + i * Q / 4, Drumkettles, 43, Q / 4, 64 + i * 8);  // a roll into the chord
  s.Note(4 * Q, Drumkettles, 36, 2 * Q, 104);
  s.Melody(5 * Q, Bells, "C6s E6s G6s C7s E7h", 72);
  s.Note(4 * Q, DrumChannel, Crash, Q, 70);
  s.Note(Q, DrumChannel, Snare, E, 60);
  s.Note(4 * Q, DrumChannel, Snare, E, 70);
  return s.ToSmf();
}

// The human lost: a short, gentle sigh in D minor.
QByteArray LoseMusic() {
  Song s(66);
  enum { Lead = 0, Bowed = 1, Keys = 2 };
  s.Channel(Lead, Oboe, 100, 60, 60);
  s.Channel(Bowed, Strings, 82, 68, 70);
  s.Channel(Keys, Piano, 80, 48, 60);

  s.Melody(0, Lead, "A4q. G4e F4q E4q D4h.", 84);
  const auto chart = Chart(0, "Dm:2 Gm:1 A7:1 Dm:3");
  Pad(s, Bowed, chart, 56, 50, 66);
  s.Melody(0, Keys, "D3h Bb2q A2q D2h.", 64);
  s.Melody(4 * Q, Keys, "Rs D4s F4s A4s D5h", 50);
  return s.ToSmf();
}

}  // namespace dw::assetgen
