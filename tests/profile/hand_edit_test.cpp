// Files a person has edited: a byte-order mark, "\r\n", tabs, comments and keys of a later
// version are read as meant and survive the game's next save.
#include "profile/settings_text.h"
#include "profile/store.h"

#include "tests/profile/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using profiletest::Slurp;
using profiletest::Spit;

// One row is one call of RewriteSettings: disk is the file's text before the save, s the settings
// to store and want the exact text after it. The struct is a plain aggregate, so the table below
// can fill it with braces.
struct RewriteCase {
    const char* what;
    const char* disk;
    // Filled in order: sound, stones, level, clock, scale. A row that stops early leaves the rest
    // at their defaults, which matters because a key missing from the file gets a line just when
    // its value is not the default.
    TSettings s;
    const char* want;
};

class RewriteSettingsTest : public ::testing::TestWithParam<RewriteCase> {};

// The whole text is compared, so blanks, comments, line ends and a byte-order mark count as much
// as the values do.
TEST_P(RewriteSettingsTest, TouchesOnlyTheValuesThatChange) {
    const RewriteCase& c = GetParam();
    EXPECT_EQ(RewriteSettings(c.disk, c.s), c.want) << c.what;
}

// Take the row with the lone carriage return: sound and stones already match, so their values
// stay. The level differs from its default and has no line, so one is added. For that the last
// line's "\r" is completed to "\r\n", and the new line ends the same way. The clock is at its
// default and gets no line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteSettingsTest,
    ::testing::Values(
        RewriteCase{"no file: the game's own text",
                    "",
                    {true, 2, "X"},
                    "# Tessivo settings, written by the game.\nsound = on\nstones = 2\n"
                    "level = X\nclock = original\n"},
        RewriteCase{"the same values: not a byte changes",
                    "# mine\n  sound=on\t\nfuture = 7\nstones =2\nlevel = X",
                    {true, 2, "X"},
                    "# mine\n  sound=on\t\nfuture = 7\nstones =2\nlevel = X"},
        RewriteCase{"one value changes: its line only",
                    "# mine\nsound = on\nfuture = 7\nstones = 2\nlevel = X\n",
                    {false, 2, "X"},
                    "# mine\nsound = off\nfuture = 7\nstones = 2\nlevel = X\n"},
        RewriteCase{"a missing key goes at the end, after a last line without its end",
                    "# mine\nsound = on",
                    {true, 2, "Q"},
                    "# mine\nsound = on\nstones = 2\nlevel = Q\n"},
        RewriteCase{"a missing key at its default needs no line",
                    "# mine\nsound = on\n",
                    {true, 1, "", ClockMode::Original},
                    "# mine\nsound = on\n"},
        RewriteCase{"the clock chosen in a file written before the clocks",
                    "sound = on\nstones = 1\nlevel = \n",
                    {true, 1, "", ClockMode::Relaxed},
                    "sound = on\nstones = 1\nlevel = \nclock = relaxed\n"},
        RewriteCase{"the byte-order mark stays",
                    "\xEF\xBB\xBFsound = on\nstones = 1\nlevel = \n",
                    {true, 2, ""},
                    "\xEF\xBB\xBFsound = on\nstones = 2\nlevel = \n"},
        RewriteCase{"\\r\\n line ends stay, and new lines get them",
                    "sound = on\r\n# mine\r\nstones = 1\r\n",
                    {true, 2, "Y"},
                    "sound = on\r\n# mine\r\nstones = 2\r\nlevel = Y\r\n"},
        RewriteCase{"tabs around a value read as blanks",
                    "sound\t=\ton\nstones = 1\nlevel =\t\n",
                    {true, 1, ""},
                    "sound\t=\ton\nstones = 1\nlevel =\t\n"},
        RewriteCase{"a last line ended by a lone carriage return",
                    "sound = on\r\nstones = 1\r",
                    {true, 1, "Z"},
                    "sound = on\r\nstones = 1\r\nlevel = Z\r\n"},
        RewriteCase{"a key given twice: both read the new value",
                    "sound = on\nstones = 1\nsound = on\nlevel = \n",
                    {false, 1, ""},
                    "sound = off\nstones = 1\nsound = off\nlevel = \n"},
        RewriteCase{"the window's scale set back to its default: its line goes",
                    "\xEF\xBB\xBFsound = on\nscale\t=1\nstones = 2\n",
                    {true, 2, "", ClockMode::Original, 0},
                    "\xEF\xBB\xBFsound = on\nstones = 2\n"},
        RewriteCase{"a key's look-alike in a comment stays",
                    "# sound = on\nsound = on\n",
                    {false, 1, ""},
                    "# sound = on\nsound = off\n"}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) {
        // GoogleTest allows just letters, digits and underscores in these names, so the text in
        // what cannot serve. The number is the row's position: a row put in the middle renames the
        // ones after it.
        return "case" + std::to_string(info.index);
    });

class HandEditTest : public profiletest::StoreFixture {};

// The mark stands directly before the first key of each file, so a reader that took it as part of
// the key would miss "sound" and "won".
TEST_F(HandEditTest, AByteOrderMarkHidesNoKey) {
    // A hex escape runs on as long as hex digits follow. The "s" here and the "w" below are none,
    // so the escape ends at BF as needed; a key starting with a to f would need a split literal.
    Spit(SettingsFile(), "\xEF\xBB\xBFsound = on\nstones = 2\n");
    Spit(ProgressFile(), "\xEF\xBB\xBFwon 10 100 Easy - Level 1\n");
    TProfileStore s = Open();
    EXPECT_TRUE(s.Settings.SoundOn);
    EXPECT_EQ(s.Settings.StoneSet, 2);
    EXPECT_TRUE(s.Progress.Won("Easy - Level 1"));
    // The streamed part is evaluated just when the check fails, so lines[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(lines.empty()) << lines[0];
    s.Settings.Level = "Easy - Level 2";
    s.SaveSettings();
    // The level had no line and is no longer at its default, so it goes at the end; the clock
    // still is, so it gets none.
    EXPECT_EQ(Slurp(SettingsFile()),
              "\xEF\xBB\xBFsound = on\nstones = 2\nlevel = Easy - Level 2\n");
}

TEST_F(HandEditTest, CommentsAndUnknownKeysSurviveASave) {
    const std::string mine =
        "# my choices\nsound = off\n\n# set by a later version\ncolours = 100\n"
        "stones = 1\nlevel = \n";
    Spit(SettingsFile(), mine);
    TProfileStore s = Open();
    s.Settings.StoneSet = 2;
    s.SaveSettings();
    EXPECT_EQ(Slurp(SettingsFile()), "# my choices\nsound = off\n\n# set by a later version\n"
                                     "colours = 100\nstones = 2\nlevel = \n");
    // A second store reads the saved text from the disk, which shows that the result also parses
    // and not merely looks right.
    EXPECT_EQ(Open().Settings.StoneSet, 2);
}

TEST_F(HandEditTest, CrlfAndTabsReadAsAPersonMeansThem) {
    Spit(SettingsFile(), "sound\t=\ton\r\n\tstones = 2\t\r\nlevel = Hard - Level 1\r\n");
    Spit(ProgressFile(), "won\t77\t100\tHard - Level 1\r\nrandom 2 5 Random - Easy\r\n");
    TProfileStore s = Open();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(s.Settings, (TSettings{true, 2, "Hard - Level 1"}));
    EXPECT_TRUE(s.Progress.Won("Hard - Level 1"));
    EXPECT_EQ(s.Progress.RandomWins("Random - Easy"), 2);
    EXPECT_TRUE(lines.empty()) << lines[0];
    s.Settings.SoundOn = false;
    s.SaveSettings();
    // The line that changes is written in the plain "key = value" form and loses its tabs, while
    // the stones line keeps its own. Both keep "\r\n".
    EXPECT_EQ(Slurp(SettingsFile()), "sound = off\r\n\tstones = 2\t\r\nlevel = Hard - Level 1\r\n");
}

// Here the carriage return stands in the middle of the text, not at its very end as in the table
// above, so it does not pass for a line end.
TEST_F(HandEditTest, ALoneCarriageReturnIsStillDamage) {
    Spit(SettingsFile(), "sound = on\rstones = 2\n");
    TProfileStore s = Open();
    // An ASSERT, because the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not a settings file"), std::string::npos) << lines[0];
}

} // namespace
