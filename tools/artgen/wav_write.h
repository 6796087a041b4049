// RIFF WAVE files of the cues: PCM, mono, 11,025 Hz, 8-bit unsigned.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 11025;

std::vector<std::uint8_t> EncodeWav(const std::vector<std::uint8_t>& samples);

} // namespace artgen
