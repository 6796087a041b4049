// What the three dialogs are built from alike: the tool-window shape, the brushed-metal
// background, the rounded command buttons, their fonts and their place on the screen.
#pragma once

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "toolkit/draw/graphics.h"
#include "toolkit/host/virtual_keys.h"
#include "toolkit/windowing/forms.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dialog {

// Enter runs ok and Escape cancel, as desktop dialogs do, and the key is used up; any other key
// is left as it is.
template <class Ok, class Cancel> void AnswerOkCancel(std::uint16_t& key, Ok ok, Cancel cancel) {
    if (key == tk::vkReturn)
        ok();
    else if (key == tk::vkEscape)
        cancel();
    else
        return;
    key = 0;
}

inline tk::TFont Arial(int height, bool bold = false) {
    tk::TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Style = bold ? tk::TFontStyles(tk::TFontStyle::Bold) : tk::TFontStyles(0);
    f.Color = tk::clWindowText;
    return f;
}

inline tk::TFont SansSerif11() {
    tk::TFont f;
    f.Name = "MS Sans Serif";
    f.Height = 11;
    f.Color = tk::clWindowText;
    return f;
}

// A fixed-size tool window whose frame the toolkit draws around the given client area.
inline void ShapeToolWindow(tk::TForm& form, const std::string& title, int clientWidth,
                            int clientHeight) {
    form.SetBorderStyle(tk::TBorderStyle::ToolWindow);
    form.SetCaption(title);
    form.SetClientSize(clientWidth, clientHeight);
    form.Font = SansSerif11();
}

// Centred by its outer size; the halves truncate toward zero as the game has always done.
inline void CentreOnScreen(tk::TForm& form) {
    const int left = (tk::Screen->Width() - form.Width()) / 2;
    const int top = (tk::Screen->Height() - form.Height()) / 2;
    form.SetBounds(left, top, form.Width(), form.Height());
}

// The tile texture filling the whole client area, behind every other part.
inline TZeBackground* MakeBackground(tk::TForm& form) {
    auto* b = new TZeBackground(&form);
    b->Name = "ZeBackground1";
    b->SetParent(&form);
    b->SetAlign(tk::TAlign::Client);
    tk::TBitmap tile;
    tile.LoadFromResourceName("TILE");
    b->SetPicture(tile);
    return b;
}

inline TZeButton* MakeButton(tk::TForm& form, const char* name, int left, int top,
                             const std::string& caption) {
    auto* b = new TZeButton(&form);
    b->Name = name;
    b->SetParent(&form);
    b->SetBounds(left, top, 75, 25);
    b->SetFont(SansSerif11());
    b->SetCaption(caption);
    b->SetColor(tk::clBtnFace);
    b->SetCRed(0);
    b->SetCGreen(5);
    b->SetCBlue(10);
    b->SetStyle(zbsRoundRect);
    b->SetRadius(15);
    return b;
}

// A picture resource whose pixels of the given colour let the background show through.
inline std::unique_ptr<tk::TBitmap> KeyedPicture(const std::string& resource, tk::TColor key) {
    auto b = std::make_unique<tk::TBitmap>();
    b->LoadFromResourceName(resource);
    b->TransparentMode = tk::TTransparentMode::Fixed;
    b->TransparentColorValue = key;
    b->Transparent = true;
    return b;
}

} // namespace dialog
