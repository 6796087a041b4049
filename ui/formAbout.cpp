/*
 * Builds the About box in code and keeps the main form disabled while the box is open. FormShow
 * disables frmGame and FormHide enables it again, so each way of closing has to lead to the hide
 * event. The OK button, Enter and Escape all end in ZeButton1Click, which only closes.
 */
#include "ui/formAbout.h"

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "toolkit/draw/cursor_image.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/dialog_parts.h"
#include "ui/formGame.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The constructor does not set this; the code that creates the form has to.
TfrmAbout* frmAbout = nullptr;

namespace {

tk::TLabel* MakeText(TfrmAbout& form, const char* name, int left, int top, const char* text,
                     const tk::TFont& font) {
    auto* l = new tk::TLabel(&form);
    l->Name = name;
    l->SetParent(&form);
    l->SetBounds(left, top, 0, 0); // sized to its text
    l->SetFont(font);
    l->SetTransparent(true);
    l->SetCaption(text);
    return l;
}

} // namespace

TfrmAbout::TfrmAbout(tk::TComponent* owner) : tk::TForm(owner) {
    Name = "frmAbout";
    dialog::ShapeToolWindow(*this, "About Tessivo", 241, 131);

    ZeBackground1 = dialog::MakeBackground(*this);
    Label1 = MakeText(*this, "Label1", 50, 5, "TESSIVO", dialog::Arial(32, true));
    Label2 =
        MakeText(*this, "Label2", 52, 55, "A puzzle game by the Tessivo team", dialog::Arial(11));
    Label3 = MakeText(*this, "Label3", 52, 37, "Version 1.1", dialog::Arial(11));

    Image1 = new tk::TImage(this);
    Image1->Name = "Image1";
    Image1->SetParent(this);
    Image1->SetBounds(10, 10, 31, 31); // the icon's last row and column fall outside
    Image1->SetPicture(*tk::LoadIconPicture("MAINICON", 32));
    Image1->SetTransparent(true);

    Bevel1 = new tk::TBevel(this);
    Bevel1->Name = "Bevel1";
    Bevel1->SetParent(this);
    Bevel1->SetBounds(52, 85, 174, 6);
    Bevel1->SetShape(tk::TBevelShape::TopLine);
    Bevel1->SetStyle(tk::TBevelStyle::Lowered);

    ZeButton1 = dialog::MakeButton(*this, "ZeButton1", 156, 96, "OK");
    ZeButton1->OnClick = [this](tk::TObject* s) { ZeButton1Click(s); };

    OnShow = [this](tk::TObject* s) { FormShow(s); };
    OnHide = [this](tk::TObject* s) { FormHide(s); };
    OnKeyDown = [this](tk::TObject* s, std::uint16_t& key, tk::TShiftState sh) {
        FormKeyDown(s, key, sh);
    };
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormShow(tk::TObject*) {
    // There is no null test here, so the main form must exist before the box is shown.
    frmGame->SetEnabled(false);
    dialog::CentreOnScreen(*this);
}

void TfrmAbout::ZeButton1Click(tk::TObject*) {
    Close();
}

void TfrmAbout::FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState) {
    // Other keys leave with their value intact; for these two, 0 tells later handlers that the key
    // is used up.
    if (key != tk::vkReturn && key != tk::vkEscape) return;
    key = 0;
    ZeButton1Click(sender);
}

void TfrmAbout::FormHide(tk::TObject*) {
    // Tied to hiding and not to the button, so the main form comes back whichever path closed the
    // box.
    frmGame->SetEnabled(true);
}
