// What the three dialogs share: shown without blocking, centred, the main window shut off
// from input while they show, and the play timer running on behind them.
#include "tests/ui/dialog_fixture.h"

#include "controls/ZeImage.h"

namespace uitest {
namespace {

// Puts the New Game, Configure and About dialogs through the same checks from one table. Each
// table row tells how to reach a dialog: the main form's button that opens it, the form itself and
// the buttons that close it. The fixture turns a row into clicks, so the tests open and close
// dialogs as a player does and then compare the toolkit's state with what the headless host
// recorded. The tests loop over the rows within one running program, so each round must close its
// dialog before the next one opens.
constexpr std::uint16_t kRight = 39, kEnter = 13;

enum class Closer { OkButton, CancelButton, CloseBox };

// The form and its buttons are fetched by functions, so the form globals are read at each call and
// not when the table is initialised, before a test has run. The opener is a member pointer for the
// same reason: it is applied to frmGame only at the click.
struct DialogCase {
    const char* name;
    TZeImage* TfrmGame::*opener;
    tk::TForm* (*dialog)();
    TZeButton* (*ok)();
    TZeButton* (*cancel)(); // null: the About box has only OK
};

const DialogCase kDialogs[] = {
    {"New Game", &TfrmGame::btnNew, [] { return static_cast<tk::TForm*>(frmNew); },
     [] { return frmNew->btnOK; }, [] { return frmNew->btnCancel; }},
    {"Configure", &TfrmGame::btnConfig, [] { return static_cast<tk::TForm*>(frmConfig); },
     [] { return frmConfig->btnOK; }, [] { return frmConfig->btnCancel; }},
    {"About", &TfrmGame::btnAbout, [] { return static_cast<tk::TForm*>(frmAbout); },
     [] { return frmAbout->ZeButton1; }, nullptr},
};

class EveryDialog : public DialogFixture {
  protected:
    // Returns the form whether or not the click opened it, so the caller has to check Visible.
    tk::TForm* Open(const DialogCase& d) {
        ClickControl(frmGame->*d.opener);
        return d.dialog();
    }
    // CancelButton may be asked only of a row whose cancel is not null, as the pointer is called
    // unchecked.
    void CloseBy(const DialogCase& d, Closer how) {
        switch (how) {
        case Closer::OkButton:
            ClickControl(d.ok());
            break;
        case Closer::CancelButton:
            ClickControl(d.cancel());
            break;
        case Closer::CloseBox:
            ClickCloseBox(d.dialog());
            break;
        }
    }
};

TEST_F(EveryDialog, OpensCentredOverADisabledMainWindowAndClosesEveryWay) {
    // The rows stand in the order of kDialogs, since one index i reads both arrays.
    struct Shape {
        const char* title;
        int clientWidth, clientHeight;
    } shapes[] = {// New Game has a row for level codes and the editor below its original 175.
                  {"New Game", 300, 203},
                  {"Configure Tessivo", 310, 191},
                  {"About Tessivo", 241, 131}};
    for (int i = 0; i < 3; ++i) {
        const DialogCase& d = kDialogs[i];
        for (Closer how : {Closer::OkButton, Closer::CancelButton, Closer::CloseBox}) {
            if (how == Closer::CancelButton && !d.cancel) continue;
            SCOPED_TRACE(std::string(d.name) + " closed by " +
                         (how == Closer::OkButton       ? "OK"
                          : how == Closer::CancelButton ? "Cancel"
                                                        : "the close box"));
            tk::TForm* f = Open(d);
            ASSERT_TRUE(f->Visible());
            EXPECT_EQ(f->Caption(), shapes[i].title);
            EXPECT_EQ(f->BorderStyle(), tk::TBorderStyle::ToolWindow);
            EXPECT_EQ(f->ClientWidth(), shapes[i].clientWidth);
            EXPECT_EQ(f->ClientHeight(), shapes[i].clientHeight);
            EXPECT_FALSE(frmGame->Enabled());
            const auto& w = host.Get(Win(f));
            EXPECT_TRUE(w.visible);
            // Centred on a desktop of 1024 by 768. The division drops a half pixel: a window 301
            // wide would start at (1024 - 301) / 2 = 361.
            EXPECT_EQ(w.left, (1024 - f->Width()) / 2);
            EXPECT_EQ(w.top, (768 - f->Height()) / 2);
            CloseBy(d, how);
            EXPECT_FALSE(f->Visible());
            EXPECT_FALSE(host.Get(Win(f)).visible);
            EXPECT_TRUE(frmGame->Enabled());
        }
    }
}

TEST_F(EveryDialog, MainWindowIgnoresMouseAndKeysWhileOneShows) {
    PlayLevel(1);
    // With sound off no cue is played, and the check for no cues below would pass even if the main
    // window had taken the input.
    SoundOn = true;
    for (const DialogCase& d : kDialogs) {
        SCOPED_TRACE(d.name);
        tk::TForm* f = Open(d);
        // Empties the record of cues, so that what is found later comes from the input sent below.
        TakeCues();
        const auto x = Game->CursorX, shape = Game->Shape;
        const auto stock = Game->GetStock(shape);
        host.KeyDown(Win(frmGame), kRight);
        host.KeyUp(Win(frmGame), kRight);
        host.KeyDown(Win(frmGame), kEnter);
        host.KeyUp(Win(frmGame), kEnter);
        Pump();
        const tk::TPoint far = BoardPoint(150, 150);
        host.Click(Win(frmGame), far.X, far.Y, tk::HostButton::Right);
        host.Click(Win(frmGame), far.X, far.Y);
        Pump();
        // The openers are tried as well. The round's own dialog is already showing, so the loop
        // below looks only at the other two.
        ClickControl(frmGame->btnAbout);
        ClickControl(frmGame->btnNew);
        EXPECT_EQ(Game->CursorX, x);
        EXPECT_EQ(Game->Shape, shape);
        EXPECT_EQ(Game->GetStock(shape), stock);
        EXPECT_TRUE(TakeCues().empty());
        for (const DialogCase& other : kDialogs) {
            if (other.dialog() != f) {
                EXPECT_FALSE(other.dialog()->Visible()) << other.name << " opened behind";
            }
        }
        ClickCloseBox(f);
        // Back in charge once the dialog is gone.
        KeyTo(frmGame, kRight);
        // The key that was ignored above now gives exactly one cue, which shows that the open
        // dialog had stopped it and not the state of the game.
        EXPECT_EQ(TakeCues(), std::vector<int>{int(cueMove)});
    }
}

TEST_F(EveryDialog, RunningLevelIsLostBehindAnOpenDialog) {
    for (const DialogCase& d : kDialogs) {
        SCOPED_TRACE(d.name);
        PlayLevel(5); // 300 ticks
        tk::TForm* f = Open(d);
        // The time is read after the dialog has opened, so the drop seen below happened wholly
        // behind it.
        const std::int32_t before = Game->TimeLeft;
        Ticks(50);
        EXPECT_LT(Game->TimeLeft, before);
        EXPECT_LT(frmGame->gaugeTime->Progress(), before);
        // 50 and 300 ticks make 350, more than the 300 the level has, so the clock runs out on the
        // way and has to stop at 0.
        Ticks(300);
        EXPECT_EQ(Game->State, gsLost);
        EXPECT_EQ(Game->TimeLeft, 0);
        EXPECT_EQ(frmGame->digiTime->Value(), 0);
        EXPECT_TRUE(f->Visible());
        ClickCloseBox(f);
    }
}

TEST_F(EveryDialog, InFullScreenIsCentredOnTheSmallScreenAndStaysOnTop) {
    host.SetFullScreenGranted(true);
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(frmGame->FullScreen);
    for (const DialogCase& d : kDialogs) {
        SCOPED_TRACE(d.name);
        tk::TForm* f = Open(d);
        const auto& w = host.Get(Win(f));
        EXPECT_EQ(w.left, (320 - f->Width()) / 2);
        EXPECT_EQ(w.top, (240 - f->Height()) / 2);
        EXPECT_TRUE(w.stayOnTop);
        // Calling back() on an empty list is undefined, so this must stop the test first. The list
        // runs from the bottom window to the top one.
        ASSERT_FALSE(host.ZOrder().empty());
        EXPECT_EQ(host.ZOrder().back(), Win(f));
        CloseBy(d, Closer::OkButton);
    }
    // Back in normal mode they are ordinary windows again.
    ClickControl(frmGame->btnMaxi);
    // The same forms are shown again, so a stay-on-top flag or a position left over from full
    // screen would be seen here.
    for (const DialogCase& d : kDialogs) {
        tk::TForm* f = Open(d);
        EXPECT_FALSE(host.Get(Win(f)).stayOnTop) << d.name;
        EXPECT_EQ(host.Get(Win(f)).left, (1024 - f->Width()) / 2) << d.name;
        ClickCloseBox(f);
    }
}

} // namespace
} // namespace uitest
