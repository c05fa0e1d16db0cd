#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dw::assetgen {

namespace {

// White noise from a fixed seed, so that every build writes the same file.
class Noise {
 public:
  float Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>(static_cast<std::int32_t>(state_ >> 32)) / 2147483648.0f;
  }

 private:
  std::uint64_t state_ = 0x5eed;
};

// A state-variable filter (Chamberlin): low-pass and band-pass outputs at a movable centre.
struct Svf {
  float low = 0, band = 0;
  void Run(float in, float cutoffHz, float q) {
    const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoffHz, SampleRate / 6.0f) / SampleRate);
    low += f * band;
    const float high = in - low - band / q;
    band += f * high;
  }
};

void Normalize(std::vector<float>& s, float peak) {
  float m = 0;
  for (float x : s) m = std::max(m, std::abs(x));
  if (m > 0)
    for (float& x : s) x *= peak / m;
}

// Short fades at both ends keep the edges free of clicks.
void Fade(std::vector<float>& s, int inSamples, int outSamples) {
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < std::min(inSamples, n); ++i) s[i] *= static_cast<float>(i) / inSamples;
  for (int i = 0; i < std::min(outSamples, n); ++i) s[n - 1 - i] *= static_cast<float>(i) / outSamples;
}

}  // namespace

std::vector<float> CardDownSound() {
  const int n = SampleRate * 14 / 100;  // 140 ms
  std::vector<float> out(n);
  Noise noise;
  Svf tap, body;
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    // The card's edge meeting the cloth: a brief, muffled tap of noise.
    tap.Run(noise.Next(), 2600.0f - 1800.0f * std::min(t / 0.03f, 1.0f), 0.8f);
    const float tapPart = tap.low * std::exp(-t / 0.012f);
    // The table answering: a low, quickly damped thump that falls a little in pitch.
    const float hz = 95.0f + 90.0f * std::exp(-t / 0.02f);
    phase += 2.0f * std::numbers::pi_v<float> * hz / SampleRate;
    const float thump = std::sin(phase) * std::exp(-t / 0.028f);
    // A touch of paper rustle right after the tap.
    body.Run(noise.Next(), 5200.0f, 1.4f);
    const float rustle = body.band * 0.12f * std::exp(-t / 0.02f);
    out[i] = 0.9f * tapPart + 0.55f * thump + rustle;
  }
  Fade(out, 22, SampleRate / 100);
  Normalize(out, 0.55f);
  return out;
}

std::vector<float> CardSweepSound() {
  const int n = SampleRate * 26 / 100;  // 260 ms
  std::vector<float> out(n);
  Noise noise;
  Svf air, grain;
  float soft = 0;
  const float duration = static_cast<float>(n) / SampleRate;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / SampleRate;
    const float x = t / duration;  // 0 .. 1
    // Swells quickly, then dies away more slowly, like a card sliding past over the cloth.
    const float envelope = std::pow(std::sin(std::numbers::pi_v<float> * std::pow(x, 0.6f)), 2.0f);
    // The centre of the swish rises and falls as the card passes.
    const float centre = 700.0f + 1900.0f * std::sin(std::numbers::pi_v<float> * std::pow(x, 0.8f));
    const float in = noise.Next();
    air.Run(in, centre, 1.4f);
    grain.Run(in, centre * 1.6f, 2.5f);
    // A gentle low-pass keeps the hiss out of it.
    soft += 0.45f * ((air.band + 0.25f * grain.band) - soft);
    out[i] = envelope * soft;
  }
  Fade(out, 44, SampleRate / 200);
  Normalize(out, 0.4f);
  return out;
}

QByteArray Wav(const std::vector<float>& samples) {
  auto put = [](QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  QByteArray out("RIFF");
  put(out, 36 + dataBytes, 4);
  out.append("WAVEfmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, SampleRate, 4);
  put(out, SampleRate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.append("data");
  put(out, dataBytes, 4);
  for (float x : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    put(out, static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

}  // namespace dw::assetgen
