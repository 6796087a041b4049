// The cues as committed: format, exact lengths, and no click at either end.
#include "tests/art/resource_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct Cue {
    const char* name;
    std::size_t samples;
};
constexpr Cue kCues[] = {
    {"MOVE", 1538}, {"CHANGE", 3320}, {"BADMOVE", 1633}, {"ROTATE", 1544}, {"START", 18085}};

TEST(Sounds, FormatLengthAndQuietEnds) {
    for (const Cue& cue : kCues) {
        SCOPED_TRACE(cue.name);
        const arttest::WavFile w = arttest::LoadWav(cue.name);
        EXPECT_EQ(w.format, 1u);
        EXPECT_EQ(w.channels, 1u);
        EXPECT_EQ(w.rate, 11025u);
        EXPECT_EQ(w.blockAlign, 1u);
        EXPECT_EQ(w.bitsPerSample, 8u);
        // Must stop the test on a mismatch, since front() and back() need a sample. At one byte
        // per sample the vector's size is the sample count.
        ASSERT_EQ(w.samples.size(), cue.samples);
        // 128 is silence in unsigned 8-bit audio.
        EXPECT_EQ(w.samples.front(), 128);
        EXPECT_EQ(w.samples.back(), 128);
        // no jump anywhere near the ends: the fades really ramp
        for (std::size_t i = 1; i < 8; ++i) {
            EXPECT_LE(std::abs(int(w.samples[i]) - int(w.samples[i - 1])), 12) << "start " << i;
            // Mirrors the start: j runs from the last index, size - 1, back to size - 7.
            const std::size_t j = w.samples.size() - i;
            EXPECT_LE(std::abs(int(w.samples[j]) - int(w.samples[j - 1])), 12) << "end " << j;
        }
        int peak = 0;
        for (std::uint8_t s : w.samples)
            peak = std::max(peak, std::abs(int(s) - 128));
        EXPECT_GT(peak, 30) << "audible";
        // The peak is a distance from 128, so staying below 127 rules out the sample values 0, 1
        // and 255.
        EXPECT_LT(peak, 127) << "not clipped";
    }
}

} // namespace
