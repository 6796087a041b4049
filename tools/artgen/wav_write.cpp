/*
 * Builds a complete WAVE file in memory: a 44-byte header, the samples and, for an odd count, one
 * pad byte.
 */
#include "tools/artgen/wav_write.h"

#include "tools/artgen/bytes.h"

namespace artgen {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::uint8_t>& samples) {
    const auto n = std::uint32_t(samples.size());
    const std::uint32_t pad = n & 1; // RIFF chunks are word-aligned
    std::vector<std::uint8_t> out;
    out.reserve(44 + n + pad);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(t[i]));
    };
    tag("RIFF");
    // Counts what follows this field, pad included: 3 samples give 4 + 24 + 12 = 40.
    Put32(out, 4 + (8 + 16) + (8 + n + pad));
    tag("WAVE");
    tag("fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate); // bytes per second
    Put16(out, 1);           // block align
    Put16(out, 8);           // bits per sample
    tag("data");
    // The data size leaves out the pad byte, so readers see the true sample count.
    Put32(out, n);
    out.insert(out.end(), samples.begin(), samples.end());
    if (pad) out.push_back(128);
    return out;
}

} // namespace artgen
