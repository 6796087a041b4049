// The folder of made levels: what the editor saves is listed again, damaged files are put
// aside and never cost the others, and names stay unique.
#include "profile/made_levels.h"
#include "profile/paths.h"
#include "tests/profile/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using profiletest::Slurp;
using profiletest::Spit;
using profiletest::TempDir;

// A small level the file format can hold. The time is a parameter so that tests can tell two
// levels of one name apart.
TMadeLevel Level(const std::string& name, uint16_t time = 3000) {
    TMadeLevel level;
    level.Name = name;
    level.Record.grid[9] = 2;
    level.Record.grid[10] = 7;
    level.Record.stock[1] = 4;
    level.Record.time = time;
    return level;
}

// A directory is listed in no fixed order, so the names are sorted to make them comparable. Every
// entry counts, so a stray temporary or lock file would show up too.
std::vector<std::string> Files(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MadeLevels, TheDataFolderFollowsXdgAndHome) {
    const std::map<std::string, std::string> cases[] = {
        {{"HOME", "/home/ann"}},
        {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}},
        {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel"}},
        {},
    };
    const char* wanted[] = {"/home/ann/.local/share/tessivo", "/d/tessivo",
                            "/home/ann/.local/share/tessivo", ""};
    // Environment and expected folder are paired by index. Row 2 sets XDG_DATA_HOME to the
    // relative "rel", which is ignored in favour of HOME; row 3 sets nothing and gets no folder at
    // all.
    for (int i = 0; i < 4; ++i) {
        const ProfilePaths p = ProfilePathsFrom(
            [&](const char* name) -> const char* {
                // A missing variable gives a null pointer, as getenv does. The pointer handed back
                // for a found one points into cases, which outlives the call.
                const auto it = cases[i].find(name);
                return it == cases[i].end() ? nullptr : it->second.c_str();
            },
            [](const std::string&) { return true; });
        EXPECT_EQ(p.DataDir, wanted[i]);
        // Without a data folder the result must stay empty; simply appending would give "/levels"
        // at the root of the disk.
        EXPECT_EQ(MadeLevelsFolder(p.DataDir), p.DataDir.empty() ? "" : p.DataDir + "/levels");
    }
}

TEST(MadeLevels, WhatIsSavedIsListedByNameAndReadAgain) {
    TempDir home;
    // This folder does not exist yet: Load has to take that as no levels, and the first Save has
    // to create it.
    const std::string dir = home / "tessivo/levels";
    TMadeLevels levels(dir, {});
    levels.Load();
    EXPECT_TRUE(levels.Levels().empty());
    std::string why;
    ASSERT_TRUE(levels.Save(Level("Stairs"), why)) << why;
    ASSERT_TRUE(levels.Save(Level("Arch"), why)) << why;
    EXPECT_EQ(Files(dir), (std::vector<std::string>{"arch.level", "stairs.level"}));
    // A fresh object has just the files to go by, so this checks what reached the disk. The levels
    // were saved as Stairs, then Arch, and come back sorted by name.
    TMadeLevels again(dir, {});
    again.Load();
    ASSERT_EQ(again.Levels().size(), 2u);
    EXPECT_EQ(again.Levels()[0].Name, "Arch");
    EXPECT_EQ(again.Levels()[1].Name, "Stairs");
    EXPECT_EQ(again.Find("Stairs")->Record.time, 3000);
    EXPECT_EQ(again.Find("Nothing"), nullptr);
}

TEST(MadeLevels, SavingANameAgainReplacesThatLevel) {
    TempDir home;
    TMadeLevels levels(home.Path(), {});
    std::string why;
    ASSERT_TRUE(levels.Save(Level("Stairs"), why));
    // The same name means the same level: the file is written over and the list entry replaced, so
    // there is still one of each.
    ASSERT_TRUE(levels.Save(Level("Stairs", 4500), why));
    EXPECT_EQ(Files(home.Path()), (std::vector<std::string>{"stairs.level"}));
    ASSERT_EQ(levels.Levels().size(), 1u);
    EXPECT_EQ(levels.Levels()[0].Record.time, 4500);
    // Names whose files would clash get files of their own.
    ASSERT_TRUE(levels.Save(Level("stairs!"), why));
    ASSERT_TRUE(levels.Save(Level("STAIRS"), why));
    // Both names reduce to "stairs", which is taken, so they get the numbers 2 and 3. The numbered
    // files sort first because "-" comes before "." in ASCII.
    EXPECT_EQ(Files(home.Path()),
              (std::vector<std::string>{"stairs-2.level", "stairs-3.level", "stairs.level"}));
    EXPECT_EQ(levels.Levels().size(), 3u);
}

TEST(MadeLevels, ADamagedFileIsPutAsideAndTheRestAreListed) {
    TempDir home;
    std::vector<std::string> lines;
    TMadeLevels levels(home.Path(), [&](const std::string& l) { lines.push_back(l); });
    std::string why;
    ASSERT_TRUE(levels.Save(Level("Stairs"), why));
    // Damaged because a board without rows is no level; the empty file below is damaged as well.
    // The .txt file is not looked at, so it keeps its name and causes no message.
    Spit(home / "broken.level", "name = Broken\nboard\n");
    Spit(home / "empty.level", "");
    Spit(home / "notes.txt", "not a level, not ours");
    levels.Load();
    ASSERT_EQ(levels.Levels().size(), 1u);
    EXPECT_EQ(levels.Levels()[0].Name, "Stairs");
    // One message for each damaged file, none for the good level or the text file.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(Files(home.Path()),
              (std::vector<std::string>{"broken.level.damaged-1", "empty.level.damaged-1",
                                        "notes.txt", "stairs.level"}));
    // Putting a file aside renames it and keeps its contents, so a person can still repair it.
    EXPECT_EQ(Slurp(home / "broken.level.damaged-1"), "name = Broken\nboard\n");
}

TEST(MadeLevels, TwoFilesOfOneNameListItOnce) {
    TempDir home;
    std::vector<std::string> lines;
    TMadeLevels levels(home.Path(), [&](const std::string& l) { lines.push_back(l); });
    // Written directly, because Save would replace the first level instead of making a second
    // file. The times 1000 and 2000 show which one was listed: the one from a.level, with one
    // message about the other.
    Spit(home / "a.level", FormatLevelFile(Level("Stairs", 1000)));
    Spit(home / "b.level", FormatLevelFile(Level("Stairs", 2000)));
    levels.Load();
    ASSERT_EQ(levels.Levels().size(), 1u);
    EXPECT_EQ(levels.Levels()[0].Record.time, 1000);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(MadeLevels, NoFolderListsNothingAndCannotSave) {
    TMadeLevels levels("", {});
    levels.Load();
    EXPECT_TRUE(levels.Levels().empty());
    std::string why;
    // An empty folder name means there is nowhere to save: the call fails with a reason instead of
    // writing somewhere else.
    EXPECT_FALSE(levels.Save(Level("Stairs"), why));
    EXPECT_FALSE(why.empty());
    // A level the file cannot hold is refused, not written half.
    TempDir home;
    TMadeLevels real(home.Path(), {});
    TMadeLevel bad = Level("Stairs");
    // Far above what a level file can hold; a stock of 100 is already refused when read.
    bad.Record.stock[0] = 500;
    EXPECT_FALSE(real.Save(bad, why));
    // The folder is still empty, so the refusal left no part of a file behind.
    EXPECT_TRUE(Files(home.Path()).empty());
}

} // namespace
