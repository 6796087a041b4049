// The writer keeps to the size the reader takes: a record that would grow past it is not
// written (the file on the disk stays whole and readable), instead of being written and then
// refused, with every record, at the next start.
#include "profile/store.h"

#include "tests/profile/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using profiletest::Slurp;
using profiletest::Spit;

class SizeLimitTest : public profiletest::StoreFixture {};

std::string Name(int i) {
    std::string n = "Level " + std::to_string(i) + " ";
    return n + std::string(200 - n.size(), 'x');
}

TEST_F(SizeLimitTest, ProgressNeverGrowsPastWhatIsRead) {
    TProgress full;
    int n = 0;
    while (FormatProgress(full).size() + 2 * 211 < TProfileStore::kProgressLimit)
        full.Record(Name(n++), true, 1, 100);
    Spit(ProgressFile(), FormatProgress(full));
    {
        TProfileStore s = Open();
        ASSERT_EQ(s.Progress, full) << "a file near the limit reads";
        s.Progress.Record(Name(n++), true, 1, 100);
        s.SaveProgress();
        EXPECT_TRUE(lines.empty()) << "still within the limit: " << lines[0];
        ASSERT_LE(Slurp(ProgressFile()).size(), TProfileStore::kProgressLimit);
        full = s.Progress;
        s.Progress.Record(Name(n++), true, 1, 100);
        s.SaveProgress();
        s.Progress.Record(Name(n++), true, 1, 100);
        s.SaveProgress();
        ASSERT_EQ(lines.size(), 1u) << "told once";
        EXPECT_NE(lines[0].find("larger than the 1024 KiB"), std::string::npos) << lines[0];
    }
    lines.clear();
    TProfileStore again = Open();
    EXPECT_TRUE(lines.empty()) << lines[0];
    EXPECT_EQ(again.Progress, full) << "every record that fitted is there";
}

TEST_F(SizeLimitTest, AHandGrownSettingsFileIsNotWrittenPastTheLimit) {
    const std::string notes = "# " + std::string(TProfileStore::kSettingsLimit - 40, 'n') + "\n";
    Spit(SettingsFile(), notes + "sound = on\n");
    TProfileStore s = Open();
    ASSERT_TRUE(s.Settings.SoundOn);
    s.Settings.Level = "Tutorial - Level 1"; // the added lines would pass the limit
    s.SaveSettings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("larger than the 64 KiB"), std::string::npos) << lines[0];
    EXPECT_EQ(Slurp(SettingsFile()), notes + "sound = on\n");
}

} // namespace
