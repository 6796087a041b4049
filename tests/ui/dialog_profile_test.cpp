// The dialogs and the end of a level write the profile: only what changed, and the New Game
// list ticks the won levels.
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/profile_fixture.h"

#include "toolkit/listbox.h"
#include "ui/remembered.h"

namespace uitest {
namespace {

constexpr std::uint16_t kEnter = 13, kEscape = 27;

class Remembering : public DialogFixture {
  protected:
    void SetUp() override {
        DialogFixture::SetUp();
        store = folder.Open();
        frmGame->Profile = store.get();
        store->SaveSettings(); // as start-up does: the defaults are on the disk
        defaults = ProfileFolder::Inode(folder.SettingsFile());
        ASSERT_NE(defaults, 0u);
    }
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
    EXPECT_EQ(*back, (TSettings{true, 2, ""}));
    const ino_t written = ProfileFolder::Inode(folder.SettingsFile());
    OpenConfig();
    KeyTo(frmConfig, kEnter); // OK without a change
    EXPECT_EQ(ProfileFolder::Inode(folder.SettingsFile()), written) << "nothing changed";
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
    EXPECT_EQ(back->Level, "Tutorial - Level 4");
}

TEST_F(Remembering, AWonLevelIsRecordedAndTickedInTheList) {
    PlayLevel(2);
    Ticks(30);
    const int timeLeft = Game->TimeLeft;
    EndLevel(true);
    const auto p = ParseProgress(ProfileFolder::Read(folder.ProgressFile()));
    ASSERT_TRUE(p);
    const TLevelProgress* rec = p->Find("Tutorial - Level 2");
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(rec->Won);
    EXPECT_EQ(rec->BestTime, timeLeft - 1) << "the winning tick counts its time too";
    EXPECT_EQ(rec->BestPercent, 100);
    EXPECT_TRUE(frmNew->lboxLevel->ItemMarked(1));
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(0));

    // The banner's ticks that follow write nothing more.
    const ino_t written = ProfileFolder::Inode(folder.ProgressFile());
    Ticks(100);
    EXPECT_EQ(ProfileFolder::Inode(folder.ProgressFile()), written);
}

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
    const tk::TPoint tip = ToWindow(frmNew, box.Left + row.Right - 4, box.Top + row.Top + 4);
    EXPECT_EQ(host.PixelAt(Win(frmNew), tip.X, tip.Y), tk::clWhite);
    EXPECT_TRUE(frmNew->lboxLevel->ItemMarked(3));
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(2));
}

TEST_F(Remembering, NoStoreMeansNothingIsWrittenAnywhere) {
    frmGame->Profile = nullptr;
    std::filesystem::remove_all(folder.root + "/config");
    OpenConfig();
    ClickControl(frmConfig->lblSound);
    KeyTo(frmConfig, kEnter);
    PlayLevel(1);
    EndLevel(true);
    EXPECT_FALSE(std::filesystem::exists(folder.paths.ConfigDir));
    EXPECT_FALSE(std::filesystem::exists(folder.paths.StateDir));
    EXPECT_FALSE(frmNew->lboxLevel->ItemMarked(0));
}

} // namespace
} // namespace uitest
