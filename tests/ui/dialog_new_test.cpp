// The New Game dialog: the level list, its preview, and OK starting the level in the main
// window.
#include "tests/ui/dialog_fixture.h"

#include "solver/generator.h"

#include <cstring>
#include <sstream>

namespace uitest {
namespace {

constexpr std::uint16_t kDown = 40, kEnd = 35, kUp = 38, kEnter = 13;

class NewGame : public DialogFixture {
  protected:
    // Every pixel of the preview against what the level and the sheet say; empty when equal.
    std::string PreviewMismatch(const LevelRecord* level, const char* sheetName = "MINISPRITES1") {
        const auto sheet = Sheet(sheetName);
        int bad = 0;
        std::ostringstream first;
        // 98 is eight cells of 12 pixels and a ring of 1 on either side: column c starts at x = 1
        // + 12 * (c - 1), which puts column 8 at 85.
        for (int y = 0; y < 98; ++y)
            for (int x = 0; x < 98; ++x) {
                // A null level is passed on as it is and stands for the empty preview.
                const tk::TColor want = ExpectedPreviewPixel(level, *sheet, x, y);
                const tk::TColor got = PreviewPixel(x, y);
                // The increment sits behind the inequality, so only mismatches count, and the old
                // value is 0 just once: the text names the first bad pixel in row order.
                if (got != want && bad++ == 0)
                    first << "first at " << x << "," << y << ": got " << std::hex << got << " want "
                          << want << std::dec;
            }
        if (bad == 0) return {};
        return std::to_string(bad) + " pixels differ, " + first.str();
    }

    // The four stocks, then the time: CountsOf and Dashes keep the same order, so the vectors
    // compare directly.
    std::vector<std::string> Counts() const {
        return {frmNew->lbl1->Caption(), frmNew->lbl2->Caption(), frmNew->lbl3->Caption(),
                frmNew->lbl4->Caption(), frmNew->lblTime->Caption()};
    }
    static std::vector<std::string> CountsOf(int n) { return CountsOf(Level(n)); }
    static std::vector<std::string> CountsOf(const LevelRecord& l) {
        return {std::to_string(l.Stock(1)), std::to_string(l.Stock(2)), std::to_string(l.Stock(3)),
                std::to_string(l.Stock(4)), std::to_string(l.time)};
    }
    static std::vector<std::string> Dashes() { return {"-", "-", "-", "-", "-"}; }

    // Is the board view exactly the bare background (no stones, no cursor)?
    bool BoardIsBare() const {
        // The background goes through PixelToColor to be comparable with BoardPixel; the first
        // difference ends the scan.
        for (int y = 0; y < BoardPixels; ++y)
            for (int x = 0; x < BoardPixels; ++x)
                if (BoardPixel(x, y) != tk::PixelToColor(Background->ScanLine(y)[x])) return false;
        return true;
    }
};

TEST_F(NewGame, RightAfterStartUpThePreviewIsEmptyAndEveryCountADash) {
    OpenNew();
    ASSERT_TRUE(frmNew->Visible());
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), -1);
    EXPECT_EQ(Counts(), Dashes());
    EXPECT_EQ(PreviewMismatch(nullptr), "");
}

// The first twenty entries come in groups of five, so "Normal - Level 5" is at 10 + 4 = 14, and
// the random ones take 20, 21 and 22.
TEST_F(NewGame, ListHoldsTheTwentyLevelsInOrderThenTheThreeRandomOnes) {
    const auto& items = frmNew->lboxLevel->Items();
    ASSERT_EQ(items.size(), 23u);
    EXPECT_EQ(items[0], "Tutorial - Level 1");
    EXPECT_EQ(items[6], "Easy - Level 2");
    EXPECT_EQ(items[14], "Normal - Level 5");
    EXPECT_EQ(items[19], "Hard - Level 5");
    EXPECT_EQ(items[20], "Random - Easy");
    EXPECT_EQ(items[21], "Random - Normal");
    EXPECT_EQ(items[22], "Random - Hard");
    EXPECT_EQ(frmNew->lboxLevel->VisibleRows(), 11);
}

TEST_F(NewGame, ClickedLevelShowsItsStocksTimeAndMiniStones) {
    // Level 2 has stocks of 0; level 4 has stones in all four corners, so column 8 row 1
    // must start at x 85, y 1 and column 1 row 8 at x 1, y 85.
    for (int row : {1, 3, 10, 0}) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Selecting a row leaves the dialog open, so it is opened in the first pass only.
        if (!frmNew->Visible()) OpenNew();
        ClickLevelRow(row);
        EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), row);
        EXPECT_EQ(Counts(), CountsOf(row + 1));
        EXPECT_EQ(PreviewMismatch(&Level(row + 1)), "");
    }
    // Relies on row 0 being the last one clicked. Literal numbers are used here because the loop
    // compares the captions only with the level table itself.
    EXPECT_EQ((Counts()), (std::vector<std::string>{"20", "20", "20", "20", "5000"}));
}

TEST_F(NewGame, CornerStonesOfLevelFourSitInsideTheRing) {
    OpenNew();
    ClickLevelRow(3);
    const auto sheet = Sheet("MINISPRITES1");
    // CellValue takes the column first, then the row. Both corners must hold stone 1, or the sheet
    // pixels read below belong to another stone.
    ASSERT_EQ(Level(4).CellValue(8, 1), 1);
    ASSERT_EQ(Level(4).CellValue(1, 8), 1);
    // The mini stone's corner pixel is keyed; its neighbours are the stone.
    const tk::TColor stoneTop = tk::PixelToColor(sheet->ScanLine(12)[1]);
    // Stone 1 starts at sheet row 12, so its pixel (0, 1) is row 13, column 0. In the preview that
    // is (85, 1 + 1) for column 8, row 1.
    const tk::TColor stoneLeft = tk::PixelToColor(sheet->ScanLine(13)[0]);
    EXPECT_EQ(PreviewPixel(86, 1), stoneTop);
    EXPECT_EQ(PreviewPixel(85, 2), stoneLeft);
    EXPECT_EQ(PreviewPixel(2, 85), stoneTop);
    EXPECT_EQ(PreviewPixel(1, 86), stoneLeft);
    // y 0 is the ring above the stone, and (97, 97) is the ring's last pixel.
    EXPECT_EQ(PreviewPixel(85, 0), tk::clBlack);
    EXPECT_EQ(PreviewPixel(97, 97), tk::clBlack);
}

TEST_F(NewGame, ArrowAndEndKeysUpdateThePreviewAtOnce) {
    OpenNew();
    ClickLevelRow(0);
    KeyTo(frmNew, kDown);
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 1);
    EXPECT_EQ(Counts(), CountsOf(2));
    EXPECT_EQ(PreviewMismatch(&Level(2)), "");
    KeyTo(frmNew, kEnd); // scrolls the list to its last entry, the hard random level
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 22);
    // Read after the End key, since selecting a random entry draws a new level.
    const LevelRecord* hard = frmNew->RandomLevels.Record(22);
    EXPECT_EQ(Counts(), CountsOf(*hard));
    EXPECT_EQ(PreviewMismatch(hard), "");
    // Three steps lead from 22 over the other two random entries to row 19, the last table level,
    // number 20.
    KeyTo(frmNew, kUp);
    KeyTo(frmNew, kUp);
    KeyTo(frmNew, kUp);
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 19);
    EXPECT_EQ(Counts(), CountsOf(20));
    EXPECT_EQ(PreviewMismatch(&Level(20)), "");
}

TEST_F(NewGame, CancelOrCloseBoxRestoresTheSelectionAndStartsNothing) {
    SoundOn = true;
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
        // A fresh start gives the second pass the same unselected list and idle game as the first;
        // without it level 4 would still be running.
        ShutDown();
        StartUp();
        ShowMain();
        SoundOn = true;
        // Nothing selected yet: a selection made and cancelled leaves none.
        OpenNew();
        ClickLevelRow(2);
        byCloseBox ? ClickCloseBox(frmNew) : ClickControl(frmNew->btnCancel);
        EXPECT_FALSE(frmNew->Visible());
        EXPECT_TRUE(frmGame->Enabled());
        EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), -1);
        EXPECT_EQ(Game->LevelNo, -1);
        EXPECT_EQ(Game->State, gsIdle);
        EXPECT_FALSE(frmGame->timer1->Enabled());
        EXPECT_TRUE(TakeCues().empty());
        // The restored selection is not drawn on hiding: the preview follows at its next paint.
        EXPECT_EQ(Counts(), CountsOf(3));
        OpenNew();
        EXPECT_EQ(Counts(), Dashes());
        EXPECT_EQ(PreviewMismatch(nullptr), "");

        // With level 4 chosen and started, a cancelled change goes back to level 4.
        ClickLevelRow(3);
        ClickControl(frmNew->btnOK);
        ASSERT_EQ(Game->LevelNo, 4);
        // Throws away the start cue, so that the empty list expected after the cancel covers only
        // what came later.
        TakeCues();
        Ticks(10);
        const std::int32_t timeLeft = Game->TimeLeft;
        OpenNew();
        ClickLevelRow(5);
        byCloseBox ? ClickCloseBox(frmNew) : ClickControl(frmNew->btnCancel);
        EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 3);
        EXPECT_EQ(Game->LevelNo, 4);
        // The timer runs on behind the dialog, so the time may be lower but not higher; a restart
        // would set it back to the level's full time.
        EXPECT_LE(Game->TimeLeft, timeLeft); // still the same game, still running
        EXPECT_TRUE(TakeCues().empty());
        OpenNew();
        EXPECT_EQ(Counts(), CountsOf(4));
        EXPECT_EQ(PreviewMismatch(&Level(4)), "");
    }
}

TEST_F(NewGame, OkWithALevelStartsItInTheMainWindow) {
    SoundOn = true;
    // Checked before the start, so that the changed board further down can be put down to the new
    // level.
    ASSERT_TRUE(BoardIsBare());
    OpenNew();
    ClickLevelRow(1); // "Tutorial - Level 2": stocks 5, 0, 5, 0 and 5000 ticks
    ClickControl(frmNew->btnOK);

    EXPECT_FALSE(frmNew->Visible());
    EXPECT_TRUE(frmGame->Enabled());
    EXPECT_EQ(Game->LevelNo, 2);
    EXPECT_EQ(Game->State, gsIntro);
    EXPECT_EQ(frmGame->gaugeTime->MinValue(), 0);
    EXPECT_EQ(frmGame->gaugeTime->MaxValue(), 5000);
    EXPECT_EQ(frmGame->gaugeTime->Progress(), 5000);
    EXPECT_EQ(frmGame->digiCur1->Value(), 5);
    EXPECT_EQ(frmGame->digiCur2->Value(), 0);
    EXPECT_EQ(frmGame->digiCur3->Value(), 5);
    EXPECT_EQ(frmGame->digiCur4->Value(), 0);
    EXPECT_EQ(TakeCues(), std::vector<int>{int(cueStart)});
    // The intro ticks every 100 ms; play later switches the timer to 10 ms.
    EXPECT_EQ(frmGame->timer1->Interval(), 100u);
    EXPECT_TRUE(frmGame->timer1->Enabled());
    EXPECT_FALSE(BoardIsBare()) << "the board was not redrawn when the level started";
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 1);
}

TEST_F(NewGame, OkWithoutASelectionStartsNothing) {
    SoundOn = true;
    OpenNew();
    ClickControl(frmNew->btnOK);
    EXPECT_FALSE(frmNew->Visible());
    EXPECT_TRUE(frmGame->Enabled());
    // OK with no row selected closes the dialog but does not count as accepted, so the game stays
    // idle.
    EXPECT_FALSE(frmNew->Accepted);
    EXPECT_EQ(Game->LevelNo, -1);
    EXPECT_EQ(Game->State, gsIdle);
    EXPECT_FALSE(frmGame->timer1->Enabled());
    EXPECT_TRUE(TakeCues().empty());
    EXPECT_TRUE(BoardIsBare());
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), -1);
}

TEST_F(NewGame, OkDuringARunningLevelStartsTheChosenOneAfresh) {
    struct Case {
        const char* what;
        int row; // the list row chosen for the second start
    } cases[] = {{"the same level again", 0}, {"another level", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShutDown();
        StartUp();
        ShowMain();
        SoundOn = true;
        OpenNew();
        ClickLevelRow(0);
        ClickControl(frmNew->btnOK);
        // 205 ticks take level 1 past its intro and well into play, so the gauge has dropped below
        // 5000 and a restart can be told from a game that just goes on.
        Ticks(4 + 1 + 200); // the intro, then the 10 ms beat
        ASSERT_EQ(Game->State, gsPlaying);
        ASSERT_EQ(frmGame->timer1->Interval(), 10u);
        ASSERT_LT(frmGame->gaugeTime->Progress(), 5000);
        TakeCues();

        OpenNew();
        // Row 0 is still selected from the first start, so the first case presses OK without
        // touching the list; only the second case clicks.
        if (c.row != frmNew->lboxLevel->ItemIndex()) ClickLevelRow(c.row);
        ClickControl(frmNew->btnOK);
        const LevelRecord& l = Level(c.row + 1);
        EXPECT_EQ(Game->LevelNo, c.row + 1);
        EXPECT_EQ(Game->State, gsIntro);
        EXPECT_EQ(Game->TimeLeft, l.time);
        EXPECT_EQ(frmGame->gaugeTime->MaxValue(), l.time);
        EXPECT_EQ(frmGame->gaugeTime->Progress(), l.time);
        EXPECT_EQ(frmGame->digiCur1->Value(), l.Stock(1));
        EXPECT_EQ(frmGame->digiCur3->Value(), l.Stock(3));
        // The timer was at 10 ms in play, so 100 shows that the new start reset it.
        EXPECT_EQ(frmGame->timer1->Interval(), 100u);
        EXPECT_EQ(TakeCues(), std::vector<int>{int(cueStart)});
    }
}

TEST_F(NewGame, OkAfterALostLevelStartsTheBannerAfresh) {
    OpenNew();
    ClickLevelRow(4); // 300 ticks
    ClickControl(frmNew->btnOK);
    // No piece is placed, so level 5 is lost when its 300 ticks run out; the remaining ticks let
    // the banner finish before the restart.
    Ticks(5 + 300 + 120); // intro, the time running out, then the whole dissolve
    ASSERT_EQ(Game->State, gsLost);
    ASSERT_FALSE(BannerActive());
    OpenNew();
    // No row is clicked: the selection kept from the first start is level 5 again.
    ClickControl(frmNew->btnOK);
    EXPECT_EQ(Game->State, gsIntro);
    EXPECT_EQ(BannerCount, BannerStartCount);
}

TEST_F(NewGame, IconsShowOnlyTheirBlackOutlines) {
    OpenNew();
    ClickLevelRow(3);
    SaveShot(frmNew, "dialog-new.png");
    for (const tk::TImage* icon :
         {frmNew->Image2, frmNew->Image3, frmNew->Image4, frmNew->Image5, frmNew->Image1}) {
        SCOPED_TRACE(icon->Name);
        const tk::TRect r = Rect(icon);
        int black = 0, white = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                // The icon's rectangle is in the dialog's coordinates, while the host reads pixels
                // by window position.
                const tk::TPoint p = ToWindow(frmNew, x, y);
                const tk::TColor c = host.PixelAt(Win(frmNew), p.X, p.Y);
                black += c == tk::clBlack;
                white += c == tk::clWhite;
            }
        EXPECT_GT(black, 20);
        EXPECT_EQ(white, 0) << "white should let the metal show through";
    }
}

TEST_F(NewGame, EachRandomEntryShowsAFreshProvenLevelAndOKStartsExactlyIt) {
    for (int entry : {22, 21, 20}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        if (!frmNew->Visible()) OpenNew();
        KeyTo(frmNew, kEnd);
        // End lands on 22, so entry 20 takes two steps up and entry 22 none.
        for (int i = 22; i > entry; --i)
            KeyTo(frmNew, kUp);
        ASSERT_EQ(frmNew->lboxLevel->ItemIndex(), entry);
        // A copy, not the pointer: the game is compared with the level as it was shown, whatever
        // happens to the stored record.
        const LevelRecord shown = *frmNew->RandomLevels.Record(entry);
        EXPECT_EQ(Counts(), CountsOf(shown));
        EXPECT_EQ(PreviewMismatch(&shown), "");
        // Runs the solver on the start position, so a generated level that cannot be won fails
        // here.
        EXPECT_TRUE(Solve(StartRecord(shown)).solved);
        if (entry == 22) SaveShot(frmNew, "dialog-new-random-hard.png");

        ClickControl(frmNew->btnOK);
        EXPECT_FALSE(frmNew->Visible());
        // -1 is also the value with no level started; the intro state on the next line tells the
        // two apart.
        EXPECT_EQ(Game->LevelNo, -1);
        EXPECT_EQ(Game->State, gsIntro);
        EXPECT_EQ(Game->TimeLeft, shown.time);
        EXPECT_EQ(frmGame->gaugeTime->MaxValue(), shown.time);
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(Game->GetStock(p), shown.Stock(p));
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                EXPECT_EQ(Game->CellAt(c, r).Value, shown.CellValue(c, r));
    }
}

TEST_F(NewGame, SelectingARandomEntryAgainDrawsAnotherLevel) {
    OpenNew();
    KeyTo(frmNew, kEnd);
    // Copied because the next selection of entry 22 replaces the level; a kept pointer could end
    // up comparing the record with itself.
    const LevelRecord first = *frmNew->RandomLevels.Record(22);
    KeyTo(frmNew, kUp);
    KeyTo(frmNew, kDown);
    const LevelRecord second = *frmNew->RandomLevels.Record(22);
    EXPECT_NE(std::memcmp(&first, &second, sizeof first), 0);
    // Repainting the preview is not a selection: the level stays.
    frmNew->DrawPreview();
    EXPECT_EQ(std::memcmp(frmNew->RandomLevels.Record(22), &second, sizeof second), 0);
}

TEST_F(NewGame, CancelKeepsTheRandomLevelThatWasShownAndTheTwentyStayAsTheyAre) {
    OpenNew();
    KeyTo(frmNew, kEnd);
    // Kept by value as the reference for the cancel below, which must bring back the record's
    // contents and not just row 22.
    const LevelRecord started = *frmNew->RandomLevels.Record(22);
    ClickControl(frmNew->btnOK);
    // Drawn anew and cancelled: the entry shows the level that was started.
    OpenNew();
    KeyTo(frmNew, kUp);
    KeyTo(frmNew, kDown);
    ClickControl(frmNew->btnCancel);
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 22);
    EXPECT_EQ(std::memcmp(frmNew->RandomLevels.Record(22), &started, sizeof started), 0);
    // A table level after a random one is the table's own.
    OpenNew();
    // The list has scrolled down to show entry 22, so a fixed row such as 0 may be out of view;
    // the top row can be clicked, and the assertion below makes sure it is a table level.
    ClickLevelRow(frmNew->lboxLevel->TopIndex());
    const int entry = frmNew->lboxLevel->ItemIndex();
    ASSERT_LT(entry, LevelCount);
    ClickControl(frmNew->btnOK);
    // The number must leave the -1 of the random level and follow the table again.
    EXPECT_EQ(Game->LevelNo, entry + 1);
    EXPECT_EQ(Game->TimeLeft, Level(entry + 1).time);
}

// After a win the dialog opens on the next entry, so F2 then Enter plays on; a loss keeps the
// level, and so does a win decided while the dialog is open (the player is choosing then).
TEST_F(NewGame, AfterAWinItOpensWithTheNextLevelSelected) {
    const auto win = [&] {
        for (auto& column : Game->Board)
            for (Cell& c : column)
                if (c.Value != 7) c.Value = 0;
        Tick();
        ASSERT_EQ(Game->State, gsWon);
    };
    OpenNew();
    ClickLevelRow(3);
    ClickControl(frmNew->btnOK);
    Ticks(4);
    win();
    OpenNew();
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 4);
    EXPECT_EQ(Counts(), CountsOf(5)) << "the preview follows";
    KeyTo(frmNew, kEnter);
    EXPECT_EQ(Game->LevelNo, 5);

    Ticks(4);
    Game->TimeLeft = 1;
    Tick();
    ASSERT_EQ(Game->State, gsLost);
    OpenNew();
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 4) << "a loss stays on its level";
    KeyTo(frmNew, kEnter);
    Ticks(4);
    OpenNew();
    KeyTo(frmNew, kDown);
    win(); // behind the dialog, where the player has moved on already
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 5);
    ClickControl(frmNew->btnCancel);
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), 4) << "the dialog's own Cancel, as always";

    // The last of the twenty leads on to the first generated entry; a generated level won
    // leaves its entry selected, with a fresh level drawn when the dialog opens.
    Game->LevelNo = LevelCount;
    frmNew->StartLevel();
    Ticks(4);
    win();
    OpenNew();
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), LevelCount);
    const LevelRecord first = *frmNew->RandomLevels.Record(LevelCount);
    KeyTo(frmNew, kEnter);
    Ticks(4);
    win();
    OpenNew();
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), LevelCount);
    EXPECT_NE(std::memcmp(frmNew->RandomLevels.Record(LevelCount), &first, sizeof first), 0)
        << "a new level to play";
}

} // namespace
} // namespace uitest
