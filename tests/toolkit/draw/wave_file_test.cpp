/*
 * Wave files are built in memory from a WaveSpec and handed to ParseWave, which finds the format
 * and the samples. Damaged files must end in an EResourceError that carries the name given by the
 * caller.
 */
#include "tests/support/file_fixtures.h"
#include "toolkit/draw/resources.h"
#include "toolkit/draw/wave_file.h"

#include <gtest/gtest.h>

using namespace tk;
using fixtures::Bytes;
using fixtures::WaveSpec;

TEST(WaveFile, FindsFormatAndSamples) {
    WaveSpec w;
    // The samples cycle through 118 to 137, so a data start that is off by a few bytes shows in
    // the comparison.
    for (int i = 0; i < 1538; ++i)
        w.samples.push_back(std::uint8_t(128 + (i % 20) - 10));
    w.extraChunkBeforeData = true; // an odd-sized chunk on the way, with its pad byte
    const Bytes file = fixtures::MakeWave(w);
    const TWaveInfo info = ParseWave(file, "MOVE");
    EXPECT_EQ(info.Channels, 1);
    EXPECT_EQ(info.SampleRate, 11025);
    EXPECT_EQ(info.BitsPerSample, 8);
    EXPECT_EQ(info.BlockAlign, 1);
    EXPECT_EQ(info.Frames(), 1538u);
    ASSERT_EQ(info.Samples.size(), w.samples.size());
    EXPECT_TRUE(std::equal(info.Samples.begin(), info.Samples.end(), w.samples.begin()));
}

TEST(WaveFile, DropsAPartialFrame) {
    WaveSpec w;
    w.channels = 2;
    w.bits = 16;
    // A stereo 16-bit frame takes 4 bytes, so these 43 bytes hold ten frames and 3 bytes left
    // over.
    w.samples.assign(4 * 10 + 3, 0);
    EXPECT_EQ(ParseWave(fixtures::MakeWave(w), "STEREO").Frames(), 10u);
}

TEST(WaveFile, DamagedOrUnsupportedFilesThrow) {
    WaveSpec good;
    good.samples.assign(100, 128);
    // Changes the description before the file is built.
    auto make = [&](auto f) {
        WaveSpec w = good;
        f(w);
        return fixtures::MakeWave(w);
    };
    Bytes file = fixtures::MakeWave(good);
    // Patches a copy of the finished file, so damage doesn't add up from case to case. Offsets
    // follow the plain 44-byte header: format chunk at 12, block align at 32, data size at 40 to
    // 43, low byte first.
    auto with = [&](auto f) {
        Bytes b = file;
        f(b);
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", with([](Bytes& b) { b[0] = 'X'; })},
        {"not WAVE", with([](Bytes& b) { b[8] = 'X'; })},
        {"compressed", make([](WaveSpec& w) { w.format = 2; })},
        {"no channels", make([](WaveSpec& w) { w.channels = 0; })},
        {"12 bits", make([](WaveSpec& w) { w.bits = 12; })},
        {"absurd rate", make([](WaveSpec& w) { w.rate = 10; })},
        {"wrong block align", with([](Bytes& b) { b[32] = 3; })},
        {"data cut short", Bytes(file.begin(), file.end() - 10)},
        {"no data chunk", Bytes(file.begin(), file.begin() + 36)},
        {"data before format", with([](Bytes& b) { b[12] = 'x'; })},
        {"data size past the end", with([](Bytes& b) { b[43] = 0x7F; })},
    };
    for (const auto& c : cases) {
        try {
            ParseWave(c.bytes, "CHANGE");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EResourceError& e) {
            EXPECT_EQ(e.Name(), "CHANGE") << c.what;
        }
    }
}
