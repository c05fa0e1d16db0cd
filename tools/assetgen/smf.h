// A song as timed notes and controller settings, written out as a Standard MIDI File (format 1,
// one track per channel). Times are in ticks, Ppq to the quarter note; keys are MIDI note numbers
// (60 is middle C); channel 9 is the General MIDI drum kit.
#pragma once

#include <QByteArray>
#include <string_view>
#include <vector>

namespace dw::assetgen {

class Song {
 public:
  static constexpr int Ppq = 480;

  explicit Song(double bpm, int beatsPerBar = 4);

  // Sets up a channel at the start: instrument (General MIDI program 0..127), volume, pan
  // (0 left, 64 centre, 127 right) and reverb send.
  void Channel(int ch, int program, int volume, int pan, int reverb = 40, int chorus = 0);
  void Control(int tick, int ch, int controller, int value);
  void Note(int tick, int ch, int key, int duration, int velocity);
  // The notes of a melody written as text, from `tick`; returns the tick after the last one.
  // Tokens are separated by blanks: a pitch (C, D, … B, then # or b, then the octave; C4 is
  // middle C) or R for a rest, then the length (w h q e s), then "." for dotted or "t" for a
  // triplet, e.g. "F#5q." or "Rh". A token ending in "~" is tied into the next one of the same pitch.
  int Melody(int tick, int ch, std::string_view text, int velocity, int transpose = 0);

  int BarTicks() const { return beatsPerBar_ * Ppq; }
  QByteArray ToSmf() const;

 private:
  struct Event {
    int tick;
    int order;  // note-offs first, then controllers, then note-ons
    QByteArray bytes;
  };
  double bpm_;
  int beatsPerBar_;
  std::vector<std::vector<Event>> tracks_;  // by channel
  struct Sounding { int tick, ch, key, duration, velocity; };
  std::vector<Sounding> notes_;
};

// Parses one melody token; false for text that is not a token. key is -1 for a rest.
bool ParseMelodyToken(std::string_view token, int& key, int& ticks, bool& tied);

}  // namespace dw::assetgen
