/*
 * Plays cues through a headless host, which records the size and hash of what it was given instead
 * of making a sound. The tests compare that record with the clip found in the resources, or expect
 * it to stay empty.
 */
#include "tests/media/media_fixture.h"

#include "builtin_resources.h"
#include "toolkit/draw/resources.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/forms.h"

#include <cstdint>
#include <span>

using namespace mediatest;

namespace {

// Xors each byte in before multiplying, so byte order counts; the product wraps modulo 2^64. Start
// value and multiplier have to match the ones behind the host's recorded hash.
std::uint64_t Fnv(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

class SoundCues : public MediaTest {
  protected:
    // Declared before app, which is built on it: members are destroyed in reverse order, so the
    // host outlives the application.
    tk::HeadlessHost host;
    tk::TApplication app{host};
};

} // namespace

TEST_F(SoundCues, EachCuePlaysItsClip) {
    const struct {
        unsigned cue;
        const char* name;
    } cases[] = {{cueMove, "MOVE"},
                 {cueChange, "CHANGE"},
                 {cueBadMove, "BADMOVE"},
                 {cueRotate, "ROTATE"},
                 {cueStart, "START"}};
    SoundOn = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearCues();
        PlayCue(c.cue);
        // Stops the test here on a mismatch, because the checks below index the first record.
        ASSERT_EQ(host.Cues().size(), 1u);
        const auto clip = tk::FindResource(tk::TResourceKind::Wave, c.name);
        EXPECT_EQ(host.Cues()[0].size, clip.size());
        EXPECT_EQ(host.Cues()[0].hash, Fnv(clip));
    }
}

TEST_F(SoundCues, NothingPlaysOutsideTheCuesOrWithSoundOff) {
    SoundOn = true;
    for (unsigned n : {0u, 6u, 255u, 0xFFFFFFFFu})
        PlayCue(n);
    EXPECT_TRUE(host.Cues().empty());
    SoundOn = false;
    for (unsigned n = 0; n <= 6; ++n)
        PlayCue(n);
    EXPECT_TRUE(host.Cues().empty());
}

TEST_F(SoundCues, MissingClipIsSilence) {
    SoundOn = true;
    tk::HideResourceForTesting(tk::TResourceKind::Wave, "CHANGE");
    EXPECT_NO_THROW(PlayCue(cueChange));
    // From here the clip is found again, as the last PlayCue has to leave one record.
    tk::HideResourceForTesting(tk::TResourceKind::Wave, "");
    EXPECT_TRUE(host.Cues().empty());
    PlayCue(cueChange);
    EXPECT_EQ(host.Cues().size(), 1u);
}
