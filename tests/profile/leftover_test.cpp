// A save killed between its temporary file and the rename leaves ".NAME.XXXXXX": the next
// start removes it, unless its writer still lives (it holds the lock until its rename).
#include "profile/file_lock.h"
#include "profile/store.h"
#include "profile/text_file.h"

#include "tests/profile/child.h"
#include "tests/profile/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace std::chrono_literals;
using profiletest::Child;
using profiletest::Signal;
using profiletest::Spit;
using profiletest::TempDir;
namespace fs = std::filesystem;

// home must stay declared before paths: members are initialised in that order, and paths is built
// from home.
class LeftoverTest : public ::testing::Test {
  protected:
    TempDir home;
    ProfilePaths paths{home / "config/tessivo", home / "state/tessivo"};
    // Each call acts as one start of the game with a store of its own. A line the store reports
    // fails the test, so removing leftovers has to be silent.
    void Load() {
        TProfileStore s(paths, [](const std::string& l) { ADD_FAILURE() << l; });
        s.Load();
    }
};

TEST_F(LeftoverTest, ADeadWritersFilesGoAndNothingElse) {
    // Names of the form to be removed: a dot, the file's name, a dot and six letters or digits, in
    // the folder where that file lives.
    for (const char* f : {".settings.Ab3dE9", ".settings.000000"})
        Spit(paths.ConfigDir + "/" + f, "sound = o");
    Spit(paths.StateDir + "/.progress.zZ09aQ", "won 1 1");
    // Not of that form, or not a file: kept.
    const std::vector<std::string> kept = {
        paths.ConfigDir + "/settings",           paths.ConfigDir + "/.settings.abc",
        paths.ConfigDir + "/.settings.Ab3dE!",   paths.ConfigDir + "/.settings.Ab3dE9x",
        paths.ConfigDir + "/settings.damaged-1", paths.ConfigDir + "/.progress.Ab3dE9",
        paths.StateDir + "/.settings.Ab3dE9",    paths.StateDir + "/notes.Ab3dE9"};
    // These differ by a suffix too short or too long, a "!", a missing dot, another name or the
    // other file's folder.
    for (const std::string& f : kept)
        Spit(f, "sound = on\n");
    // The name fits but it is a folder. The entry inside lets the check below see that its
    // contents were kept too.
    fs::create_directories(paths.StateDir + "/.progress.AAAAAA/inside");
    // "LinkTo" has six letters, so the name fits and just the kind of entry can save it. The check
    // below uses is_symlink, as exists would follow the link to its target.
    fs::create_symlink(paths.ConfigDir + "/settings", paths.ConfigDir + "/.settings.LinkTo");
    Load();
    EXPECT_FALSE(fs::exists(paths.ConfigDir + "/.settings.Ab3dE9"));
    EXPECT_FALSE(fs::exists(paths.ConfigDir + "/.settings.000000"));
    EXPECT_FALSE(fs::exists(paths.StateDir + "/.progress.zZ09aQ"));
    for (const std::string& f : kept)
        EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(paths.StateDir + "/.progress.AAAAAA/inside"));
    EXPECT_TRUE(fs::is_symlink(paths.ConfigDir + "/.settings.LinkTo"));
}

// The lock file may appear when there is something to remove; a plain start must not leave one in
// the player's folder.
TEST_F(LeftoverTest, AStartWithNothingLeftOverMakesNoLockFile) {
    Spit(paths.ConfigDir + "/settings", "sound = on\n");
    Load();
    EXPECT_FALSE(fs::exists(paths.ConfigDir + "/.settings.lock"));
}

// A writer between its temporary file and its rename, then killed there.
TEST_F(LeftoverTest, ALiveWritersFileStaysAndGoesOnceItIsKilled) {
    // Both the lock file and the temporary file are created in this folder, so it has to exist
    // before the child starts.
    fs::create_directories(paths.StateDir);
    Signal ready;
    std::string temp = paths.StateDir + "/.progress.XXXXXX";
    // The lock is taken before the file is made, so the file is covered from the moment it
    // appears. A string returned here is the reason the child could not get that far.
    Child writer([&] {
        TFileLock lock;
        std::string why;
        if (!lock.Take(paths.StateDir + "/.progress.lock", 0ms, why)) return why;
        // mkstemp writes the chosen name over the X's, so it needs a buffer it may change.
        if (::mkstemp(temp.data()) < 0) return std::string("mkstemp failed");
        ready.Post();
        for (;;)
            ::pause();
    });
    ASSERT_TRUE(ready.Wait());
    // Checks the starting point: without a leftover to find, the checks after Load would prove
    // nothing.
    ASSERT_EQ(LeftoverTemporaries(paths.StateDir, "progress").size(), 1u);
    Load();
    EXPECT_EQ(LeftoverTemporaries(paths.StateDir, "progress").size(), 1u)
        << "a live writer's file was removed";
    ::kill(writer.Pid(), SIGKILL);
    // SIGKILL cannot be caught, so the writer had no chance to remove its file. The next Load
    // therefore finds it with no live process behind it.
    writer.Report();
    Load();
    EXPECT_TRUE(LeftoverTemporaries(paths.StateDir, "progress").empty());
}

} // namespace
