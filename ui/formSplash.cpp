/*
 * Builds the start-up window in its constructor: a 350 by 100 borderless form with the SPLASH
 * picture and a shadowed credit line. The form does not close itself; its timer only raises a flag
 * in timerSplash->Tag, which says that the minimum display time is over.
 */
#include "ui/formSplash.h"

#include "toolkit/stdctrls/image.h"
#include "toolkit/stdctrls/shadow_label.h"

TfrmSplash* frmSplash = nullptr;

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 100;

} // namespace

TfrmSplash::TfrmSplash(tk::TComponent* owner) : tk::TForm(owner) {
    SetCaption("Tessivo");
    SetBorderStyle(tk::TBorderStyle::None);
    SetColor(tk::clBlack);
    SetClientSize(kWidth, kHeight);

    Image1 = new tk::TImage(this);
    Image1->SetParent(this);
    Image1->SetAutoSize(true);
    Image1->SetBounds(0, 0, kWidth, kHeight);
    Image1->LoadPicture("SPLASH");

    RxLabel1 = new tk::TShadowLabel(this);
    RxLabel1->SetParent(this);
    // Kept at the full window width, so that the Center alignment centres the text in the window.
    RxLabel1->SetAutoSize(false);
    RxLabel1->SetBounds(0, 66, kWidth, 17);
    RxLabel1->SetAlignment(tk::TAlignment::Center);
    RxLabel1->SetTransparent(true);
    tk::TFont f;
    f.Name = "Arial";
    f.Height = 12;
    f.Style = tk::TFontStyles(tk::TFontStyle::Bold);
    f.Color = tk::clSilver;
    RxLabel1->SetFont(f);
    RxLabel1->SetShadowColor(tk::clBlack);
    RxLabel1->SetShadowSize(2);
    RxLabel1->SetShadowPos(tk::TShadowPosition::RightBottom);
    RxLabel1->SetCaption("A puzzle of stones by the Tessivo team");

    // Runs from creation: the minimum display time counts from here.
    timerSplash = new tk::TTimer(this);
    timerSplash->SetInterval(2000);
    timerSplash->OnTimer = [this](tk::TObject* s) { timerSplashTimer(s); };

    // Centred on the screen as it is when shown, before the window maps.
    OnShow = [this](tk::TObject*) {
        // On a screen 1920 wide the left edge is (1920 - 350) / 2 = 785.
        SetBounds((tk::Screen->Width() - Width()) / 2, (tk::Screen->Height() - Height()) / 2,
                  Width(), Height());
    };
}

TfrmSplash::~TfrmSplash() = default;

// The timer is not stopped here; any further tick sets the same 1 again.
void TfrmSplash::timerSplashTimer(tk::TObject*) {
    timerSplash->Tag = 1;
}
