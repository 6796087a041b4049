// Two copies of the game on one profile, in one process and in two: neither loses the other's
// wins or choices, and a save waits for (or gives way to) the other's.
#include "profile/file_lock.h"
#include "profile/store.h"

#include "tests/profile/child.h"
#include "tests/profile/store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using profiletest::Child;
using profiletest::Signal;
using profiletest::Slurp;

class SharingTest : public profiletest::StoreFixture {};

// Both stores load before either saves, so each holds a record that lacks the other's win. A save
// that wrote only its own memory would let b wipe out Level 2; it has to read the file again and
// merge first.
TEST_F(SharingTest, TwoCopiesInOneProcessKeepEachOthersWins) {
    auto a = Open();
    auto b = Open();
    a.Progress.Record("Tutorial - Level 2", true, 900, 100);
    a.SaveProgress();
    b.Progress.Record("Tutorial - Level 1", true, 1200, 100);
    b.SaveProgress();
    EXPECT_TRUE(b.Progress.Won("Tutorial - Level 2")) << "the saving copy sees the other's win";
    a.Progress.Record("Tutorial - Level 3", false, 0, 50);
    a.SaveProgress();
    // A third store reads the file afresh, so the checks below look at the disk and not at what a
    // or b hold in memory.
    TProfileStore again = Open();
    for (const char* level : {"Tutorial - Level 1", "Tutorial - Level 2"})
        EXPECT_TRUE(again.Progress.Won(level)) << level << " lost:\n" << Slurp(ProgressFile());
    ASSERT_NE(again.Progress.Find("Tutorial - Level 3"), nullptr);
    EXPECT_EQ(again.Progress.Find("Tutorial - Level 3")->BestPercent, 50);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SharingTest, GeneratedWinsOfTwoCopiesAreCountedOnceEach) {
    auto a = Open();
    auto b = Open();
    // Each round both copies add one win to a count the other has just raised. Three rounds give 3
    // + 3 = 6, and the best time is the largest one recorded, b's 200 + 2 = 202.
    for (int i = 0; i < 3; ++i) {
        a.Progress.RecordRandom("Random - Easy", true, 100 + i);
        a.SaveProgress();
        b.Progress.RecordRandom("Random - Easy", true, 200 + i);
        b.SaveProgress();
    }
    a.SaveProgress(); // nothing new: nothing counted again
    EXPECT_EQ(Open().Progress.RandomWins("Random - Easy"), 6) << Slurp(ProgressFile());
    EXPECT_EQ(Open().Progress.FindRandom("Random - Easy")->BestTime, 202);
}

TEST_F(SharingTest, TwoCopiesKeepTheKeysEachChanged) {
    auto first = Open();
    // Puts a settings file on disk, so a and b start from the same read values and differ only in
    // the key each changes.
    first.SaveSettings(); // the first start's defaults
    auto a = Open();
    auto b = Open();
    a.Settings.SoundOn = true;
    a.SaveSettings();
    b.Settings.StoneSet = 2;
    b.SaveSettings();
    b.Settings.Level = "Easy - Level 2";
    b.SaveSettings(); // b never saw the sound on, and never changed it
    EXPECT_EQ(Open().Settings, (TSettings{true, 2, "Easy - Level 2"}))
        << Slurp(paths.ConfigDir + "/settings");
}

// The fault as it was met: copy A wins level 2, copy B (started before that) then wins
// level 1; both were running from the start.
TEST_F(SharingTest, TwoProcessesWinningDifferentLevelsKeepBoth) {
    Signal aLoaded, bLoaded, aSaved;
    // Builds the body of one child. The inner lambda outlives this call, so it copies the
    // parameters level, waitFor and saved; loaded is a reference and still names the caller's
    // Signal. An empty string stands for success, other text is the failure that Report hands
    // back.
    const auto copy = [&](const char* level, const Signal& loaded, const Signal* waitFor,
                          const Signal* saved) {
        return [&, level, waitFor, saved] {
            TProfileStore s(paths, [](const std::string&) {});
            s.Load();
            loaded.Post();
            if (waitFor && !waitFor->Wait()) return std::string("no signal");
            s.Progress.Record(level, true, 500, 100);
            s.SaveProgress();
            if (saved) saved->Post();
            return std::string();
        };
    };
    // The signals fix the order: a loads, b loads, a saves Level 2, then b saves Level 1 from a
    // record read before a's win existed. Waiting for aLoaded before b starts, and for aSaved
    // inside b, keeps the stale save last.
    Child a(copy("Tutorial - Level 2", aLoaded, &bLoaded, &aSaved));
    ASSERT_TRUE(aLoaded.Wait());
    Child b(copy("Tutorial - Level 1", bLoaded, &aSaved, nullptr));
    EXPECT_EQ(a.Report(), "");
    EXPECT_EQ(b.Report(), "");
    TProfileStore after = Open();
    EXPECT_TRUE(after.Progress.Won("Tutorial - Level 1")) << Slurp(ProgressFile());
    EXPECT_TRUE(after.Progress.Won("Tutorial - Level 2")) << Slurp(ProgressFile());
}

// Saves racing for real: every one of them must read, merge and write alone.
TEST_F(SharingTest, ManyCopiesSavingAtOnceLoseNoWin) {
    constexpr int kCopies = 4, kWins = 25;
    Signal go;
    std::vector<std::unique_ptr<Child>> copies;
    for (int c = 0; c < kCopies; ++c)
        copies.push_back(std::make_unique<Child>([&, c] {
            // Waits as long as it takes: on a slow disk the others' saves may queue up.
            std::string said;
            TProfileStore s(
                paths, [&](const std::string& l) { said += l; }, 60s);
            s.Load();
            if (!go.Wait()) return std::string("no start");
            for (int i = 0; i < kWins; ++i) {
                // The times differ across the copies: copy c records c * 100 to c * 100 + 24, so
                // the highest overall is copy 3's last, 324.
                s.Progress.RecordRandom("Random - Hard", true, c * 100 + i);
                s.Progress.Record("Level " + std::to_string(c), true, i, 100);
                s.SaveProgress();
            }
            if (!said.empty()) return said;
            // At least, not exactly: a save also takes in what the others have written, so this
            // copy may count more than its own 25.
            return s.Progress.RandomWins("Random - Hard") >= kWins ? std::string()
                                                                   : std::string("wins lost");
        }));
    // One post for each waiting child, sent only after all of them are created, so that their
    // saves overlap.
    for (int c = 0; c < kCopies; ++c)
        go.Post();
    for (auto& c : copies)
        EXPECT_EQ(c->Report(), "");
    TProfileStore after = Open();
    EXPECT_EQ(after.Progress.RandomWins("Random - Hard"), kCopies * kWins);
    for (int c = 0; c < kCopies; ++c) {
        const TLevelProgress* p = after.Progress.Find("Level " + std::to_string(c));
        ASSERT_NE(p, nullptr) << c;
        EXPECT_EQ(p->BestTime, kWins - 1);
    }
    EXPECT_EQ(after.Progress.FindRandom("Random - Hard")->BestTime,
              (kCopies - 1) * 100 + kWins - 1);
}

TEST_F(SharingTest, ASaveGivesWayToAHeldLockAndTriesAgainNextTime) {
    auto s = Open(50ms);
    s.Progress.Record("Easy - Level 1", true, 10, 100);
    {
        TFileLock other;
        std::string why;
        // The lock file lies in the state folder, which a fresh profile does not have yet.
        std::filesystem::create_directories(paths.StateDir);
        ASSERT_TRUE(other.Take(paths.StateDir + "/.progress.lock", 0ms, why)) << why;
        s.SaveProgress();
        s.Progress.Record("Easy - Level 2", true, 10, 100);
        s.SaveProgress();
        EXPECT_FALSE(std::filesystem::exists(ProgressFile())) << "written past the lock";
        ASSERT_EQ(lines.size(), 1u) << "told once";
        EXPECT_NE(lines[0].find("another copy of the game"), std::string::npos) << lines[0];
    }
    // The block's end has let go of the lock. Nothing new was recorded since, so this save works
    // only if the two failed ones left their wins marked as unsaved.
    s.SaveProgress();
    TProfileStore after = Open();
    EXPECT_TRUE(after.Progress.Won("Easy - Level 1"));
    EXPECT_TRUE(after.Progress.Won("Easy - Level 2"));
}

TEST_F(SharingTest, ASaveWaitsForAnotherCopysSaveToEnd) {
    std::filesystem::create_directories(paths.StateDir);
    Signal held;
    Child other([&] {
        TFileLock lock;
        std::string why;
        if (!lock.Take(paths.StateDir + "/.progress.lock", 0ms, why)) return why;
        // Posted only once the lock is held, so the save below cannot slip in before it.
        held.Post();
        ::usleep(200000);
        return std::string();
    });
    ASSERT_TRUE(held.Wait());
    auto s = Open(30s); // the other lets go after 200 ms; a loaded machine may take longer
    s.Progress.Record("Easy - Level 1", true, 10, 100);
    s.SaveProgress();
    EXPECT_EQ(other.Report(), "");
    // No line means the save got the lock within its wait. The message is built only when the
    // check fails, which is when lines[0] does exist.
    EXPECT_TRUE(lines.empty()) << lines[0];
    EXPECT_TRUE(Open().Progress.Won("Easy - Level 1"));
}

} // namespace
