#include "profile/progress.h"
#include "profile/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SettingsFormat, RoundTripsEveryChoice) {
    for (bool sound : {false, true})
        for (int set : {1, 2})
            for (const char* level : {"", "Tutorial - Level 2", "Random - 4711"}) {
                const TSettings s{sound, set, level};
                const auto back = ParseSettings(FormatSettings(s));
                ASSERT_TRUE(back) << FormatSettings(s);
                EXPECT_EQ(*back, s) << FormatSettings(s);
            }
}

TEST(SettingsFormat, IsReadableText) {
    EXPECT_EQ(FormatSettings({true, 2, "Easy - Level 3"}),
              "# Tessivo settings, written by the game.\n"
              "sound = on\nstones = 2\nlevel = Easy - Level 3\n");
}

// The window scale is written only once the player chose one, so a file from before it, and
// one of a player who never chose, read and write as they always did.
TEST(SettingsFormat, TheWindowScaleOnlyOnceChosen) {
    TSettings s{false, 1, ""};
    EXPECT_EQ(FormatSettings(s).find("scale"), std::string::npos);
    s.WindowScale = 3;
    EXPECT_NE(FormatSettings(s).find("\nscale = 3\n"), std::string::npos);
    const auto back = ParseSettings(FormatSettings(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->WindowScale, 3);
    for (const char* bad : {"scale = 0\n", "scale = 17\n", "scale = -2\n", "scale = 2x\n",
                            "scale = \n", "scale = 002\n"})
        EXPECT_FALSE(ParseSettings(std::string("sound = on\n") + bad)) << "accepted: " << bad;
    EXPECT_EQ(WindowScaleOf("16"), 16);
    EXPECT_EQ(WindowScaleOf("1"), 1);
}

TEST(SettingsFormat, ToleratesWhatAPersonMightWrite) {
    const auto s = ParseSettings("# mine\n\n  sound=on  \nstones =2\r"
                                 "\nfuture-key = 7\n");
    // The stray carriage return makes that line unreadable: damaged.
    EXPECT_FALSE(s);
    const auto t = ParseSettings("# mine\n\n  sound=on  \nstones =2\nfuture-key = 7");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->SoundOn);
    EXPECT_EQ(t->StoneSet, 2);
    EXPECT_EQ(t->Level, "");
}

TEST(SettingsFormat, DamagedTextIsRefused) {
    for (const char* text : {"", "# only a comment\n", "sound\n", "sound = yes\n", "stones = 3\n",
                             "stones = 0\n", "stones = 12\n", "= on\n", "level = a\tb\n",
                             "sound = on\nstones = \n", "\x7f\x45LF\x02\x01\x01"}) {
        EXPECT_FALSE(ParseSettings(text)) << "accepted: " << text;
    }
    EXPECT_FALSE(ParseSettings(
        std::string("sound = on\nlevel = x\0y\n", sizeof "sound = on\nlevel = x\0y\n" - 1)));
}

TEST(ProgressRecord, KeepsTheBestOfEachLevel) {
    TProgress p;
    EXPECT_TRUE(p.Record("Easy - Level 1", false, 0, 40));
    EXPECT_FALSE(p.Won("Easy - Level 1"));
    EXPECT_FALSE(p.Record("Easy - Level 1", false, 0, 30)) << "a worse loss changes nothing";
    EXPECT_TRUE(p.Record("Easy - Level 1", true, 1200, 100));
    EXPECT_TRUE(p.Record("Easy - Level 1", true, 1500, 100));
    EXPECT_FALSE(p.Record("Easy - Level 1", true, 900, 100)) << "a slower win changes nothing";
    EXPECT_FALSE(p.Record("Easy - Level 1", false, 0, 80)) << "a later loss keeps the win";
    const TLevelProgress* e = p.Find("Easy - Level 1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e, (TLevelProgress{true, 1500, 100}));
    EXPECT_EQ(p.Find("Easy - Level 2"), nullptr);
}

TEST(ProgressRecord, ANameThatCannotBeStoredIsNotRecorded) {
    TProgress p;
    for (const char* name : {"", " lead", "trail ", "two\nlines", "tab\there"})
        EXPECT_FALSE(p.Record(name, true, 5, 100)) << name;
    EXPECT_TRUE(p.Levels().empty());
}

TEST(ProgressRecord, FirstLossAtZeroPercentIsStillAPlayedLevel) {
    TProgress p;
    EXPECT_TRUE(p.Record("Hard - Level 5", false, 0, 0));
    EXPECT_NE(p.Find("Hard - Level 5"), nullptr);
}

TEST(ProgressFormat, RoundTripsManyLevels) {
    TProgress p;
    for (int i = 0; i < 500; ++i)
        p.Record("Random - " + std::to_string(i), i % 3 == 0, i * 7, i % 101);
    const std::string text = FormatProgress(p);
    const auto back = ParseProgress(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
    EXPECT_NE(text.find("\nwon 0 0 Random - 0\n"), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("\nlost 0 1 Random - 1\n"), std::string::npos);
}

TEST(ProgressFormat, DamagedTextIsRefused) {
    for (const char* text :
         {"won 1 100\n", "won 1 100 \n", "won x 100 Easy - Level 1\n", "won 1 101 Easy - Level 1\n",
          "won -1 100 Easy - Level 1\n", "maybe 1 100 Easy - Level 1\n",
          "lost 5 10 Easy - Level 1\n", "won 1 100 Easy - Level 1\nwon 2 100 Easy - Level 1\n",
          "won 1234567890 100 A\n", "won 1 100 A\r\n", "won  1 100 A\n"})
        EXPECT_FALSE(ParseProgress(text)) << "accepted: " << text;
    EXPECT_TRUE(ParseProgress("# nothing played yet\n"));
}

TEST(RandomProgressRecord, CountsWinsAndKeepsTheBestTimeOfEachDifficulty) {
    TProgress p;
    EXPECT_FALSE(p.RecordRandom("Random - Easy", false, 800)) << "a loss is not counted";
    EXPECT_EQ(p.FindRandom("Random - Easy"), nullptr) << "nor remembered at all";
    EXPECT_TRUE(p.RecordRandom("Random - Easy", true, 900));
    EXPECT_TRUE(p.RecordRandom("Random - Easy", true, 1400));
    EXPECT_TRUE(p.RecordRandom("Random - Easy", true, 300)) << "a slower win still counts";
    EXPECT_FALSE(p.RecordRandom("Random - Easy", false, 2000));
    EXPECT_TRUE(p.RecordRandom("Random - Hard", true, 0)) << "won on the last tick";
    EXPECT_EQ(p.RandomWins("Random - Normal"), 0);
    ASSERT_NE(p.FindRandom("Random - Easy"), nullptr);
    EXPECT_EQ(*p.FindRandom("Random - Easy"), (TRandomProgress{3, 1400}));
    ASSERT_NE(p.FindRandom("Random - Hard"), nullptr);
    EXPECT_EQ(*p.FindRandom("Random - Hard"), (TRandomProgress{1, 0}));
    EXPECT_TRUE(p.Levels().empty()) << "the levels' own record is untouched";
    EXPECT_FALSE(p.Won("Random - Easy"));
    EXPECT_FALSE(p.RecordRandom("two\nlines", true, 5));
}

TEST(RandomProgressRecord, AFullCountStopsAndOnlyABetterTimeChangesIt) {
    TProgress p;
    p.PutRandom("Random - Normal", {999999999, 500});
    EXPECT_FALSE(p.RecordRandom("Random - Normal", true, 400));
    EXPECT_TRUE(p.RecordRandom("Random - Normal", true, 600));
    EXPECT_EQ(*p.FindRandom("Random - Normal"), (TRandomProgress{999999999, 600}));
    const auto back = ParseProgress(FormatProgress(p));
    ASSERT_TRUE(back) << FormatProgress(p);
    EXPECT_EQ(*back, p);
}

TEST(RandomProgressFormat, IsReadableAndLeavesTheLevelLinesAsTheyWere) {
    TProgress p;
    p.Record("Tutorial - Level 1", true, 1234, 100);
    p.Record("Hard - Level 3", false, 0, 57);
    const std::string levelsOnly = FormatProgress(p);
    p.RecordRandom("Random - Easy", true, 1234);
    p.RecordRandom("Random - Easy", true, 1000);
    p.RecordRandom("Random - Hard", true, 77);
    const std::string text = FormatProgress(p);
    EXPECT_EQ(text.substr(0, levelsOnly.size()), levelsOnly);
    EXPECT_EQ(text.substr(levelsOnly.size()),
              "# Generated levels: random, how many won, best time left, list entry.\n"
              "random 2 1234 Random - Easy\n"
              "random 1 77 Random - Hard\n");
    const auto back = ParseProgress(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
    EXPECT_EQ(FormatProgress(*back), text);
}

TEST(RandomProgressFormat, ReadsWhatAPersonMightWrite) {
    // Any order, comments between, and a level line may share a name with a random one.
    const auto p = ParseProgress("random 7 1234 Random - Easy\n# mine\n\n"
                                 "won 5 100 Random - Easy\nrandom 1 0 Random - Hard");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p->FindRandom("Random - Easy"), (TRandomProgress{7, 1234}));
    EXPECT_EQ(*p->FindRandom("Random - Hard"), (TRandomProgress{1, 0}));
    EXPECT_TRUE(p->Won("Random - Easy"));
}

TEST(RandomProgressFormat, MalformedLinesAreRefused) {
    for (const char* text :
         {"random 0 0 Random - Easy\n", "random 0 5 Random - Easy\n", "random -1 5 Random - Easy\n",
          "random +1 5 Random - Easy\n", "random x 5 Random - Easy\n",
          "random 1x 5 Random - Easy\n", "random 1234567890 5 Random - Easy\n",
          "random 1 -5 Random - Easy\n", "random 1 5.0 Random - Easy\n",
          "random 1 1234567890 Random - Easy\n", "random 1 5\n", "random 1 5 \n", "random 1\n",
          "random\n", "random  1 5 Random - Easy\n", "random 1 5 Random - Easy\r\n",
          "Random 1 5 Random - Easy\n", "random 1 5 Random - Easy\nrandom 2 6 Random - Easy\n",
          "random 1 5 tab\there\n"})
        EXPECT_FALSE(ParseProgress(text)) << "accepted: " << text;
}

} // namespace
