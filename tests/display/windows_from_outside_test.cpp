// Other programs acting on the game's windows: destroying or unmapping one of them, or changing
// the screen under them. The game either carries on with what it needs or ends cleanly; the
// main window is never left disabled behind a dialog that is gone.
#include "tests/ui/dialog_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace uitest {
namespace {

struct DialogCase {
    const char* name;
    TZeImage* TfrmGame::*opener;
    tk::TForm* (*dialog)();
};

const DialogCase kDialogs[] = {
    {"New Game", &TfrmGame::btnNew, [] { return static_cast<tk::TForm*>(frmNew); }},
    {"Configure", &TfrmGame::btnConfig, [] { return static_cast<tk::TForm*>(frmConfig); }},
    {"About", &TfrmGame::btnAbout, [] { return static_cast<tk::TForm*>(frmAbout); }},
};

class FromOutside : public DialogFixture {
  protected:
    tk::TForm* Open(const DialogCase& d) {
        ClickControl(frmGame->*d.opener);
        return d.dialog();
    }
};

TEST_F(FromOutside, ADestroyedDialogClosesAndOpensAgainInANewWindow) {
    for (const DialogCase& d : kDialogs) {
        SCOPED_TRACE(d.name);
        tk::TForm* f = Open(d);
        ASSERT_TRUE(f->Visible());
        ASSERT_FALSE(frmGame->Enabled());
        const tk::WindowId old = Win(f);
        testing::internal::CaptureStderr();
        host.DestroyFromOutside(old);
        Pump();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(frmGame->Enabled()) << "the main window is left disabled";
        EXPECT_FALSE(app->Terminated());

        Open(d);
        ASSERT_TRUE(f->Visible());
        EXPECT_NE(Win(f), 0u);
        EXPECT_NE(Win(f), old);
        ASSERT_NE(host.Find(Win(f)), nullptr);
        EXPECT_TRUE(host.Get(Win(f)).visible);
        EXPECT_EQ(host.Get(Win(f)).owner, Win(frmGame));
        EXPECT_FALSE(frmGame->Enabled());
        ClickCloseBox(f);
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(frmGame->Enabled());
    }
}

TEST_F(FromOutside, AnUnmappedDialogCountsAsClosed) {
    for (const DialogCase& d : kDialogs) {
        SCOPED_TRACE(d.name);
        tk::TForm* f = Open(d);
        const tk::WindowId w = Win(f);
        host.WithdrawFromOutside(w);
        Pump();
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(frmGame->Enabled()) << "the main window is left disabled";
        // Back in charge: the main window takes keys again, and the dialog opens as before.
        Open(d);
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(Win(f), w);
        EXPECT_TRUE(host.Get(w).visible);
        ClickCloseBox(f);
    }
}

TEST_F(FromOutside, AnUnmappedMainWindowIsShownAgain) {
    const tk::WindowId m = Win(frmGame);
    host.WithdrawFromOutside(m);
    EXPECT_FALSE(host.Get(m).visible);
    Pump();
    EXPECT_TRUE(frmGame->Visible());
    EXPECT_TRUE(host.Get(m).visible);
    EXPECT_FALSE(app->Terminated());
}

struct MainLostCase {
    const char* name;
    bool fullScreen;
    const DialogCase* open;
};
void PrintTo(const MainLostCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowLost : public FromOutside, public testing::WithParamInterface<MainLostCase> {};

TEST_P(MainWindowLost, EndsTheGameWithOneLine) {
    const MainLostCase& c = GetParam();
    if (c.fullScreen) {
        ClickControl(frmGame->btnMaxi);
        ASSERT_TRUE(host.InFullScreen());
    }
    if (c.open) Open(*c.open);
    testing::internal::CaptureStderr();
    host.DestroyFromOutside(Win(frmGame));
    Pump();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("destroyed by another program"), std::string::npos) << err;
    EXPECT_EQ(frmGame->WindowHandle(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowLost,
                         testing::Values(MainLostCase{"windowed", false, nullptr},
                                         MainLostCase{"full_screen", true, nullptr},
                                         MainLostCase{"behind_About", false, &kDialogs[2]}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FromOutside, AShrunkenScreenKeepsTheWindowsOnIt) {
    frmGame->SetBounds(900, 700, frmGame->Width(), frmGame->Height());
    Pump();
    host.ChangeScreen(640, 480);
    Pump();
    const auto& m = host.Get(Win(frmGame));
    EXPECT_EQ(m.left, 640 - frmGame->Width());
    EXPECT_EQ(m.top, 480 - frmGame->Height());
    EXPECT_EQ(frmGame->Left(), m.left);

    // A dialog centred on the old screen comes onto the new one as well.
    tk::TForm* about = Open(kDialogs[2]);
    host.ChangeScreen(320, 200);
    Pump();
    for (const tk::TForm* f :
         {static_cast<const tk::TForm*>(frmGame), static_cast<const tk::TForm*>(about)}) {
        const auto& w = host.Get(Win(f));
        EXPECT_GE(w.left, 0);
        EXPECT_GE(w.top, 0);
        EXPECT_LE(w.left + w.width, 320);
        // Taller than the screen: the caption and its buttons stay on it.
        EXPECT_LE(w.top, std::max(0, 200 - w.height));
    }

    // A window that is on the new screen stays where it is.
    ClickCloseBox(about);
    frmGame->SetBounds(10, 20, frmGame->Width(), frmGame->Height());
    host.ChangeScreen(1024, 768);
    Pump();
    EXPECT_EQ(host.Get(Win(frmGame)).left, 10);
    EXPECT_EQ(host.Get(Win(frmGame)).top, 20);
}

TEST_F(FromOutside, AScreenChangeInFullScreenKeepsTheLogicalScreen) {
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(host.InFullScreen());
    const tk::TPoint before{frmGame->Left(), frmGame->Top()};
    host.ChangeScreen(800, 600);
    Pump();
    EXPECT_EQ(tk::Screen->Width(), 320);
    EXPECT_EQ(tk::Screen->Height(), 240);
    EXPECT_EQ(frmGame->Left(), before.X);
    EXPECT_EQ(frmGame->Top(), before.Y);
    // Leaving full screen lands on the new screen, even where the place the window had before
    // full screen is no longer on it.
    host.ChangeScreen(400, 300);
    Pump();
    ClickControl(frmGame->btnMaxi);
    ASSERT_FALSE(host.InFullScreen());
    Pump();
    EXPECT_EQ(tk::Screen->Width(), 400);
    const auto& m = host.Get(Win(frmGame));
    EXPECT_GE(m.left, 0);
    EXPECT_GE(m.top, 0);
    EXPECT_LE(m.left + m.width, 400);
    EXPECT_LE(m.top + m.height, 300);
}

} // namespace
} // namespace uitest
