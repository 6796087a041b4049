// What a save writes when two copies (or a copy and a person) changed one file: per level,
// per generated-level entry and per settings key, from base (what this copy last read or
// wrote), mine (what it holds now) and disk (what the file holds now).
#include "profile/merge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each picture as the progress file's own lines.
struct ProgressCase {
    // Printed when the row fails; the test's own name carries just a number.
    const char* what;
    // The state both copies started from. What this copy did since is the difference between base
    // and mine, so base decides whether a change is this copy's at all.
    const char* base;
    const char* mine;
    // May differ from base because another copy saved or a person edited the file; an empty text
    // means the entries are gone.
    const char* disk;
    const char* want;
};

// Turns a picture into progress. A text that does not parse marks the test as failed and gives
// empty progress, so a typing error in the table is reported and the test goes on.
TProgress Read(const char* text) {
    const std::optional<TProgress> p = ParseProgress(text);
    // ADD_FAILURE and not an ASSERT, since those return without a value and do not compile in a
    // function that returns one.
    if (!p) ADD_FAILURE() << "not progress: " << text;
    return p.value_or(TProgress{});
}

class ProgressMergeTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressMergeTest, KeepsBothCopiesRecords) {
    const ProgressCase& c = GetParam();
    const TProgress got = MergeProgress(Read(c.base), Read(c.mine), Read(c.disk));
    // Both sides are compared as text, so a failure prints readable lines. want is parsed and
    // formatted again as well, which puts its lines in the formatter's order whatever order the
    // table uses.
    EXPECT_EQ(FormatProgress(got), FormatProgress(Read(c.want))) << c.what;
}

// A level unchanged since base takes the disk's state, even a removed line. One played here takes
// the better record: a win beats a loss, then the higher time or percentage counts. Generated wins
// are added: base 2, mine 3 and disk 5 give 5 + (3 - 2) = 6, with the higher second number, 200.
// With the entry gone from the disk, base 2 and mine 4 give 0 + 2. The sum stops at 999999999.
// Each clock and hint kind is merged on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressMergeTest,
    ::testing::Values(
        ProgressCase{"a win here, nothing there", "", "won 100 100 A\n", "", "won 100 100 A\n"},
        ProgressCase{"a win there, nothing here", "", "", "won 50 100 A\n", "won 50 100 A\n"},
        ProgressCase{"each copy won another level", "", "won 7 100 L1\n", "won 9 100 L2\n",
                     "won 7 100 L1\nwon 9 100 L2\n"},
        ProgressCase{"a loss here, a win there", "", "lost 0 40 A\n", "won 30 100 A\n",
                     "won 30 100 A\n"},
        ProgressCase{"a win here, a better loss there", "lost 0 20 A\n", "won 30 100 A\n",
                     "lost 0 90 A\n", "won 30 100 A\n"},
        ProgressCase{"both improved the time: the better one", "won 10 100 A\n", "won 20 100 A\n",
                     "won 15 100 A\n", "won 20 100 A\n"},
        ProgressCase{"a worse time here does not undo a better one there", "won 10 100 A\n",
                     "won 12 100 A\n", "won 40 100 A\n", "won 40 100 A\n"},
        ProgressCase{"the best percentage of two losses", "lost 0 30 A\n", "lost 0 60 A\n",
                     "lost 0 45 A\n", "lost 0 60 A\n"},
        ProgressCase{"not played here: a hand edit on the disk stands", "won 50 100 A\n",
                     "won 50 100 A\n", "lost 0 10 A\n", "lost 0 10 A\n"},
        ProgressCase{"not played here: a line removed on the disk stays removed",
                     "won 50 100 A\nwon 5 100 B\n", "won 50 100 A\nwon 5 100 B\n", "won 5 100 B\n",
                     "won 5 100 B\n"},
        ProgressCase{"played here after it was removed there: this copy's record", "lost 0 10 A\n",
                     "won 5 100 A\n", "", "won 5 100 A\n"},
        ProgressCase{"generated wins of both copies add up", "random 2 100 R\n", "random 3 100 R\n",
                     "random 5 200 R\n", "random 6 200 R\n"},
        ProgressCase{"a first generated win here, wins there", "", "random 2 50 R\n",
                     "random 4 30 R\n", "random 6 50 R\n"},
        ProgressCase{"generated wins not played here: the disk's count", "random 2 9 R\n",
                     "random 2 9 R\n", "random 7 9 R\n", "random 7 9 R\n"},
        ProgressCase{"the entry removed there: only the wins since count", "random 2 10 R\n",
                     "random 4 10 R\n", "", "random 2 10 R\n"},
        ProgressCase{"one win each from the same start", "random 1 10 R\n", "random 2 20 R\n",
                     "random 2 15 R\n", "random 3 20 R\n"},
        ProgressCase{"a full count stays full", "random 999999998 1 R\n", "random 999999999 1 R\n",
                     "random 999999999 1 R\n", "random 999999999 1 R\n"},
        ProgressCase{"a level and an entry of one name are apart", "", "won 3 100 Random - Easy\n",
                     "random 4 8 Random - Easy\n",
                     "won 3 100 Random - Easy\nrandom 4 8 Random - Easy\n"},
        ProgressCase{"a relaxed win here, a helped win there: both kinds kept", "lost 0 10 A\n",
                     "lost 0 100 A\nclock relaxed 40 A\n", "lost 0 100 A\nhinted original 7 A\n",
                     "lost 0 100 A\nclock relaxed 40 A\nhinted original 7 A\n"},
        ProgressCase{"each kind keeps its own better time", "won 5 100 A\nclock off 9 A\n",
                     "won 5 100 A\nclock off 30 A\nhinted relaxed 2 A\n",
                     "won 50 100 A\nclock off 20 A\nhinted relaxed 8 A\n",
                     "won 50 100 A\nclock off 30 A\nhinted relaxed 8 A\n"},
        ProgressCase{"generated wins of another kind add up as the original ones do",
                     "random-clock relaxed 1 10 R\n", "random-clock relaxed 3 10 R\n",
                     "random-clock relaxed 2 30 R\n", "random-clock relaxed 4 30 R\n"},
        ProgressCase{"a first helped generated win beside original ones there", "",
                     "random-hinted off 1 60 R\n", "random 2 9 R\n",
                     "random 2 9 R\nrandom-hinted off 1 60 R\n"}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) {
        // The number is the row's position in the table, so what is needed to see which case it
        // was.
        return "case" + std::to_string(info.index);
    });

// Guards the step after a save: base has to move on to what was written, or the same wins would be
// added again at the next one.
TEST(ProgressMerge, SavingAgainWithoutNewWinsCountsNothingTwice) {
    // Copy A saves once (base catches up with what it wrote), then again with nothing new.
    const TProgress base = Read("random 2 10 R\n");
    const TProgress mine = Read("random 3 10 R\n");
    // One win since base, on top of the disk's 4, makes 5.
    const TProgress written = MergeProgress(base, mine, Read("random 4 10 R\n"));
    EXPECT_EQ(written.RandomWins("R"), 5);
    // base and mine are now equal, so the difference is 0 and the disk's 6 stands. With the old
    // base of 2 the result would be 6 + (5 - 2) = 9.
    EXPECT_EQ(MergeProgress(written, written, Read("random 6 10 R\n")).RandomWins("R"), 6);
}

// The settings table uses whole TSettings values instead of file text, so these cases do not
// depend on how the file is read or written.
struct SettingsCase {
    const char* what;
    // The order matters, as a row gives four bare brace lists. Rows that name no clock leave it at
    // the default in all four, so it plays no part in them.
    TSettings base, mine, disk, want;
};

class SettingsMergeTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsMergeTest, WritesOnlyTheKeysThisCopyChanged) {
    const SettingsCase& c = GetParam();
    // Each key is decided on its own: if mine differs from base, mine is written, otherwise the
    // disk's value. With sound off, on, off and stones 1, 1, 2 in base, mine and disk, the result
    // is sound on and 2 stones.
    EXPECT_EQ(MergeSettings(c.base, c.mine, c.disk), c.want) << c.what;
}

// Just the values are compared, not the steps that led to them. In the row changed back to what it
// was, base and mine both hold 2 stones, so the disk's 1 wins although the player touched the key.
// Where both changed the level, from A to C here and to B there, this copy's C is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsMergeTest,
    ::testing::Values(SettingsCase{"nothing changed here: the disk's",
                                   {false, 1, "A"},
                                   {false, 1, "A"},
                                   {true, 2, "B"},
                                   {true, 2, "B"}},
                      SettingsCase{"sound here, stones there: both",
                                   {false, 1, "A"},
                                   {true, 1, "A"},
                                   {false, 2, "A"},
                                   {true, 2, "A"}},
                      SettingsCase{"the same key changed by both: this copy's, the later save",
                                   {false, 1, "A"},
                                   {false, 1, "C"},
                                   {false, 1, "B"},
                                   {false, 1, "C"}},
                      SettingsCase{"changed here back to what it was: the disk's",
                                   {false, 2, "A"},
                                   {false, 2, "A"},
                                   {false, 1, "A"},
                                   {false, 1, "A"}},
                      SettingsCase{"every key changed here",
                                   {false, 1, ""},
                                   {true, 2, "Z"},
                                   {false, 1, "Q"},
                                   {true, 2, "Z"}},
                      SettingsCase{"the clock here, the sound there: both",
                                   {false, 1, "A", ClockMode::Original},
                                   {false, 1, "A", ClockMode::Relaxed},
                                   {true, 1, "A", ClockMode::Original},
                                   {true, 1, "A", ClockMode::Relaxed}},
                      SettingsCase{"the clock changed there only: the disk's",
                                   {false, 1, "A", ClockMode::Original},
                                   {true, 1, "A", ClockMode::Original},
                                   {false, 1, "A", ClockMode::Off},
                                   {true, 1, "A", ClockMode::Off}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) {
        // Numbered for the same reason as the progress cases: the texts in what contain blanks and
        // punctuation that a test name may not have.
        return "case" + std::to_string(info.index);
    });

} // namespace
