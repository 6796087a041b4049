#include "ui/formAbout.h"

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "toolkit/cursorimage.h"
#include "toolkit/stdctrls.h"
#include "ui/dialogParts.h"
#include "ui/formGame.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

TfrmAbout* frmAbout = nullptr;

namespace {

// A colour the opaque pixels do not use, so it can stand for the icon's AND mask.
tk::TColor UnusedColour(const tk::TCursorImage& icon) {
    const auto used = [&](tk::TColor c) {
        const tk::TPixel p = tk::ColorToPixel(c);
        for (std::size_t i = 0; i < icon.Pixels.size(); ++i)
            if (!icon.Transparent[i] && (icon.Pixels[i] & 0xFFFFFF) == p) return true;
        return false;
    };
    for (int g = 0; g < 256; ++g)
        if (!used(tk::RGB(255, g, 255))) return tk::RGB(255, g, 255);
    return tk::RGB(255, 0, 255); // 1024 pixels cannot use all of these and more
}

// The program icon's 32 by 32 image, its masked pixels transparent.
std::unique_ptr<tk::TBitmap> IconPicture() {
    const tk::TCursorImage icon = tk::LoadIconResource("MAINICON", 32);
    const tk::TColor key = UnusedColour(icon);
    std::vector<tk::TPixel> pixels(icon.Pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = icon.Transparent[i] ? tk::ColorToPixel(key) : (icon.Pixels[i] & 0xFFFFFF);
    auto b = std::make_unique<tk::TBitmap>();
    b->SetPixels(icon.Width, icon.Height, std::move(pixels));
    b->TransparentMode = tk::TTransparentMode::Fixed;
    b->TransparentColorValue = key;
    b->Transparent = true;
    return b;
}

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
    Image1->SetPicture(*IconPicture());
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
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormShow(tk::TObject*) {
    frmGame->SetEnabled(false);
    dialog::CentreOnScreen(*this);
}

void TfrmAbout::ZeButton1Click(tk::TObject*) {
    Close();
}

void TfrmAbout::FormHide(tk::TObject*) {
    frmGame->SetEnabled(true);
}
