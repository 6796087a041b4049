// New Game beyond the table: every level's code shown, a code typed or pasted to play its
// level, a mistyped one refused, the levels a player made listed with their records, and the
// way to the editor and back.
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/profile_fixture.h"

#include "model/level_code.h"
#include "profile/made_levels.h"
#include "toolkit/stdctrls/edit.h"
#include "ui/editor_board.h"
#include "ui/formEditor.h"
#include "ui/remembered.h"

#include <cstring>

namespace uitest {
namespace {

constexpr std::uint16_t kEnter = 13, kA = 65, kV = 86, kDelete = 46;
constexpr int kFirstMade = LevelCount + RandomEntries;

LevelRecord Stairs() {
    LevelRecord r{};
    r.grid[9] = 2;  // B2: a B
    r.grid[10] = 1; // C2: an A
    r.stock[2] = 3;
    r.time = 2000;
    return r;
}

class NewGameCodes : public DialogFixture {
  protected:
    void SetUp() override {
        DialogFixture::SetUp();
        store = folder.Open();
        frmGame->Profile = store.get();
        ApplyRemembered(*store);
        OpenNew();
    }
    void TearDown() override {
        if (frmGame) frmGame->Profile = nullptr;
        DialogFixture::TearDown();
    }
    // Everything in the code field replaced, as a player does with Ctrl+A and a paste.
    void PasteCode(const std::string& text) {
        ClickControl(frmNew->editCode);
        host.SetClipboardText(text);
        host.SetModifiers(tk::hsCtrl);
        KeyTo(frmNew, kA);
        KeyTo(frmNew, kV);
        host.SetModifiers(0);
    }
    bool BoardIs(const LevelRecord& r) const {
        for (int c = 1; c <= 8; ++c)
            for (int row = 1; row <= 8; ++row)
                if (Game->CellAt(c, row).Value != r.CellValue(c, row)) return false;
        return true;
    }

    ProfileFolder folder;
    std::unique_ptr<TProfileStore> store;
};

TEST_F(NewGameCodes, TheSelectedLevelShowsItsCode) {
    ClickLevelRow(0);
    EXPECT_EQ(frmNew->editCode->Text(), "432S4");
    ClickLevelRow(4);
    EXPECT_EQ(frmNew->editCode->Text(), LevelCode(Level(5)));
    SaveShot(frmNew, "new-game-code.png");
}

TEST_F(NewGameCodes, ACodeOfAListedLevelSelectsIt) {
    ClickLevelRow(0);
    PasteCode(LevelCode(Level(7)));
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 6);
    EXPECT_EQ(frmNew->lbl1->Caption(), std::to_string(Level(7).Stock(1)));
}

TEST_F(NewGameCodes, AnyOtherCodePlaysItsLevelUnrecorded) {
    ClickLevelRow(0);
    PasteCode(LevelCode(Stairs()));
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), -1);
    EXPECT_EQ(frmNew->lblTime->Caption(), "2000");
    EXPECT_EQ(frmNew->lbl3->Caption(), "3");
    KeyTo(frmNew, kEnter);
    EXPECT_FALSE(frmNew->Visible());
    EXPECT_EQ(Game->LevelNo, -1);
    EXPECT_TRUE(BoardIs(Stairs()));
    EXPECT_EQ(frmNew->ChosenEntry, -1);
}

TEST_F(NewGameCodes, AMistypedCodeIsSaidAndChangesNothing) {
    ClickLevelRow(2);
    std::string code = LevelCode(Stairs());
    code[3] = code[3] == 'Q' ? 'R' : 'Q';
    PasteCode(code);
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), -1);
    EXPECT_EQ(frmNew->lblRecord->Caption(), "Not a level code: check it and try again.");
    const int before = Game->LevelNo;
    KeyTo(frmNew, kEnter);
    EXPECT_TRUE(frmNew->Visible()) << "OK on a wrong code starts nothing";
    EXPECT_EQ(Game->LevelNo, before);
    EXPECT_EQ(Game->State, gsIdle);
    // Clearing the field and picking a level is as before.
    host.SetModifiers(tk::hsCtrl);
    KeyTo(frmNew, kA);
    host.SetModifiers(0);
    KeyTo(frmNew, kDelete);
    ClickLevelRow(2);
    EXPECT_EQ(frmNew->lblRecord->Caption(), "");
}

TEST_F(NewGameCodes, MadeLevelsAreListedAfterTheRandomEntriesWithTheirRecords) {
    std::string why;
    TMadeLevel made{"Stairs", Stairs()};
    ASSERT_TRUE(frmNew->SaveMade(made, why)) << why;
    ASSERT_EQ(frmNew->lboxLevel->Count(), kFirstMade + 1);
    EXPECT_EQ(frmNew->lboxLevel->Items()[kFirstMade], "Stairs");
    // Kept in its folder, for the next start.
    TMadeLevels again(MadeLevelsFolder(folder.paths.DataDir), {});
    again.Load();
    ASSERT_EQ(again.Levels().size(), 1u);
    frmNew->lboxLevel->SetItemIndex(kFirstMade);
    frmNew->DrawPreview();
    EXPECT_EQ(frmNew->editCode->Text(), LevelCode(Stairs()));
    KeyTo(frmNew, kEnter);
    ASSERT_TRUE(BoardIs(Stairs()));
    // Won: recorded under its name, and marked in the list.
    Ticks(4);
    for (auto& column : Game->Board)
        for (Cell& c : column)
            c.Value = 0;
    Tick();
    ASSERT_EQ(Game->State, gsWon);
    EXPECT_TRUE(store->Progress.Won("Stairs"));
    EXPECT_EQ(frmNew->lboxLevel->ItemMark(kFirstMade), tk::TListMark::Tick);
}

TEST_F(NewGameCodes, MakeALevelStartsFromTheShownOneAndClosesBackToNewGame) {
    ClickLevelRow(1);
    ClickControl(frmNew->btnMake);
    TfrmEditor* editor = frmNew->frmEditor;
    ASSERT_TRUE(editor->Visible());
    EXPECT_FALSE(frmNew->Visible());
    EXPECT_FALSE(frmGame->Enabled());
    EXPECT_EQ(editor->board->Value(3, 2), Level(2).CellValue(3, 2));
    ClickControl(editor->btnClose);
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(frmNew->Visible());
    EXPECT_FALSE(frmGame->Enabled());
    // Saved from the editor: in the list when New Game is back.
    ClickControl(frmNew->btnMake);
    editor->editName->SetText("Second");
    ClickControl(editor->btnSave);
    EXPECT_EQ(frmNew->lboxLevel->Items().back(), "Second");
    // Try it plays it at once, recorded under its name.
    ClickControl(editor->btnTry);
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(frmGame->Enabled());
    EXPECT_EQ(frmNew->ChosenEntry, frmNew->lboxLevel->Count() - 1);
    EXPECT_EQ(Game->State, gsIntro);
}

TEST_F(NewGameCodes, ALevelGivenByItsCodeStartsAsOKWouldStartIt) {
    // As --level does once the main window is up.
    KeyTo(frmNew, 27);
    frmNew->PlayCode(Level(3));
    EXPECT_EQ(Game->LevelNo, 3) << "a built-in level is that level, recorded as it";
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 2);
    EXPECT_EQ(Game->State, gsIntro);
    frmNew->PlayCode(Stairs());
    EXPECT_EQ(Game->LevelNo, -1);
    EXPECT_EQ(frmNew->ChosenEntry, -1);
    EXPECT_TRUE(BoardIs(Stairs()));
}

} // namespace
} // namespace uitest
