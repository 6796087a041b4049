/*
 * Builds the main window and its play area, sets the state a fresh game begins in, and undoes the
 * program-wide hooks at the end. The constructor stores the handlers, lays out the frame and the
 * body, and prepares the play timer without starting it. FormCreate then needs the finished layout
 * and an existing Game, because it sizes the off-screen board from pboxGame and resets the cursor
 * and piece. FormDestroy releases that buffer and detaches the application events. The small
 * builders give each control the form as owner and the panel as parent.
 */
#include "ui/formGame.h"

#include "controls/ZeBitmap.h"
#include "controls/ZeDigi.h"
#include "controls/ZeGauge.h"
#include "controls/ZeImage.h"
#include "model/unitGame.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/resource_picture.h"

#include <string>

TfrmGame* frmGame = nullptr;

namespace {

TZeDigi* MakeDigi(tk::TWinControl* parent, const tk::TBitmap& strip, int x, int y, int count) {
    auto* d = new TZeDigi(parent->Owner());
    d->SetParent(parent);
    d->SetDigits(strip);
    d->SetDigitCount(std::int16_t(count));
    d->SetLeft(x);
    d->SetTop(y);
    return d;
}

// Piece 2, for example, takes PIECE2A as picture 1 and PIECE2B as picture 2. SelectShape later
// sets 1 on the piece being left and 2 on the one chosen, so whichPic must follow the same
// convention.
TZeBitmap* MakeIndicator(tk::TWinControl* parent, int piece, int y, std::uint8_t whichPic) {
    auto* p = new TZeBitmap(parent->Owner());
    p->SetParent(parent);
    p->SetBounds(183, y, 23, 23);
    const std::string n = std::to_string(piece);
    p->SetPicture1(*ResourcePicture("PIECE" + n + "A"));
    p->SetPicture2(*ResourcePicture("PIECE" + n + "B"));
    p->SetWhichPic(whichPic);
    return p;
}

TZeImage* MakeCommandButton(tk::TWinControl* parent, const std::string& word, int y) {
    auto* b = new TZeImage(parent->Owner());
    b->SetParent(parent);
    b->SetBounds(236, y, 52, 16);
    b->SetPicture1(*ResourcePicture("BTN" + word + "1"));
    b->SetPicture2(*ResourcePicture("BTN" + word + "2"));
    b->SetPicture3(*ResourcePicture("BTN" + word + "3"));
    return b;
}

tk::TImage* MakeIcon(tk::TWinControl* parent, const std::string& resource, int x, int y) {
    auto* i = new tk::TImage(parent->Owner());
    i->SetParent(parent);
    i->SetBounds(x, y, 14, 18);
    i->LoadPicture(resource);
    i->SetTransparent(true);
    return i;
}

// Auto-sizing goes off before the bounds are set, so the 90 pixel box keeps its width whatever the
// caption and the alignment has room to act in.
tk::TShadowLabel* MakeShadowLabel(tk::TWinControl* parent, int y, const std::string& caption,
                                  tk::TAlignment align, const tk::TFont& font) {
    auto* l = new tk::TShadowLabel(parent->Owner());
    l->SetParent(parent);
    l->SetAutoSize(false);
    l->SetBounds(217, y, 90, 13);
    l->SetTransparent(true);
    l->SetAlignment(align);
    l->SetFont(font);
    l->SetShadowColor(tk::clBlack);
    l->SetShadowPos(tk::TShadowPosition::RightBottom);
    l->SetCaption(caption);
    return l;
}

tk::TFont Arial(int height, tk::TColor color, bool bold = false) {
    tk::TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Color = color;
    f.Style = bold ? tk::TFontStyles(tk::TFontStyle::Bold) : tk::TFontStyles(0);
    return f;
}

} // namespace

TfrmGame::TfrmGame(tk::TComponent* owner) : tk::TForm(owner) {
    SetCaption("Tessivo");
    // The window has no system border because BuildChrome draws the frame inside the client area.
    SetBorderStyle(tk::TBorderStyle::None);
    SetClientSize(kGameWidth, kGameHeight);
    SetColor(tk::clBlack);
    OnCreate = [this](tk::TObject* s) { FormCreate(s); };
    OnDestroy = [this](tk::TObject* s) { FormDestroy(s); };
    OnKeyDown = [this](tk::TObject* s, std::uint16_t& key, tk::TShiftState sh) {
        FormKeyDown(s, key, sh);
    };

    BuildChrome();
    BuildBody();

    timer1 = new tk::TTimer(this);
    // The timer is created stopped, so no tick can reach timer1Timer before FormCreate has run.
    timer1->SetEnabled(false);
    timer1->SetInterval(10);
    timer1->OnTimer = [this](tk::TObject* s) { timer1Timer(s); };
    // Lets the loop skip waking while a tick would change nothing; PlayLoopAtRest must therefore
    // cover every effect timer1Timer can have.
    timer1->AtRest = [this] { return PlayLoopAtRest(); };
}

// Defaulted here rather than in the header, where TBitmap is only declared and BoardBuffer could
// not be destroyed.
TfrmGame::~TfrmGame() = default;

void TfrmGame::BuildBody() {
    panel2 = new tk::TPanel(this);
    panel2->SetParent(this);
    // Leaves room for the frame: 6 + 308 + 6 makes the 320 width, 18 + 216 + 6 the 240 height.
    // Positions below are relative to this panel.
    panel2->SetBounds(6, 18, 308, 216);
    panel2->SetColor(tk::clBlack);

    // Made before the other children, so they are painted over it.
    imgBack = new tk::TImage(this);
    imgBack->SetParent(panel2);
    imgBack->SetBounds(0, 0, 308, 216);
    imgBack->LoadPicture("GAMEBACK");

    const auto digits = ResourcePicture("DIGITS");
    digiTime = MakeDigi(panel2, *digits, 39, 196, 4);
    digiPercent = MakeDigi(panel2, *digits, 125, 196, 4);

    gaugeTime = new TZeGauge(this);
    gaugeTime->SetParent(panel2);
    gaugeTime->SetBounds(8, 178, 157, 5);
    gaugeTime->SetBoxColor(tk::RGB(100, 200, 250));
    gaugeTime->SetBoxCount(39);
    gaugeTime->SetBoxWidth(4);
    // Starts full at 500; timer1Timer takes one off for each counted tick, together with TickTime.
    // The 39 boxes of 4 pixels fill 156 of the 157.
    gaugeTime->SetMaxValue(500);
    gaugeTime->SetProgress(500);

    digiCur4 = MakeDigi(panel2, *digits, 179, 169, 3);
    digiCur3 = MakeDigi(panel2, *digits, 179, 115, 3);
    digiCur2 = MakeDigi(panel2, *digits, 179, 61, 3);
    digiCur1 = MakeDigi(panel2, *digits, 179, 7, 3);

    // Piece 1 starts as the current one, in step with FormCreate's SetShape(1).
    picCur1 = MakeIndicator(panel2, 1, 26, 2);
    picCur2 = MakeIndicator(panel2, 2, 80, 1);
    picCur3 = MakeIndicator(panel2, 3, 134, 1);
    picCur4 = MakeIndicator(panel2, 4, 188, 1);

    pboxGame = new tk::TPaintBox(this);
    pboxGame->SetParent(panel2);
    // Holds 8 by 8 cells of 20 pixels, the cell size CellOfPixel divides by; a change here must be
    // matched there.
    pboxGame->SetBounds(6, 6, 160, 160);
    pboxGame->OnMouseMove = [this](tk::TObject* s, tk::TShiftState sh, int x, int y) {
        pboxGameMouseMove(s, sh, x, y);
    };
    pboxGame->OnMouseUp = [this](tk::TObject* s, tk::TMouseButton b, tk::TShiftState sh, int x,
                                 int y) { pboxGameMouseUp(s, b, sh, x, y); };
    pboxGame->OnPaint = [this](tk::TObject* s) { pboxGamePaint(s); };

    btnAbout = MakeCommandButton(panel2, "ABOUT", 125);
    btnAbout->OnClick = [this](tk::TObject* s) { btnAboutClick(s); };
    btnConfig = MakeCommandButton(panel2, "CONFIG", 102);
    btnConfig->OnClick = [this](tk::TObject* s) { btnConfigClick(s); };
    btnNew = MakeCommandButton(panel2, "NEW", 79);
    btnNew->OnClick = [this](tk::TObject* s) { btnNewClick(s); };

    Image1 = MakeIcon(panel2, "ICONTIME", 21, 194);
    Image2 = MakeIcon(panel2, "ICONPERCENT", 107, 194);

    RxLabel1 = MakeShadowLabel(panel2, 170, "A puzzle game by", tk::TAlignment::Center,
                               Arial(9, tk::clSilver));
    RxLabel2 = MakeShadowLabel(panel2, 181, "the Tessivo team", tk::TAlignment::Center,
                               Arial(11, tk::clSilver));
    RxLabel3 = MakeShadowLabel(panel2, 39, "Version 1.1", tk::TAlignment::Right,
                               Arial(9, tk::RGB(250, 230, 210), true));
}

void TfrmGame::FormCreate(tk::TObject*) {
    PlaceAtStart();
    Game->SetCursorX(1);
    Game->SetCursorY(1);
    Game->SetShape(1);
    // Until this exists RedrawBoard returns at once, so an early paint draws nothing.
    BoardBuffer = std::make_unique<tk::TBitmap>(pboxGame->Width(), pboxGame->Height());
    // The cursor is registered under its number before the board view asks for that number.
    tk::Screen->SetCursor(crGameCursor, tk::LoadCursorResource("GAMECURSOR"));
    pboxGame->SetCursor(crGameCursor);
    // Idle is not a steering state, so moves, stamps and hints are ignored until a level starts,
    // while F1 and F2 still work.
    Game->State = gsIdle;
}

void TfrmGame::FormDestroy(tk::TObject*) {
    // Any later paint finds no buffer and returns without touching Game.
    BoardBuffer.reset();
    if (tk::Application) {
        // The application outlives this window; its events must not reach a dead one.
        tk::Application->OnDeactivate = nullptr;
        tk::Application->OnRestore = nullptr;
        tk::Application->OnMinimize = nullptr;
    }
    // An end that bypassed the close button (a quit signal) still gives the display back.
    if (FullScreen && tk::Screen) tk::Screen->RestoreDisplayMode();
}
