#pragma once
// Synthesized sounds: plucked strings, drums and gongs, mono 16-bit WAV. Deterministic.

#include <cstdint>
#include <string_view>
#include <vector>

namespace fh::art {

inline constexpr int kRate = 22050;

// A WAV file (RIFF, PCM, mono, 16-bit) of samples in [-1, 1].
std::vector<uint8_t> Wav(const std::vector<float>& samples, int rate = kRate);

// The sound of a resource path the game names ("Music/破城" ...); empty for a path it does not know.
std::vector<float> 合成(std::string_view path);

}  // namespace fh::art
