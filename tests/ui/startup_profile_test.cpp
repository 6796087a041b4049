// Start-up with a profile: the very first start opens "How to play" once, after the splash
// and above the main window; later starts take up the remembered choices and progress; a
// damaged file costs one line on standard error and nothing else.
#include "tests/ui/startup_host.h"

#include "tests/ui/profile_fixture.h"

#include "media/unitMultimedia.h"
#include "toolkit/stdctrls/checkbox.h"
#include "toolkit/stdctrls/label.h"
#include "toolkit/stdctrls/listbox.h"
#include "toolkit/stdctrls/radio_button.h"
#include "ui/formConfig.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"

#include <gtest/gtest.h>

using startuptest::RecordingHost;
using startuptest::WhenMainShown;
using uitest::ProfileFolder;

namespace {

tk::HostEvent QuitEvent() {
    tk::HostEvent ev;
    ev.type = tk::HostEventType::Quit;
    return ev;
}

// RecordingHost's AppearancesOf finds windows by size, so this pair must match the help form. A
// stale pair would let the checks for an absent help pass without proving anything.
constexpr int kHelpWidth = 306, kHelpHeight = 235; // the help's outer box

// One run of the program on a fresh host until a quit at 5000 ms.
struct GameRun {
    RecordingHost host;
    bool helpShownAtQuit = false;
    int status = -1;
    // The whole run happens inside the constructor, so a finished GameRun can only be asked for
    // its status and for what the host recorded. The forms are gone by then, and anything read
    // from them has to be captured through the observer.
    explicit GameRun(const ProfilePaths& paths, StartupObserver observe = {}) {
        // The quit is queued first because RunTessivo returns only after its event loop has ended.
        host.PushAt(5000, QuitEvent());
        status = RunTessivo(
            host,
            [&, observe](StartupStep step) {
                // LoopEnded is the last moment for this question: the forms still exist here,
                // while frmGame is null once RunTessivo returns.
                if (step == StartupStep::LoopEnded)
                    helpShownAtQuit = frmGame->frmHelp && frmGame->frmHelp->Visible();
                if (observe) observe(step);
            },
            paths);
    }
};

// The remembered window scale is asked of the host before any window opens; a scale from the
// command line wins over it and is remembered in its place.
TEST(StartupProfile, TheWindowScaleIsAppliedBeforeTheWindowsAndRemembered) {
    ProfileFolder folder;
    ProfileFolder::Write(folder.SettingsFile(), "sound = off\nstones = 1\nlevel = \nscale = 3\n");
    {
        RecordingHost host;
        host.PushAt(5000, QuitEvent());
        int scaleAtSplash = 0;
        ASSERT_EQ(RunTessivo(
                      host,
                      [&](StartupStep step) {
                          // SplashShown is the first step reported, so reading 3 here means the
                          // scale was set before the splash opened.
                          if (step == StartupStep::SplashShown) scaleAtSplash = host.DeviceScale();
                      },
                      folder.paths),
                  0);
        EXPECT_EQ(scaleAtSplash, 3);
    }
    {
        RecordingHost host;
        host.PushAt(5000, QuitEvent());
        // The file still says 3 at this point, and the 2 given as the last argument has to win
        // over it.
        ASSERT_EQ(RunTessivo(host, {}, folder.paths, 2), 0);
        EXPECT_EQ(host.WindowScale(), 2);
    }
    const auto back = ParseSettings(ProfileFolder::Read(folder.SettingsFile()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->WindowScale, 2);
}

TEST(StartupProfile, TheVeryFirstStartShowsHowToPlayOnceAfterTheSplash) {
    ProfileFolder folder;
    {
        // Unlike the tests that write a settings file beforehand, nothing is put in the folder
        // here, which makes this a first start.
        GameRun first(folder.paths);
        ASSERT_EQ(first.status, 0);
        const auto helps = first.host.AppearancesOf(kHelpWidth, kHelpHeight);
        ASSERT_EQ(helps.size(), 1u);
        const auto mains = first.host.AppearancesOf(320, 240);
        ASSERT_EQ(mains.size(), 1u);
        // The visible list holds the windows that were up when the help appeared. A splash still
        // on screen would make it three.
        ASSERT_EQ(helps[0].visible.size(), 2u) << "the main window and the help, no splash";
        EXPECT_NE(std::find(helps[0].visible.begin(), helps[0].visible.end(), mains[0].window),
                  helps[0].visible.end())
            << "the main window was up before the help appeared";
        EXPECT_TRUE(first.helpShownAtQuit);
        EXPECT_TRUE(std::filesystem::exists(folder.SettingsFile()))
            << "the defaults are saved, so the next start is not the first";
    }
    // The same folder is used again, so this run finds the settings the first one saved.
    GameRun second(folder.paths);
    EXPECT_TRUE(second.host.AppearancesOf(kHelpWidth, kHelpHeight).empty());
    EXPECT_FALSE(second.helpShownAtQuit);
}

TEST(StartupProfile, LaterStartsBeginWhereThePlayerLeftOff) {
    ProfileFolder folder;
    ProfileFolder::Write(folder.SettingsFile(), "sound = on\nstones = 2\nlevel = Easy - Level 3\n");
    ProfileFolder::Write(folder.ProgressFile(),
                         "won 321 100 Tutorial - Level 1\nlost 0 40 Tutorial - Level 2\n"
                         "random 3 900 Random - Normal\n");
    bool sound = false, set2Ticked = false, boxTicked = false, set2Loaded = false;
    int selected = -1;
    std::vector<bool> marks;
    std::string countLabel;
    // The values are copied out while the main window is up, because the forms and their controls
    // do not outlive the run.
    GameRun run(folder.paths, WhenMainShown([&] {
                    sound = SoundOn;
                    boxTicked = frmConfig->cbox1->Checked();
                    set2Ticked = frmConfig->rbtn2->Checked() && !frmConfig->rbtn1->Checked();
                    selected = frmNew->lboxLevel->ItemIndex();
                    countLabel = frmNew->lblTime->Caption();
                    // Index 0 is the tutorial level won and 1 the one lost, which stays unmarked.
                    // Index 21 stands for Random - Normal, and its neighbours 20 and 22 must stay
                    // clear.
                    for (int i : {0, 1, 2, 20, 21, 22})
                        marks.push_back(frmNew->lboxLevel->ItemMarked(i));
                    tk::TBitmap sheet2;
                    sheet2.LoadFromResourceName("MINISPRITES2");
                    // Pixel (5, 5) of the second mini sprite is compared with pixel (5, 17) of the
                    // sheet, so that sprite is expected to begin 12 rows down.
                    set2Loaded = MiniSprites[1]->ScanLine(5)[5] == sheet2.ScanLine(12 + 5)[5];
                }));
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(boxTicked);
    EXPECT_TRUE(set2Ticked);
    EXPECT_TRUE(set2Loaded);
    EXPECT_EQ(selected, 7);
    EXPECT_NE(countLabel, "-") << "the preview's figures follow the selection";
    EXPECT_EQ(marks, (std::vector<bool>{true, false, false, false, true, false}))
        << "the levels won, and the difficulty of which a generated level was won";
    EXPECT_TRUE(run.host.AppearancesOf(kHelpWidth, kHelpHeight).empty());
}

TEST(StartupProfile, ADamagedSettingsFileIsOneLineAndTheGamePlaysOn) {
    ProfileFolder folder;
    // The length is spelled out because the text begins with zero bytes: two zeros, one 0x7f and
    // the eight characters of " garbage" make 11. Without it the string would end at the first
    // zero and be empty.
    ProfileFolder::Write(folder.SettingsFile(), std::string("\0\0\x7f garbage", 11));
    testing::internal::CaptureStderr();
    GameRun run(folder.paths);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("tessivo: " + folder.SettingsFile() + ": not a settings file"),
              std::string::npos)
        << err;
    // The unreadable file is kept byte for byte under a new name, so the player's data is not lost
    // when the defaults are written.
    EXPECT_EQ(ProfileFolder::Read(folder.SettingsFile() + ".damaged-1"),
              std::string("\0\0\x7f garbage", 11));
    EXPECT_TRUE(ParseSettings(ProfileFolder::Read(folder.SettingsFile())))
        << "the defaults took its place";
    EXPECT_TRUE(run.host.AppearancesOf(kHelpWidth, kHelpHeight).empty())
        << "not a first start: a file was there";
}

TEST(StartupProfile, WithoutAProfileTheFirstStartIsTheOriginal) {
    // Empty paths mean there is no profile at all, and such a run does not count as a first start
    // even though no settings were found.
    GameRun run(ProfilePaths{});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.host.AppearancesOf(kHelpWidth, kHelpHeight).empty());
}

} // namespace
