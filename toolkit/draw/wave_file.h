// RIFF WAVE clips: uncompressed PCM only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tk {

struct TWaveInfo {
    int Channels = 0;      // 1 to 8
    int SampleRate = 0;    // 1,000 to 384,000 per second
    int BitsPerSample = 0; // 8 (unsigned), 16, 24 or 32 (signed)
    int BlockAlign = 0;    // bytes per frame: Channels x BitsPerSample / 8
    // Whole frames of sample data, pointing into the parsed bytes.
    std::span<const std::uint8_t> Samples;
    std::size_t Frames() const {
        return BlockAlign > 0 ? Samples.size() / std::size_t(BlockAlign) : 0;
    }
};

// Validates the format and finds the sample data. Throws EResourceError naming name.
TWaveInfo ParseWave(std::span<const std::uint8_t> data, const std::string& name);

} // namespace tk
