// The main window's self-drawn frame, its window buttons, dragging and full-screen mode.
#include "ui/formGame.h"

#include "controls/ZeImage.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formEditor.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"
#include "ui/resource_picture.h"

#include <string>

namespace {

// With stretch on, the picture is scaled to w by h; that is how the single TITLEGRIP picture
// serves strips 10 and 187 pixels wide.
tk::TImage* FramePiece(tk::TForm* form, const char* resource, int x, int y, int w, int h,
                       bool stretch) {
    auto* i = new tk::TImage(form);
    i->SetParent(form);
    i->SetBounds(x, y, w, h);
    i->LoadPicture(resource);
    i->SetStretch(stretch);
    return i;
}

// The name is a resource prefix: BTNMINI loads BTNMINI1, BTNMINI2 and BTNMINI3.
TZeImage* WindowButton(tk::TForm* form, tk::TPanel* panel, const std::string& name, int x) {
    auto* b = new TZeImage(form);
    b->SetParent(panel);
    b->SetBounds(x, 0, 16, 18);
    b->SetPicture1(*ResourcePicture(name + "1"));
    b->SetPicture2(*ResourcePicture(name + "2"));
    b->SetPicture3(*ResourcePicture(name + "3"));
    return b;
}

} // namespace

void TfrmGame::BuildChrome() {
    // Painting order: later pieces cover earlier ones where they overlap.
    img8 = FramePiece(this, "FRAMEBR", 298, 212, 22, 28, true);
    img10 = FramePiece(this, "FRAMEBL", 0, 212, 22, 28, true);
    img1 = FramePiece(this, "FRAMETL", 0, 0, 6, 22, false);
    img2 = FramePiece(this, "TITLEGRIP", 6, 0, 10, 18, true);
    img4 = FramePiece(this, "TITLEGRIP", 75, 0, 187, 18, true);
    img6 = FramePiece(this, "FRAMETR", 314, 0, 6, 22, false);
    // Made after img4 because they share a column: img3 covers 16 to 75 and img4 begins at 75, so
    // the later piece shows there.
    img3 = FramePiece(this, "TITLEPLAIN", 16, 0, 60, 18, true);
    img5 = FramePiece(this, "TITLEPLAIN", 262, 0, 5, 18, true);
    img11 = FramePiece(this, "FRAMESIDE", 0, 18, 6, 194, true);
    img7 = FramePiece(this, "FRAMESIDE", 314, 18, 6, 194, true);
    img9 = FramePiece(this, "FRAMEBOTTOM", 22, 234, 276, 6, true);

    Label1 = new tk::TLabel(this);
    Label1->SetParent(this);
    Label1->SetAutoSize(false);
    // Lies over img3, the plain stretch of the title bar, with the same left edge and width.
    Label1->SetBounds(16, 2, 60, 14);
    Label1->SetAlignment(tk::TAlignment::Center);
    Label1->SetTransparent(true);
    tk::TFont f;
    f.Name = "Arial";
    f.Height = 11;
    f.Style = tk::TFontStyles(tk::TFontStyle::Bold);
    f.Color = tk::clBlack;
    Label1->SetFont(f);
    Label1->SetCaption("Tessivo");

    // 47 wide: the panel cuts off the last column of btnClose, so img6's outline stays.
    panel1 = new tk::TPanel(this);
    panel1->SetParent(this);
    panel1->SetBounds(267, 0, 47, 18);
    panel1->SetColor(tk::clBlack);
    btnMini = WindowButton(this, panel1, "BTNMINI", 0);
    btnMini->OnClick = [this](tk::TObject* s) { btnMiniClick(s); };
    btnMaxi = WindowButton(this, panel1, "BTNMAXI", 16);
    btnMaxi->OnClick = [this](tk::TObject* s) { btnMaxiClick(s); };
    btnClose = WindowButton(this, panel1, "BTNCLOSE", 32);
    btnClose->OnClick = [this](tk::TObject* s) { btnCloseClick(s); };

    OnHitTest = [this](tk::TObject* s, int x, int y, tk::THitTest usual) {
        return FrameHitTest(s, x, y, usual);
    };
}

void TfrmGame::PlaceAtStart() {
    FullScreen = false;
    tk::Application->OnDeactivate = [this](tk::TObject* s) { AppDeactivate(s); };
    tk::Application->OnRestore = [this](tk::TObject* s) { AppRestore(s); };
    tk::Application->OnMinimize = [this](tk::TObject* s) { AppMinimize(s); };
    const int left = (tk::Screen->Width() - kGameWidth) / 3;
    const int top = (tk::Screen->Height() - kGameHeight) / 3;
    SetBounds(left, top, kGameWidth, kGameHeight);
    SavedLeft = left;
    SavedTop = top;
}

// The windowed panels answer for their own areas before this is asked, so only the frame
// pieces and the title drag the window.
tk::THitTest TfrmGame::FrameHitTest(tk::TObject*, int, int, tk::THitTest usual) {
    // Calling the client area a caption makes the system drag the window by it. In full screen the
    // usual answer stands, so the window stays at 0, 0.
    if (usual == tk::THitTest::Client && !FullScreen) return tk::THitTest::Caption;
    return usual;
}

void TfrmGame::SetTopmost(bool onTop) {
    const tk::TFormStyle style = onTop ? tk::TFormStyle::StayOnTop : tk::TFormStyle::Normal;
    SetFormStyle(style);
    tk::TForm* dialogs[] = {frmAbout, frmConfig, frmNew, frmHelp,
                            frmNew ? frmNew->frmEditor : nullptr};
    for (tk::TForm* d : dialogs)
        if (d) d->SetFormStyle(style);
}

bool TfrmGame::EnterFullScreen() {
    if (!tk::Screen->ChangeDisplayMode(kGameWidth, kGameHeight, 16)) return false;
    if (!inFullMode_) {
        SavedLeft = Left();
        SavedTop = Top();
    }
    inFullMode_ = true;
    SetTopmost(true);
    SetBounds(0, 0, Width(), Height());
    return true;
}

// Also called out of full screen (minimise, close): then it only puts the window back at the
// saved position.
void TfrmGame::LeaveFullScreen() {
    // The display goes back first, because a saved position such as 533, 280 lies outside a 320 by
    // 240 screen.
    tk::Screen->RestoreDisplayMode();
    inFullMode_ = false;
    SetBounds(SavedLeft, SavedTop, Width(), Height());
    SetTopmost(false);
}

void TfrmGame::btnMaxiClick(tk::TObject*) {
    if (!FullScreen) {
        FullScreen = EnterFullScreen();
    } else {
        // Cleared here, unlike when minimising, so that a later restore does not enter full screen
        // again.
        FullScreen = false;
        LeaveFullScreen();
    }
}

// FullScreen is kept: a game minimised from full screen returns to it when restored.
void TfrmGame::btnMiniClick(tk::TObject*) {
    SetPaused(true);
    if (!FullScreen) {
        SavedLeft = Left();
        SavedTop = Top();
    }
    LeaveFullScreen();
    tk::Application->Minimize();
}

void TfrmGame::btnCloseClick(tk::TObject*) {
    // Gives back the display mode before the window closes.
    LeaveFullScreen();
    Close();
}

void TfrmGame::AppDeactivate(tk::TObject*) {
    if (!FullScreen) return;
    SetPaused(true);
    LeaveFullScreen();
    tk::Application->Minimize();
}

void TfrmGame::AppRestore(tk::TObject*) {
    // If the display mode is refused this time, FullScreen becomes false and the game goes on in
    // its window.
    if (FullScreen) FullScreen = EnterFullScreen();
}

// However the game was minimised (its button, leaving full screen, the window manager), the
// level waits, and stays paused when the game comes back.
void TfrmGame::AppMinimize(tk::TObject*) {
    SetPaused(true);
}
