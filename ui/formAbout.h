// The About box: name, version, credit line.
#pragma once

#include "toolkit/windowing/forms.h"

#include <cstdint>

namespace tk {
// Only pointers to these classes are held below, so their names are enough and the control headers
// stay out of this one.
class TBevel;
class TImage;
class TLabel;
} // namespace tk
class TZeBackground;
class TZeButton;

class TfrmAbout : public tk::TForm {
  public:
    explicit TfrmAbout(tk::TComponent* owner);
    ~TfrmAbout() override;

    // Set in the constructor, which hands each control the form as its owner.
    TZeBackground* ZeBackground1;
    tk::TLabel *Label1, *Label2, *Label3;
    tk::TImage* Image1;
    tk::TBevel* Bevel1;
    TZeButton* ZeButton1;

    void FormShow(tk::TObject* sender);
    void ZeButton1Click(tk::TObject* sender);
    void FormHide(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);
};

extern TfrmAbout* frmAbout;
