// The two sound effects, synthesized: a card put down on the cloth and a card swept away.
// Written as 16-bit mono PCM WAV files at 44.1 kHz.
#pragma once

#include <QByteArray>
#include <vector>

namespace dw::assetgen {

inline constexpr int SampleRate = 44100;

std::vector<float> CardDownSound();   // PON: short, soft and percussive
std::vector<float> CardSweepSound();  // SHU: a short swish

QByteArray Wav(const std::vector<float>& samples);

}  // namespace dw::assetgen
