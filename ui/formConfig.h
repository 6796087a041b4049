// The Configure dialog: sound on or off, and the stone set.
#pragma once

#include "toolkit/forms.h"

#include <cstdint>

namespace tk {
class TBevel;
class TCheckBox;
class TImage;
class TLabel;
class TRadioButton;
} // namespace tk
class TZeBackground;
class TZeButton;

class TfrmConfig : public tk::TForm {
  public:
    explicit TfrmConfig(tk::TComponent* owner);
    ~TfrmConfig() override;

    TZeBackground* ZeBackground1;
    tk::TBevel *Bevel2, *Bevel1;
    tk::TLabel *Label1, *lblSound, *Label3;
    tk::TImage *img1, *img2;
    tk::TCheckBox* cbox1;
    tk::TRadioButton *rbtn1, *rbtn2;
    TZeButton *btnCancel, *btnOK;

    // FormShow clears it and btnOKClick sets it, so a dialog closed by any other route counts as
    // cancelled.
    bool Accepted = false;
    // The toggles as they stood when the dialog opened, for FormHide to restore. FormShow
    // overwrites these initial values, which match the constructor's checked rbtn1.
    bool SavedSound = false, SavedSet1 = true, SavedSet2 = false;

    void lblSoundClick(tk::TObject* sender);
    void img1Click(tk::TObject* sender);
    void img2Click(tk::TObject* sender);
    void FormShow(tk::TObject* sender);
    void btnOKClick(tk::TObject* sender);
    void btnCancelClick(tk::TObject* sender);
    void FormHide(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);
};

// Null until the code that creates the dialog assigns it.
extern TfrmConfig* frmConfig;
