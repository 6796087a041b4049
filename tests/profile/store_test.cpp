/*
 * Takes a profile store through whole game starts: Open loads the files, the test changes settings
 * or progress in memory, a save writes them, and a second Open shows what reached the disk. The
 * tests cover fresh profiles, rewriting only on change, damaged files, folders that cannot be
 * made, and files altered while a store is in use. Messages gather in the fixture's lines, so a
 * count there covers every store the test has opened so far.
 */
#include "profile/store.h"
#include "profile/text_file.h"

#include "tests/profile/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using profiletest::Slurp;
using profiletest::Spit;
using profiletest::TempDir;
namespace fs = std::filesystem;

class StoreTest : public profiletest::StoreFixture {
  protected:
    // The file's inode number, or 0 when stat fails. A save puts a new file in the place of the
    // old one, so a changed number shows a rewrite and an equal one shows that nothing was
    // written, even when the text would be the same.
    static ino_t Inode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_F(StoreTest, AFreshProfileIsTheFirstStartWithDefaults) {
    TProfileStore s = Open();
    EXPECT_TRUE(s.FirstStart());
    EXPECT_EQ(s.Settings, TSettings{});
    EXPECT_TRUE(s.Progress.Levels().empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(fs::exists(paths.ConfigDir)) << "reading creates nothing";
}

TEST_F(StoreTest, SettingsAndProgressSurviveARestart) {
    {
        TProfileStore s = Open();
        s.Settings = {true, 2, "Normal - Level 4"};
        s.SaveSettings();
        s.Progress.Record("Normal - Level 4", true, 2345, 100);
        s.SaveProgress();
    }
    TProfileStore again = Open();
    EXPECT_FALSE(again.FirstStart());
    EXPECT_EQ(again.Settings, (TSettings{true, 2, "Normal - Level 4"}));
    EXPECT_TRUE(again.Progress.Won("Normal - Level 4"));
    EXPECT_TRUE(lines.empty());
    struct stat st {};
    ASSERT_EQ(::stat(paths.ConfigDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(paths.StateDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(LeftoverTemporaries(paths.ConfigDir, "settings").empty())
        << "no temporary file is left behind";
    EXPECT_TRUE(LeftoverTemporaries(paths.StateDir, "progress").empty());
}

TEST_F(StoreTest, WritesOnlyWhatChanged) {
    TProfileStore s = Open();
    s.SaveProgress();
    EXPECT_FALSE(fs::exists(ProgressFile())) << "no game played, no progress file";
    s.SaveSettings();
    const ino_t first = Inode(SettingsFile());
    ASSERT_NE(first, 0u) << "the first start writes the defaults";
    s.SaveSettings();
    EXPECT_EQ(Inode(SettingsFile()), first) << "the same settings again: not rewritten";
    s.Settings.SoundOn = true;
    s.SaveSettings();
    EXPECT_NE(Inode(SettingsFile()), first);

    TProfileStore later = Open();
    const ino_t kept = Inode(SettingsFile());
    later.SaveSettings();
    EXPECT_EQ(Inode(SettingsFile()), kept) << "what was read is what is on the disk";
}

TEST_F(StoreTest, GeneratedLevelsWonSurviveARestartBesideTheLevels) {
    {
        TProfileStore s = Open();
        s.Progress.Record("Easy - Level 1", true, 1500, 100);
        s.Progress.RecordRandom("Random - Normal", true, 640);
        s.Progress.RecordRandom("Random - Normal", true, 720);
        s.SaveProgress();
    }
    const std::string text = Slurp(ProgressFile());
    // A won line holds time, percent and name; a random line holds the number of wins, the best
    // time and the name, here 2 wins and the larger of 640 and 720.
    EXPECT_NE(text.find("\nwon 1500 100 Easy - Level 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nrandom 2 720 Random - Normal\n"), std::string::npos) << text;
    const ino_t written = Inode(ProgressFile());

    TProfileStore again = Open();
    EXPECT_EQ(again.Progress.RandomWins("Random - Normal"), 2);
    EXPECT_EQ(again.Progress.FindRandom("Random - Normal")->BestTime, 720);
    EXPECT_TRUE(again.Progress.Won("Easy - Level 1"));
    // The return value tells whether the record changed. A loss changes nothing, even with 900
    // above the best time of 720; the win at 10 further down does, as it raises the count from 2
    // to 3.
    EXPECT_FALSE(again.Progress.RecordRandom("Random - Normal", false, 900));
    again.SaveProgress();
    EXPECT_EQ(Inode(ProgressFile()), written) << "a lost generated level writes nothing";
    EXPECT_TRUE(again.Progress.RecordRandom("Random - Normal", true, 10));
    again.SaveProgress();
    EXPECT_NE(Inode(ProgressFile()), written) << "a win is written, through a new file";
    EXPECT_EQ(Open().Progress.RandomWins("Random - Normal"), 3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(StoreTest, AMalformedRandomLineMakesTheProgressFileDamaged) {
    // The first line is valid and the second has a word where the count belongs. One bad line
    // rejects the whole file, so the good win is not taken over either.
    Spit(ProgressFile(), "won 1500 100 Easy - Level 1\nrandom many 720 Random - Normal\n");
    TProfileStore s = Open();
    EXPECT_TRUE(s.Progress.Levels().empty());
    EXPECT_TRUE(s.Progress.RandomLevels().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not a progress file"), std::string::npos) << lines[0];
    EXPECT_TRUE(fs::exists(ProgressFile() + ".damaged-1"));
}

// One way to spoil a file: make puts the damage at the given path, and why is text expected in the
// message about the settings file. As make is a plain function pointer, its lambdas can capture
// nothing.
struct Damage {
    const char* what;
    void (*make)(const std::string& path);
    const char* why;
};

class DamagedFileTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, GivesDefaultsOneLineAndKeepsTheFileAside) {
    const Damage& d = GetParam();
    // mkfifo and create_symlink do not make missing parent folders, so both must exist before the
    // damage is done.
    fs::create_directories(paths.ConfigDir);
    fs::create_directories(paths.StateDir);
    d.make(SettingsFile());
    d.make(ProgressFile());
    // Only a regular file's bytes are compared afterwards: reading a pipe would wait.
    const bool plain = fs::is_regular_file(fs::symlink_status(SettingsFile()));
    const std::string before = plain ? Slurp(SettingsFile()) : "";

    TProfileStore s = Open();
    EXPECT_FALSE(s.FirstStart()) << "a file was there";
    EXPECT_EQ(s.Settings, TSettings{});
    EXPECT_TRUE(s.Progress.Levels().empty());
    // Settings are loaded before progress, so lines[0] below is about the settings file.
    ASSERT_EQ(lines.size(), 2u) << "one line per damaged file";
    EXPECT_NE(lines[0].find(d.why), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("kept as " + SettingsFile() + ".damaged-1"), std::string::npos)
        << lines[0];
    EXPECT_FALSE(fs::exists(fs::symlink_status(SettingsFile())));
    if (plain) {
        EXPECT_EQ(Slurp(SettingsFile() + ".damaged-1"), before) << "kept as it was";
    }

    s.Settings.StoneSet = 2;
    s.SaveSettings();
    s.Progress.Record("Easy - Level 2", true, 10, 100);
    s.SaveProgress();
    TProfileStore again = Open();
    EXPECT_EQ(again.Settings.StoneSet, 2);
    EXPECT_TRUE(again.Progress.Won("Easy - Level 2"));
    EXPECT_EQ(lines.size(), 2u);
}

// The huge case is 2 << 20 bytes, 2 MiB, which is over the size limits of both files.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        Damage{"garbage", [](const std::string& p) { Spit(p, "\x89PNG\r\n\x1a\n\x01\x02"); },
               "not a "},
        Damage{"empty", [](const std::string& p) { Spit(p, ""); }, "empty"},
        Damage{"huge", [](const std::string& p) { Spit(p, std::string(2 << 20, '#')); },
               "too large"},
        Damage{"folder", [](const std::string& p) { fs::create_directories(p + "/x"); },
               "a folder is in its place"},
        Damage{"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
               "not a regular file"},
        Damage{"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
               "not a regular file"},
        Damage{"half a line", [](const std::string& p) { Spit(p, "sound = o"); }, "not a "}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // Test names may hold only letters, digits and underscores, so the index is used rather
        // than what, which has spaces in some cases; the pipe becomes case4.
        return "case" + std::to_string(info.index);
    });

TEST_F(StoreTest, ADamagedFileThatCannotBeKeptIsNeverOverwritten) {
    Spit(SettingsFile(), "nonsense\n");
    // Takes the names .damaged-1 to .damaged-99, which leaves the store none to move the file to.
    // It then has to give up saving settings, as a save would destroy the only copy of the text.
    for (int n = 1; n <= 99; ++n)
        Spit(SettingsFile() + ".damaged-" + std::to_string(n), "older");
    TProfileStore s = Open();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not saving"), std::string::npos) << lines[0];
    s.Settings.SoundOn = true;
    s.SaveSettings();
    EXPECT_EQ(Slurp(SettingsFile()), "nonsense\n");
}

TEST_F(StoreTest, AFolderThatCannotBeMadeMeansNoSavingAndOneLine) {
    // A regular file at config makes it impossible to create config/tessivo below it. Loading
    // stays silent, as with a profile that does not exist yet; the trouble shows at the first
    // save.
    Spit(home / "config", "a file where the folder would go");
    TProfileStore s = Open();
    EXPECT_TRUE(lines.empty());
    s.Settings.SoundOn = true;
    s.SaveSettings();
    s.Settings.StoneSet = 2;
    s.SaveSettings();
    ASSERT_EQ(lines.size(), 1u) << "told once, not at every change";
    EXPECT_NE(lines[0].find("cannot save"), std::string::npos) << lines[0];
    EXPECT_EQ(Slurp(home / "config"), "a file where the folder would go");
}

TEST_F(StoreTest, NoHomeReadsAndWritesNothing) {
    // Must come before Open, which hands paths to the store as it builds it.
    paths = {};
    TProfileStore s = Open();
    EXPECT_FALSE(s.FirstStart()) << "with no place for settings the game starts as it always did";
    s.Settings.SoundOn = true;
    s.SaveSettings();
    s.Progress.Record("Easy - Level 1", true, 1, 100);
    s.SaveProgress();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(fs::is_empty(home.Path()));
}

TEST_F(StoreTest, ASettingsFileLinkedElsewhereIsReadThroughTheLink) {
    Spit(home / "dotfiles/tessivo", "sound = on\n");
    fs::create_directories(paths.ConfigDir);
    // Unlike the link to a device above, this link ends at a regular file, so it is followed and
    // not treated as damage.
    fs::create_symlink(home / "dotfiles/tessivo", SettingsFile());
    TProfileStore s = Open();
    EXPECT_TRUE(s.Settings.SoundOn);
    EXPECT_TRUE(lines.empty());
}

} // namespace

namespace {

TEST_F(StoreTest, AFileDamagedWhileTheGameRunsIsKeptAsideAndThisCopysRecordWritten) {
    Spit(ProgressFile(), "won 5 100 Easy - Level 1\n");
    TProfileStore s = Open();
    // Replaces the file behind the running store's back. The save reads it again before writing,
    // finds it damaged, moves it aside and writes the store's full record: Level 1 from the load
    // as well as the new Level 2.
    Spit(ProgressFile(), "garbage from elsewhere\n");
    s.Progress.Record("Easy - Level 2", true, 7, 100);
    s.SaveProgress();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not a progress file; kept as " + ProgressFile() +
                            ".damaged-1, "
                            "writing this copy's record"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(Slurp(ProgressFile() + ".damaged-1"), "garbage from elsewhere\n");
    TProfileStore again = Open();
    EXPECT_TRUE(again.Progress.Won("Easy - Level 1")) << "what this copy read is not lost";
    EXPECT_TRUE(again.Progress.Won("Easy - Level 2"));
}

TEST_F(StoreTest, AFileRemovedWhileTheGameRunsGetsThisCopysWholeRecord) {
    Spit(ProgressFile(), "won 5 100 Easy - Level 1\n");
    TProfileStore s = Open();
    // A missing file is no damage, so no message comes. The store must write all it holds, since
    // adding just the new win would drop Level 1, which now exists only in its memory.
    fs::remove(ProgressFile());
    s.Progress.Record("Easy - Level 2", true, 7, 100);
    s.SaveProgress();
    TProfileStore again = Open();
    EXPECT_TRUE(again.Progress.Won("Easy - Level 1"));
    EXPECT_TRUE(again.Progress.Won("Easy - Level 2"));
    EXPECT_TRUE(lines.empty());
}

} // namespace
