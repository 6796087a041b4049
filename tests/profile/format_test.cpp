/*
 * Checks the text forms of the settings and of the progress record, wholly in memory and without
 * touching a file. Most tests either build a record, format it, parse the text and compare, or
 * hand the parser a text written out here and expect a record or a refusal. Where the exact text
 * is spelled out, a change of wording, order or spacing in the formatter shows up as a failure.
 * The recording tests also check the returned bool, which is true only when the call changed
 * something worth storing.
 */
#include "profile/progress.h"
#include "profile/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SettingsFormat, RoundTripsEveryChoice) {
    for (bool sound : {false, true})
        for (int set : {1, 2})
            for (const char* level : {"", "Tutorial - Level 2", "Random - 4711"}) {
                // The clock is left out of the braces and keeps its default. The test for the
                // clock further down goes through its values.
                const TSettings s{sound, set, level};
                const auto back = ParseSettings(FormatSettings(s));
                ASSERT_TRUE(back) << FormatSettings(s);
                EXPECT_EQ(*back, s) << FormatSettings(s);
            }
}

TEST(SettingsFormat, IsReadableText) {
    // The whole text is compared, so the order of the lines is fixed as well. The clock line
    // appears although the braces don't set it.
    EXPECT_EQ(FormatSettings({true, 2, "Easy - Level 3"}),
              "# Tessivo settings, written by the game.\n"
              "sound = on\nstones = 2\nlevel = Easy - Level 3\nclock = original\n");
}

TEST(SettingsFormat, ToleratesWhatAPersonMightWrite) {
    const auto s = ParseSettings("# mine\n\n  sound=on  \nstones =2\r"
                                 "\nfuture-key = 7\n");
    // The stray carriage return makes that line unreadable: damaged.
    EXPECT_FALSE(s);
    // Blanks around keys and values are optional, blank lines and comments are skipped, and an
    // unknown key is passed over, so a file with additional settings stays readable. The last line
    // needs no line end.
    const auto t = ParseSettings("# mine\n\n  sound=on  \nstones =2\nfuture-key = 7");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->SoundOn);
    EXPECT_EQ(t->StoneSet, 2);
    // A missing level line is no damage: the level is simply empty.
    EXPECT_EQ(t->Level, "");
}

TEST(SettingsFormat, DamagedTextIsRefused) {
    // One bad line spoils the whole text, even after a good one, as in "sound = on" followed by an
    // empty "stones". "stones = 12" would pass if only the first digit were read. A text with
    // nothing but a comment is refused here, whereas ParseProgress accepts one.
    for (const char* text : {"", "# only a comment\n", "sound\n", "sound = yes\n", "stones = 3\n",
                             "stones = 0\n", "stones = 12\n", "= on\n", "level = a\tb\n",
                             "sound = on\nstones = \n", "\x7f\x45LF\x02\x01\x01"}) {
        EXPECT_FALSE(ParseSettings(text)) << "accepted: " << text;
    }
    // The length is passed explicitly because of the zero byte inside. Built from the pointer
    // alone, the string would end after "level = x" and be a readable file. The - 1 drops the
    // literal's own terminator.
    EXPECT_FALSE(ParseSettings(
        std::string("sound = on\nlevel = x\0y\n", sizeof "sound = on\nlevel = x\0y\n" - 1)));
}

TEST(SettingsFormat, KeepsTheClockAndAFileWithoutItIsTheOriginalClock) {
    for (ClockMode clock : {ClockMode::Original, ClockMode::Relaxed, ClockMode::Off}) {
        TSettings s;
        s.Clock = clock;
        const std::string text = FormatSettings(s);
        // The line ends on both sides make this match a whole line, so a longer value that merely
        // starts with the mode's name would not be found.
        EXPECT_NE(text.find("\nclock = " + std::string(ClockModeName(clock)) + "\n"),
                  std::string::npos)
            << text;
        const auto back = ParseSettings(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->Clock, clock);
    }
    // As the game wrote it before the clock could be chosen.
    const auto old = ParseSettings("# Tessivo settings, written by the game.\n"
                                   "sound = on\nstones = 2\nlevel = Easy - Level 3\n");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Clock, ClockMode::Original);
    EXPECT_EQ(old->Level, "Easy - Level 3");
    // The value has to be one exact lower-case name, with nothing missing and nothing after it.
    for (const char* text :
         {"clock = fast\n", "clock =\n", "clock = Original\n", "clock = original relaxed\n"})
        EXPECT_FALSE(ParseSettings(text)) << "accepted: " << text;
}

TEST(ProgressRecord, KeepsTheBestOfEachLevel) {
    TProgress p;
    // The arguments are the level's name, whether it was won, the time left and the percentage
    // reached. The first result of a level is stored whatever it is.
    EXPECT_TRUE(p.Record("Easy - Level 1", false, 0, 40));
    EXPECT_FALSE(p.Won("Easy - Level 1"));
    EXPECT_FALSE(p.Record("Easy - Level 1", false, 0, 30)) << "a worse loss changes nothing";
    EXPECT_TRUE(p.Record("Easy - Level 1", true, 1200, 100));
    // The time is what was left on the clock, so more is better: 1500 replaces 1200, and the 900
    // that follows does not replace 1500.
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
    // In the progress file the name is the rest of its line. A line end inside it would split the
    // entry in two, so such a name is turned away before it gets into the record.
    for (const char* name : {"", " lead", "trail ", "two\nlines", "tab\there"})
        EXPECT_FALSE(p.Record(name, true, 5, 100)) << name;
    EXPECT_TRUE(p.Levels().empty());
}

TEST(ProgressRecord, FirstLossAtZeroPercentIsStillAPlayedLevel) {
    TProgress p;
    // Zero percent is no improvement on anything, so the test for a change has to ask whether the
    // level has an entry at all, not just compare numbers.
    EXPECT_TRUE(p.Record("Hard - Level 5", false, 0, 0));
    EXPECT_NE(p.Find("Hard - Level 5"), nullptr);
}

TEST(ProgressFormat, RoundTripsManyLevels) {
    TProgress p;
    for (int i = 0; i < 500; ++i)
        p.Record("Random - " + std::to_string(i), i % 3 == 0, i * 7, i % 101);
    // Every third level is a win, and the numbers vary with i so that mixed-up entries would show.
    // The percentages run from 0 to 100 and start over.
    const std::string text = FormatProgress(p);
    const auto back = ParseProgress(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
    EXPECT_NE(text.find("\nwon 0 0 Random - 0\n"), std::string::npos) << text.substr(0, 200);
    // This loss was recorded with a time of 7, yet its line says 0: a lost level keeps no time.
    EXPECT_NE(text.find("\nlost 0 1 Random - 1\n"), std::string::npos);
}

TEST(ProgressFormat, DamagedTextIsRefused) {
    // Among the refused lines are a percentage above 100, a loss with time left, a second line for
    // the same level, a number of ten digits, and a doubled blank between fields.
    for (const char* text :
         {"won 1 100\n", "won 1 100 \n", "won x 100 Easy - Level 1\n", "won 1 101 Easy - Level 1\n",
          "won -1 100 Easy - Level 1\n", "maybe 1 100 Easy - Level 1\n",
          "lost 5 10 Easy - Level 1\n", "won 1 100 Easy - Level 1\nwon 2 100 Easy - Level 1\n",
          "won 1234567890 100 A\n", "won 1 100 A\r\n", "won  1 100 A\n"})
        EXPECT_FALSE(ParseProgress(text)) << "accepted: " << text;
    // A file with only comments is a valid record without entries, as for a player who has not
    // finished a level yet.
    EXPECT_TRUE(ParseProgress("# nothing played yet\n"));
}

TEST(RandomProgressRecord, CountsWinsAndKeepsTheBestTimeOfEachDifficulty) {
    TProgress p;
    EXPECT_FALSE(p.RecordRandom("Random - Easy", false, 800)) << "a loss is not counted";
    EXPECT_EQ(p.FindRandom("Random - Easy"), nullptr) << "nor remembered at all";
    EXPECT_TRUE(p.RecordRandom("Random - Easy", true, 900));
    EXPECT_TRUE(p.RecordRandom("Random - Easy", true, 1400));
    // The result is true because the count goes up, even though 300 does not beat the best time of
    // 1400.
    EXPECT_TRUE(p.RecordRandom("Random - Easy", true, 300)) << "a slower win still counts";
    EXPECT_FALSE(p.RecordRandom("Random - Easy", false, 2000));
    // A best time of 0 is a real result here. What tells a won difficulty from one never won is
    // the entry and its count, not the time.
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
    // PutRandom sets the entry directly, which spares the test a billion wins. 999999999 is the
    // largest number of nine digits, and the parser refuses one of ten.
    p.PutRandom("Random - Normal", {999999999, 500});
    // The count cannot rise and 400 does not beat 500, so nothing changes and the call says so.
    // The 600 on the next line does beat it.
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
    // The text is taken before any generated level is recorded, so that the comparison below can
    // prove the new section is only appended and leaves the earlier lines alone.
    const std::string levelsOnly = FormatProgress(p);
    p.RecordRandom("Random - Easy", true, 1234);
    p.RecordRandom("Random - Easy", true, 1000);
    p.RecordRandom("Random - Hard", true, 77);
    const std::string text = FormatProgress(p);
    EXPECT_EQ(text.substr(0, levelsOnly.size()), levelsOnly);
    // Two wins with 1234 and 1000 left become one line with the count 2 and the better time, 1234.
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
    // A count of 0 is refused because an entry exists only after a win. Numbers are plain digits
    // without a sign, a fraction or trailing letters, the keyword is lower case, and a name may
    // have only one line of this kind.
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

// A kind of win is a clock plus whether a hint was used. Calls that pass no kind, and BestOf with
// {}, mean the original clock without a hint.
constexpr TWinKind kRelaxed{ClockMode::Relaxed, false};
constexpr TWinKind kOff{ClockMode::Off, false};
constexpr TWinKind kHinted{ClockMode::Original, true};
constexpr TWinKind kHintedRelaxed{ClockMode::Relaxed, true};

TEST(ProgressRecord, EachClockAndAHelpedWinKeepTheirOwnBest) {
    TProgress p;
    const std::string level = "Tutorial - Level 5";
    EXPECT_TRUE(p.Record(level, true, 250, 100, kHinted));
    EXPECT_FALSE(p.Won(level)) << "a helped win is not an original one";
    EXPECT_TRUE(p.Record(level, true, 40, 100));
    EXPECT_TRUE(p.Record(level, true, 290, 100, kHinted)) << "a better helped time";
    // The helped 290 beats the unaided 40, and still does not replace it.
    EXPECT_EQ(BestOf(*p.Find(level), {}), (TLevelBest{true, 40}));
    EXPECT_EQ(BestOf(*p.Find(level), kHinted), (TLevelBest{true, 290}));
    EXPECT_TRUE(p.Record(level, true, 700, 100, kRelaxed));
    EXPECT_FALSE(p.Record(level, true, 650, 100, kRelaxed)) << "a slower relaxed win";
    EXPECT_TRUE(p.Record(level, true, 300, 100, kOff));
    // The loss comes with 90 percent, below the 100 already reached, so it has nothing to improve
    // on any clock.
    EXPECT_FALSE(p.Record(level, false, 0, 90, kOff)) << "a loss on any clock keeps the wins";
    const TLevelProgress& e = *p.Find(level);
    EXPECT_EQ(e.Won, true);
    EXPECT_EQ(e.BestTime, 40) << "neither the relaxed nor the helped time reaches it";
    EXPECT_EQ(e.Relaxed, (TLevelBest{true, 700}));
    EXPECT_EQ(e.Off, (TLevelBest{true, 300}));
    // The helped wins are an array with one place per clock, indexed by the enum's value, so the
    // order of ClockMode matters to whoever fills or reads it.
    EXPECT_EQ(e.Hinted[int(ClockMode::Original)], (TLevelBest{true, 290}));
    EXPECT_EQ(e.Hinted[int(ClockMode::Relaxed)], TLevelBest{});
    EXPECT_TRUE(WonAny(e));

    // A level won only in another way has no original win, yet it counts for WonAny and its
    // percentage is 100. Won alone therefore does not tell whether the level was ever solved.
    TProgress q;
    q.Record("Easy - Level 1", true, 500, 100, kHintedRelaxed);
    EXPECT_FALSE(q.Won("Easy - Level 1"));
    EXPECT_TRUE(WonAny(*q.Find("Easy - Level 1")));
    EXPECT_EQ(q.Find("Easy - Level 1")->BestPercent, 100);
    q.Record("Easy - Level 2", false, 0, 30, kRelaxed);
    EXPECT_FALSE(WonAny(*q.Find("Easy - Level 2")));
}

TEST(ProgressRecord, GeneratedLevelsCountEachKindApart) {
    TProgress p;
    EXPECT_TRUE(p.RecordRandom("Random - Hard", true, 650, kOff));
    EXPECT_TRUE(p.RecordRandom("Random - Hard", true, 900, kHintedRelaxed));
    // The slower win raises the count of its own kind to 2 and leaves that kind's best time at
    // 900.
    EXPECT_TRUE(p.RecordRandom("Random - Hard", true, 100, kHintedRelaxed));
    EXPECT_EQ(p.RandomWins("Random - Hard"), 0) << "no original win yet";
    EXPECT_TRUE(p.RecordRandom("Random - Hard", true, 20));
    const TRandomProgress& r = *p.FindRandom("Random - Hard");
    EXPECT_EQ(BestOf(r, {}), (TRandomBest{1, 20}));
    EXPECT_EQ(BestOf(r, kOff), (TRandomBest{1, 650}));
    EXPECT_EQ(BestOf(r, kHintedRelaxed), (TRandomBest{2, 900}));
    // One original win, one without the clock and two helped relaxed ones add up to 4.
    EXPECT_EQ(WinsOfAnyKind(r), 4);
}

TEST(ProgressFormat, OtherKindsOfWinHaveLinesOfTheirOwnAndRoundTrip) {
    TProgress p;
    p.Record("Tutorial - Level 5", true, 40, 100);
    p.Record("Tutorial - Level 5", true, 700, 100, kRelaxed);
    p.Record("Tutorial - Level 5", true, 290, 100, kHinted);
    p.Record("Easy - Level 2", true, 300, 100, kOff);
    p.RecordRandom("Random - Easy", true, 1234);
    p.RecordRandom("Random - Hard", true, 650, kOff);
    p.RecordRandom("Random - Hard", true, 900, kHintedRelaxed);
    const std::string text = FormatProgress(p);
    // "Easy - Level 2" was won only with the clock off, so its main line reads "lost 0 100" and
    // the win stands on a "clock off" line. Levels come out sorted by name, not in the order they
    // were recorded. The additional lines are grouped by kind, relaxed before off, with the helped
    // ones after them.
    EXPECT_EQ(text, "# Tessivo progress, written by the game: won or lost, best time left,\n"
                    "# best percentage, level.\n"
                    "lost 0 100 Easy - Level 2\n"
                    "won 40 100 Tutorial - Level 5\n"
                    "# Wins on another clock, or after a hint: the clock, best time left, level.\n"
                    "clock relaxed 700 Tutorial - Level 5\n"
                    "clock off 300 Easy - Level 2\n"
                    "hinted original 290 Tutorial - Level 5\n"
                    "# Generated levels: random, how many won, best time left, list entry.\n"
                    "random 1 1234 Random - Easy\n"
                    "random-clock off 1 650 Random - Hard\n"
                    "random-hinted relaxed 1 900 Random - Hard\n");
    const auto back = ParseProgress(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, p);
    // Formatting the parsed record again must give the same text, so loading and saving without a
    // new result does not alter the file.
    EXPECT_EQ(FormatProgress(*back), text);
}

TEST(ProgressFormat, AFileWrittenBeforeTheClockChoiceReadsAsOriginalUnaidedWins) {
    const std::string old =
        "# Tessivo progress, written by the game: won or lost, best time left,\n"
        "# best percentage, level.\n"
        "lost 0 57 Hard - Level 3\n"
        "won 1234 100 Tutorial - Level 1\n"
        "# Generated levels: random, how many won, best time left, list entry.\n"
        "random 7 1234 Random - Easy\n";
    const auto p = ParseProgress(old);
    ASSERT_TRUE(p);
    TLevelProgress won;
    won.Won = true;
    won.BestTime = 1234;
    won.BestPercent = 100;
    // The comparison covers the whole entry, so it also proves that the bests for the other clocks
    // and for helped wins stayed at their defaults.
    EXPECT_EQ(*p->Find("Tutorial - Level 1"), won);
    TLevelProgress lost;
    lost.BestPercent = 57;
    EXPECT_EQ(*p->Find("Hard - Level 3"), lost);
    TRandomProgress random;
    random.Wins = 7;
    random.BestTime = 1234;
    EXPECT_EQ(*p->FindRandom("Random - Easy"), random);
    // The headings for other kinds of win appear only when there is such a win, which is why an
    // old file comes back unchanged.
    EXPECT_EQ(FormatProgress(*p), old) << "written back byte for byte";
}

TEST(ProgressFormat, MalformedKindLinesAreRefused) {
    for (const char* text :
         {"clock original 5 Easy - Level 1\n", "hinted fast 5 Easy - Level 1\n",
          "clock relaxed Easy - Level 1\n", "clock relaxed -5 Easy - Level 1\n",
          "clock relaxed 5\n", "clock\n", "clock  relaxed 5 A\n", "Clock relaxed 5 A\n",
          "clock relaxed 5 A\nclock relaxed 6 A\n", "hinted off 5 A\nhinted off 5 A\n",
          "random-clock original 1 5 A\n", "random-clock off 0 5 A\n", "random-hinted off 5 A\n",
          "random-clock off 1 5 A\nrandom-clock off 2 5 A\n", "clock relaxed 1234567890 A\n",
          "clock relaxed 5 tab\there\n"})
        EXPECT_FALSE(ParseProgress(text)) << "accepted: " << text;
    // One name may have a line of each kind, in any order.
    const auto p = ParseProgress("clock off 3 A\nhinted off 4 A\nwon 9 100 A\nclock relaxed 8 A\n"
                                 "random-hinted original 2 5 R\nrandom 1 6 R\n");
    // The "won" line comes after two other lines for the same name, so reading it must add to the
    // entry already there and not replace it.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Find("A")->BestTime, 9);
    EXPECT_EQ(p->Find("A")->Off, (TLevelBest{true, 3}));
    EXPECT_EQ(p->Find("A")->Relaxed, (TLevelBest{true, 8}));
    EXPECT_EQ(p->Find("A")->Hinted[int(ClockMode::Off)], (TLevelBest{true, 4}));
    EXPECT_EQ(BestOf(*p->FindRandom("R"), kHinted), (TRandomBest{2, 5}));
    EXPECT_EQ(p->FindRandom("R")->Wins, 1);
}

} // namespace
