// The dialogs and the end of a level write the profile: only what changed, and the New Game
// list ticks the won levels.
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/profile_fixture.h"

#include "toolkit/stdctrls/listbox.h"
#include "ui/remembered.h"

#include <map>
#include <string>

namespace uitest {
namespace {

// Drives the real windows against a profile store in a test folder, then reads the settings and
// progress files back and compares them with what was clicked or played. One fixture opens the
// store and hands it to the main window, and its helpers start a generated level or force the
// board to a win or a loss. Whether a file was written is judged by its inode number: the same
// number before and after means the file was not replaced. List marks and the record line are
// checked next to the file, so that disk and dialog have to agree. Clocks and time left are set
// before the deciding tick, because that tick makes the record.
constexpr std::uint16_t kEnter = 13, kEscape = 27, kEnd = 35, kUp = 38;

class Remembering : public DialogFixture {
  protected:
    // The base SetUp has to come first, since the main window must exist before it can be given
    // the store. The window gets a plain pointer; the fixture stays the owner.
    void SetUp() override {
        DialogFixture::SetUp();
        store = folder.Open();
        frmGame->Profile = store.get();
        store->SaveSettings(); // as start-up does: the defaults are on the disk
        defaults = ProfileFolder::Inode(folder.SettingsFile());
        // The tests for cancelled choices compare against this number, so a zero is refused here
        // rather than left to match another zero later.
        ASSERT_NE(defaults, 0u);
    }
    // The window lets go of the store before the base class takes the windows down. The null check
    // covers a test that ends without a main window.
    void TearDown() override {
        if (frmGame) frmGame->Profile = nullptr;
        DialogFixture::TearDown();
    }
    // The level on the board is decided: cleared (won) or its stock gone (lost).
    void EndLevel(bool won) {
        for (auto& column : Game->Board)
            for (Cell& c : column)
                if (won && c.Value != 7) c.Value = 0;
        if (!won)
            for (int piece = 1; piece <= 4; ++piece)
                Game->Stock[piece] = 0;
        Tick();
        ASSERT_EQ(Game->State, won ? gsWon : gsLost);
    }

    // A generated level of entry 20, 21 or 22 started from the New Game dialog and playing.
    void PlayRandom(int entry) {
        OpenNew();
        KeyTo(frmNew, kEnd);
        for (int i = LevelCount + RandomEntries - 1; i > entry; --i)
            KeyTo(frmNew, kUp);
        ASSERT_EQ(frmNew->lboxLevel->ItemIndex(), entry);
        KeyTo(frmNew, kEnter);
        // A generated level has no number in the level table, which the game shows as -1.
        ASSERT_EQ(Game->LevelNo, -1);
        Ticks(4);
        ASSERT_EQ(Game->State, gsPlaying);
    }
    // The generated levels of the progress file as the game wrote it.
    std::map<std::string, TRandomProgress> RandomOnDisk() const {
        const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
        // ASSERT needs a void function, so an unreadable file is reported with ADD_FAILURE and an
        // empty map is returned; the caller's own comparison still runs.
        if (!p) ADD_FAILURE() << "unreadable: " << ProfileFolder::Read(folder.ProgressFile());
        return p ? p->RandomLevels() : std::map<std::string, TRandomProgress>{};
    }

    // Declared before the store, so it is destroyed after it.
    ProfileFolder folder;
    std::unique_ptr<TProfileStore> store;
    ino_t defaults = 0;
};

TEST_F(Remembering, ConfigureOKWritesTheChoicesAndCancelWritesNothing) {
    OpenConfig();
    ClickControl(frmConfig->lblSound);
    KeyTo(frmConfig, kEscape);
    EXPECT_EQ(ProfileFolder::Inode(folder.SettingsFile()), defaults) << "a cancelled choice";
    OpenConfig();
    ClickControl(frmConfig->lblSound);
    ClickControl(frmConfig->img2);
    KeyTo(frmConfig, kEnter);
    const auto back = ParseSettings(ProfileFolder::Read(folder.SettingsFile()));
    ASSERT_TRUE(back);
    // Compares the whole structure: members the braces do not name, such as the clock, keep their
    // defaults, so a stray change to one of them fails here too.
    EXPECT_EQ(*back, (TSettings{true, 2, ""}));
    const ino_t written = ProfileFolder::Inode(folder.SettingsFile());
    OpenConfig();
    KeyTo(frmConfig, kEnter); // OK without a change
    EXPECT_EQ(ProfileFolder::Inode(folder.SettingsFile()), written) << "nothing changed";
    EXPECT_TRUE(folder.lines.empty());
}

// Ctrl+Plus and Ctrl+Minus in the main window, on the main keys or the keypad: one scale up or
// down, within what the screen takes, remembered; in full screen nothing, which keeps its own.
TEST_F(Remembering, CtrlPlusAndMinusChangeTheWindowScaleAndItIsRemembered) {
    constexpr std::uint16_t kOemPlus = 187, kOemMinus = 189, kAdd = 107, kSubtract = 109;
    host.SetWindowScaleLimit(3);
    // An unreadable file gives -1, which matches none of the expected scales, so it fails the step
    // instead of passing unseen.
    const auto remembered = [&] {
        const auto s = ParseSettings(ProfileFolder::Read(folder.SettingsFile()));
        return s ? s->WindowScale : -1;
    };
    KeyTo(frmGame, kOemPlus);
    EXPECT_EQ(host.WindowScale(), 1) << "without Ctrl it is no scale key";
    host.SetModifiers(tk::hsCtrl);
    // Starting from 1 with a limit of 3, the steps go 2, 3, stay at 3, then 2, 1, stay at 1, and
    // end at 2. Both ends are tried once beyond the limit, and both pairs of keys are used. The
    // final 2 matters below, where full screen must leave it alone.
    const struct {
        std::uint16_t key;
        int scale;
    } steps[] = {{kOemPlus, 2},  {kAdd, 3},      {kOemPlus, 3}, {kSubtract, 2},
                 {kOemMinus, 1}, {kOemMinus, 1}, {kAdd, 2}};
    for (const auto& step : steps) {
        KeyTo(frmGame, step.key);
        EXPECT_EQ(host.WindowScale(), step.scale) << "key " << step.key;
        EXPECT_EQ(host.DeviceScale(), step.scale);
        EXPECT_EQ(remembered(), step.scale);
    }
    // The modifier state stays in the host until it is changed, so Ctrl is released here to make
    // the next click a plain one.
    host.SetModifiers(0);
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(frmGame->FullScreen);
    host.SetModifiers(tk::hsCtrl);
    KeyTo(frmGame, kOemPlus);
    host.SetModifiers(0);
    EXPECT_EQ(host.WindowScale(), 2) << "full screen chooses its own scale";
    EXPECT_TRUE(folder.lines.empty());
}

TEST_F(Remembering, NewGameWritesTheSelectionItKeeps) {
    OpenNew();
    ClickLevelRow(3);
    KeyTo(frmNew, kEscape);
    EXPECT_EQ(ProfileFolder::Inode(folder.SettingsFile()), defaults) << "a cancelled choice";
    OpenNew();
    ClickLevelRow(3);
    KeyTo(frmNew, kEnter);
    const auto back = ParseSettings(ProfileFolder::Read(folder.SettingsFile()));
    ASSERT_TRUE(back);
    // The level is kept by name, not by row: row 3 counts from zero and is therefore the fourth
    // level.
    EXPECT_EQ(back->Level, "Tutorial - Level 4");
}

TEST_F(Remembering, AWonLevelIsRecordedAndTickedInTheList) {
    PlayLevel(2);
    Ticks(30);
    // Read before EndLevel, whose tick lowers it by one.
    const int timeLeft = Game->TimeLeft;
    EndLevel(true);
    const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
    ASSERT_TRUE(p);
    const TLevelProgress* rec = p->Find("Tutorial - Level 2");
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(rec->Won);
    EXPECT_EQ(rec->BestTime, timeLeft - 1) << "the winning tick counts its time too";
    EXPECT_EQ(rec->BestPercent, 100);
    // PlayLevel counts from one and the list from zero, so level 2 is entry 1.
    EXPECT_TRUE(frmNew->lboxLevel->ItemMarked(1));
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(0));

    // The banner's ticks that follow write nothing more.
    const ino_t written = ProfileFolder::Inode(folder.ProgressFile());
    Ticks(100);
    EXPECT_EQ(ProfileFolder::Inode(folder.ProgressFile()), written);
}

// For a level of the table a loss does make a record, with Won false and a best time of 0. A lost
// generated level, tested further down, leaves none.
TEST_F(Remembering, ALostLevelKeepsItsBestPercentageWithoutATick) {
    PlayLevel(5);
    EndLevel(false);
    const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
    ASSERT_TRUE(p);
    const TLevelProgress* rec = p->Find("Tutorial - Level 5");
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->Won);
    EXPECT_EQ(rec->BestTime, 0);
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(4));
}

// The picture for the documentation: three levels won, one of them selected.
TEST_F(Remembering, NewGameListWithWonLevels) {
    for (int level : {1, 2, 4}) {
        PlayLevel(level);
        EndLevel(true);
    }
    OpenNew();
    ClickLevelRow(1);
    SaveShot(frmNew, "dialog-new-won.png");
    // The tick sits at the right of the selected row in the highlight text colour.
    const tk::TRect box = Rect(frmNew->lboxLevel);
    const tk::TRect row = frmNew->lboxLevel->ItemRect(1);
    // ItemRect is relative to the list, so the list's own corner is added before the point is
    // converted to the window. The probe lies 4 in from the right edge of the row and 4 below its
    // top, inside the tick.
    const tk::TPoint tip = ToWindow(frmNew, box.Left + row.Right - 4, box.Top + row.Top + 4);
    EXPECT_EQ(host.PixelAt(Win(frmNew), tip.X, tip.Y), tk::clWhite);
    EXPECT_TRUE(frmNew->lboxLevel->ItemMarked(3));
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(2));
}

TEST_F(Remembering, GeneratedLevelsWonAreCountedByDifficultyWithTheBestTime) {
    // Each level drawn has its own time, so the time left at the win is set here; the winning
    // tick takes one more.
    for (int timeLeft : {301, 701, 401}) {
        PlayRandom(20);
        // Has to follow PlayRandom, because starting a level sets its own time.
        Game->TimeLeft = timeLeft;
        EndLevel(true);
    }
    PlayRandom(22);
    Game->TimeLeft = 51;
    EndLevel(true);
    EXPECT_EQ(RandomOnDisk(), (std::map<std::string, TRandomProgress>{{"Random - Easy", {3, 700}},
                                                                      {"Random - Hard", {1, 50}}}));
    const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Levels().empty()) << "no level of the twenty was played";
    // Ticked: the difficulties of which one was won, and nothing else.
    for (int i = 0; i < frmNew->lboxLevel->Count(); ++i)
        EXPECT_EQ(frmNew->lboxLevel->ItemMarked(i), i == 20 || i == 22) << "entry " << i;
    EXPECT_EQ(frmNew->lboxLevel->Items()[20], "Random - Easy") << "the entry's text stays";
    OpenNew();
    KeyTo(frmNew, kEnd);
    SaveShot(frmNew, "dialog-new-random-won.png");
}

TEST_F(Remembering, ALostGeneratedLevelCountsForNothingAndWritesNothing) {
    PlayRandom(21);
    EndLevel(false);
    // SetUp saves only the settings, so a progress file could come only from this loss.
    EXPECT_FALSE(std::filesystem::exists(folder.ProgressFile()));
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(21));
    PlayRandom(21);
    EndLevel(true);
    const ino_t written = ProfileFolder::Inode(folder.ProgressFile());
    PlayRandom(21);
    EndLevel(false);
    // The same inode shows that the loss did not even rewrite the file with equal contents.
    EXPECT_EQ(ProfileFolder::Inode(folder.ProgressFile()), written) << "a loss after a win";
    EXPECT_EQ(RandomOnDisk().at("Random - Normal").Wins, 1);
    EXPECT_TRUE(frmNew->lboxLevel->ItemMarked(21));
}

TEST_F(Remembering, ALevelEndingBehindTheDialogCountsForTheLevelPlayed) {
    // The play timer runs on while New Game shows another selection.
    PlayRandom(22);
    OpenNew();
    KeyTo(frmNew, kUp);
    ASSERT_EQ(frmNew->lboxLevel->ItemIndex(), 21);
    // The level on the board is entry 22 while the dialog shows 21. The win must go to the level
    // that was started, not to the selection.
    EndLevel(true);
    KeyTo(frmNew, kEscape);
    EXPECT_EQ(RandomOnDisk(),
              (std::map<std::string, TRandomProgress>{{"Random - Hard", {1, Game->TimeLeft}}}));
    // A table level after a generated one is kept under its own name.
    PlayLevel(3);
    EndLevel(true);
    const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Won("Tutorial - Level 3"));
    // Table levels and generated ones share one progress file, so writing the first kind must keep
    // the second.
    EXPECT_EQ(p->RandomWins("Random - Hard"), 1);
}

// A win on each clock and after a hint, one level each: the file keeps them apart, the list
// marks them apart, and the line under the preview names the best.
TEST_F(Remembering, WinsAreRecordedWithTheirClockAndHintsAndMarkedApart) {
    // The clock is chosen before the level starts, and each win is filed under the clock it was
    // played on.
    frmGame->SetClock(ClockMode::Relaxed);
    PlayLevel(1);
    Game->TimeLeft = 4001;
    EndLevel(true);
    ASSERT_EQ(Game->TimeLeft, 4001) << "the winning tick was not one that counts, on this clock";
    frmGame->SetClock(ClockMode::Off);
    PlayLevel(2);
    EndLevel(true);
    frmGame->SetClock(ClockMode::Original);
    PlayLevel(3);
    KeyTo(frmGame, 'H');
    // Set after the hint key, so nothing the hint does to the time can change the expected 900.
    Game->TimeLeft = 901;
    EndLevel(true);
    PlayLevel(4);
    Game->TimeLeft = 301;
    EndLevel(true);

    const std::string file = ProfileFolder::Read(folder.ProgressFile());
    // The line breaks on both sides make each search match a whole line, not part of a longer one.
    // A win on another clock is a "clock" line, one with help a "hinted" line, and only an unaided
    // win on the original clock is a "won" line, which carries the percentage too.
    EXPECT_NE(file.find("\nclock relaxed 4001 Tutorial - Level 1\n"), std::string::npos) << file;
    // With the clock off no time runs down, so the level's full time is what gets stored.
    EXPECT_NE(file.find("\nclock off " + std::to_string(Level(2).time) + " Tutorial - Level 2\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\nhinted original 900 Tutorial - Level 3\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nwon 300 100 Tutorial - Level 4\n"), std::string::npos) << file;
    const auto p = ParseProgress(file);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Won("Tutorial - Level 1")) << "not on the Original clock";
    EXPECT_FALSE(p->Won("Tutorial - Level 3")) << "not without help";

    tk::TListBox* list = frmNew->lboxLevel;
    // Ring stands for an unaided win on another clock, Star for a win with hints, Tick for an
    // unaided win on the original clock.
    EXPECT_EQ(list->ItemMark(0), tk::TListMark::Ring);
    EXPECT_EQ(list->ItemMark(1), tk::TListMark::Ring);
    EXPECT_EQ(list->ItemMark(2), tk::TListMark::Star);
    EXPECT_EQ(list->ItemMark(3), tk::TListMark::Tick);
    EXPECT_EQ(list->ItemMark(4), tk::TListMark::None);

    OpenNew();
    // The line for the clock that was off names no time, although the file stores one.
    const std::vector<std::string> lines = {
        "Best: 4001 left, 100 %, relaxed", "Best: 100 %, clock off",
        "Best: 900 left, 100 %, original, hints", "Best: 300 left, 100 %, original", ""};
    for (int row = 0; row < 5; ++row) {
        ClickLevelRow(row);
        EXPECT_EQ(frmNew->lblRecord->Caption(), lines[std::size_t(row)]) << "row " << row;
        // The bitmap is never drawn on; it only lends a canvas on which the caption can be
        // measured in the label's own font.
        tk::TBitmap measure(1, 1);
        measure.Canvas().Font = frmNew->lblRecord->Font();
        EXPECT_LE(measure.Canvas().TextWidth(frmNew->lblRecord->Caption()),
                  frmNew->lblRecord->Width())
            << "the line fits the dialog";
    }
    ClickLevelRow(2);
    SaveShot(frmNew, "dialog-new-record.png");
}

// Both later wins have far more time left than the first, 2000 and 3000 against 100. Each goes
// into a slot of its own, so the larger number cannot displace the unaided one.
TEST_F(Remembering, AHelpedOrRelaxedTimeNeverReplacesTheUnaidedOriginalBest) {
    PlayLevel(6);
    Game->TimeLeft = 101;
    EndLevel(true);
    PlayLevel(6);
    KeyTo(frmGame, 'H');
    Game->TimeLeft = 2001;
    EndLevel(true);
    frmGame->SetClock(ClockMode::Relaxed);
    PlayLevel(6);
    Game->TimeLeft = 3000;
    EndLevel(true);
    const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
    ASSERT_TRUE(p);
    const TLevelProgress& rec = *p->Find("Easy - Level 1");
    EXPECT_EQ(rec.BestTime, 100);
    EXPECT_EQ(rec.Hinted[int(ClockMode::Original)], (TLevelBest{true, 2000}));
    // The full 3000 is kept, since the winning tick takes nothing on the relaxed clock.
    EXPECT_EQ(rec.Relaxed, (TLevelBest{true, 3000}));
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(5), tk::TListMark::Tick) << "the original win shows";
    OpenNew();
    // Level 6 of the table is entry 5 of the list, the first after the five tutorial levels.
    ClickLevelRow(5);
    EXPECT_EQ(frmNew->lblRecord->Caption(), "Best: 100 left, 100 %, original");
}

TEST_F(Remembering, GeneratedLevelsWonOnAnotherClockOrWithHintsAreMarkedSo) {
    frmGame->SetClock(ClockMode::Off);
    PlayRandom(21);
    EndLevel(true);
    frmGame->SetClock(ClockMode::Original);
    PlayRandom(22);
    KeyTo(frmGame, 'H');
    Game->TimeLeft = 41;
    EndLevel(true);
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(21), tk::TListMark::Ring);
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(22), tk::TListMark::Star);
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(20), tk::TListMark::None);
    const auto disk = RandomOnDisk();
    EXPECT_EQ(BestOf(disk.at("Random - Hard"), {ClockMode::Original, true}), (TRandomBest{1, 40}));
    // Wins counts unaided wins on the original clock only; the helped win is kept in the separate
    // best read above.
    EXPECT_EQ(disk.at("Random - Hard").Wins, 0);
    OpenNew();
    // The dialog opens on the entry played last, 22, so a single Up shows entry 21.
    EXPECT_EQ(frmNew->lblRecord->Caption(), "Won 1, best 40 left, original, hints");
    KeyTo(frmNew, kUp);
    EXPECT_EQ(frmNew->lblRecord->Caption(), "Won 1, clock off");
}

TEST_F(Remembering, TheClockChosenIsWrittenAndReadBack) {
    OpenConfig();
    ClickControl(frmConfig->lblClock[1]);
    KeyTo(frmConfig, kEnter);
    const auto back = ParseSettings(ProfileFolder::Read(folder.SettingsFile()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Clock, ClockMode::Relaxed);
    // The next start: the store read again and applied to fresh windows.
    ShutDown();
    StartUp();
    ShowMain();
    auto again = folder.Open();
    frmGame->Profile = again.get();
    ApplyRemembered(*again);
    EXPECT_EQ(frmGame->Clock, ClockMode::Relaxed);
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Relaxed);
    frmGame->Profile = nullptr;
    // The local pointer would destroy its store at the end of the test, before TearDown runs. The
    // fixture takes it over, and the store opened in SetUp is released here.
    store = std::move(again);
}

// The marks and the record line at both scales, as a player sees them.
class RememberingScaled : public Remembering, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // Set before the base SetUp, so the windows are created at this scale and not changed to
        // it later.
        host.SetDeviceScale(GetParam());
        Remembering::SetUp();
    }
};

TEST_P(RememberingScaled, TheThreeMarksAndTheRecordLine) {
    frmGame->SetClock(ClockMode::Relaxed);
    PlayLevel(1);
    EndLevel(true);
    frmGame->SetClock(ClockMode::Original);
    PlayLevel(2);
    KeyTo(frmGame, 'H');
    EndLevel(true);
    PlayLevel(3);
    EndLevel(true);
    OpenNew();
    ClickLevelRow(2);
    ASSERT_FALSE(frmNew->lblRecord->Caption().empty());
    const char* env = std::getenv("TESSIVO_UI_SHOTS");
    // An unset variable and an empty one both fall back to the default folder.
    const std::filesystem::path dir = env && *env ? env : "ui-shots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(host.SaveDevicePicture(
        Win(frmNew),
        (dir / ("dialog-new-marks-x" + std::to_string(GetParam()) + ".png")).string()));
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(0), tk::TListMark::Ring);
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(1), tk::TListMark::Star);
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(2), tk::TListMark::Tick);
}

INSTANTIATE_TEST_SUITE_P(Scales, RememberingScaled, ::testing::Values(1, 2));

TEST_F(Remembering, NoStoreMeansNothingIsWrittenAnywhere) {
    frmGame->Profile = nullptr;
    // SetUp has already saved the defaults there. Without removing them the check for a missing
    // folder could not tell an old file from a new one.
    std::filesystem::remove_all(folder.root + "/config");
    OpenConfig();
    ClickControl(frmConfig->lblSound);
    KeyTo(frmConfig, kEnter);
    PlayLevel(1);
    EndLevel(true);
    EXPECT_FALSE(std::filesystem::exists(folder.paths.ConfigDir));
    EXPECT_FALSE(std::filesystem::exists(folder.paths.StateDir));
    // The level was won, but the marks come from the profile, so without a store there is none to
    // show.
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(0));
}

} // namespace
} // namespace uitest
