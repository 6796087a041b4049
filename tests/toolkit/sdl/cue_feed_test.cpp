/*
 * CueFeed is driven by hand, one buffer at a time, as an audio callback would do it, and the bytes
 * it hands out are compared. RetryGate gets its time as an argument, so no test has to wait.
 */
#include "toolkit/host/audio/cue_feed.h"
#include "toolkit/host/audio/retry_gate.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using tk::sdl::CueFeed;
using tk::sdl::RetryGate;

constexpr std::uint8_t kSilence = 0x80;

std::vector<std::uint8_t> Cue(std::size_t n, std::uint8_t first) {
    std::vector<std::uint8_t> c(n);
    std::iota(c.begin(), c.end(), first);
    return c;
}

// The buffer starts as zeros, so a byte the feed failed to write can't pass for silence.
std::vector<std::uint8_t> Fill(CueFeed& f, std::size_t n, bool* quiet = nullptr) {
    std::vector<std::uint8_t> out(n, 0);
    const bool q = f.Fill(out, kSilence);
    if (quiet) *quiet = q;
    return out;
}

TEST(CueFeed, PlaysTheCueThenSilence) {
    CueFeed f(1000);
    auto c = Cue(6, 1);
    // Start exchanges buffers with the caller: the vector passed in comes back holding the cue
    // that was there before.
    f.Start(c);
    EXPECT_TRUE(c.empty()); // nothing was sounding
    EXPECT_EQ(Fill(f, 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(Fill(f, 4), (std::vector<std::uint8_t>{5, 6, kSilence, kSilence}));
    EXPECT_FALSE(f.Sounding());
    // The clock counts silence too: two buffers of 4, though the cue had 6.
    EXPECT_EQ(f.Clock(), 8u);
}

TEST(CueFeed, ANewCueCutsTheOldOneAtTheNextBuffer) {
    CueFeed f(1000);
    auto a = Cue(100, 1);
    f.Start(a);
    Fill(f, 4);
    auto b = Cue(3, 200);
    f.Start(b);
    EXPECT_EQ(b.size(), 100u); // the cut cue comes back to be freed by the caller
    EXPECT_EQ(Fill(f, 4), (std::vector<std::uint8_t>{200, 201, 202, kSilence}));
    EXPECT_EQ(Fill(f, 2), (std::vector<std::uint8_t>{kSilence, kSilence})); // never resumes
}

TEST(CueFeed, TellsOnceWhenQuietLongEnough) {
    // The limit is 10 bytes of silence, added up over buffers: 4 from the first and 6 from the
    // next reach it.
    CueFeed f(10);
    bool quiet = true;
    Fill(f, 50, &quiet);
    EXPECT_FALSE(quiet) << "nothing played yet, nothing to close";
    auto c = Cue(4, 1);
    f.Start(c);
    Fill(f, 8, &quiet); // 4 of silence
    EXPECT_FALSE(quiet);
    EXPECT_FALSE(f.Quiet());
    Fill(f, 6, &quiet); // 10
    EXPECT_TRUE(quiet);
    EXPECT_TRUE(f.Quiet());
    Fill(f, 6, &quiet);
    EXPECT_FALSE(quiet) << "told once";
    auto d = Cue(20, 1);
    f.Start(d);
    EXPECT_FALSE(f.Quiet()) << "a cue started after the notice was sent";
    Fill(f, 25, &quiet); // 5 of silence
    EXPECT_FALSE(quiet);
    Fill(f, 5, &quiet);
    EXPECT_TRUE(quiet);
}

TEST(RetryGate, AsksAgainOnlyAfterThePause) {
    RetryGate g;
    EXPECT_TRUE(g.MayTry(0));
    g.Failed(1000);
    const struct {
        std::uint64_t now;
        bool may;
    } cases[] = {{1000, false},
                 {2000, false},
                 {1000 + RetryGate::kPauseMs - 1, false},
                 {1000 + RetryGate::kPauseMs, true},
                 {60000, true}};
    for (const auto& c : cases)
        EXPECT_EQ(g.MayTry(c.now), c.may) << c.now;
    // A second failure starts a new pause from its own time. Success then lifts it at once, at the
    // very moment that was refused before.
    g.Failed(60000);
    EXPECT_FALSE(g.MayTry(60001));
    g.Succeeded();
    EXPECT_TRUE(g.MayTry(60001));
}

} // namespace
