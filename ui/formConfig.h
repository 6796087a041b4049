// The Configure dialog: sound on or off, the stone set, and how the level's time runs.
#pragma once

#include "model/clock.h"
#include "toolkit/windowing/forms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {
class TBevel;
class TCheckBox;
class TImage;
class TLabel;
class TPaintBox;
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
    // The clock, beside the others: a frame, its heading, a radio button and a name for each
    // clock (ClockMode's order), and a note on the one checked.
    tk::TBevel* Bevel3;
    tk::TLabel* lblClockHead;
    tk::TPaintBox* pboxClockNote;
    tk::TRadioButton* rbtnClock[ClockModeCount];
    tk::TLabel* lblClock[ClockModeCount];

    bool Accepted = false;
    bool SavedSound = false, SavedSet1 = true, SavedSet2 = false;
    ClockMode SavedClock = ClockMode::Original;

    // The clock checked in the dialog, and checking one (by code: nothing is applied).
    ClockMode ChosenClock() const;
    void ShowClock(ClockMode mode);
    // The lines under the clocks about the one checked, in Arial 9.
    static const std::vector<std::string>& ClockNote(ClockMode mode);

    void lblSoundClick(tk::TObject* sender);
    void img1Click(tk::TObject* sender);
    void img2Click(tk::TObject* sender);
    void FormShow(tk::TObject* sender);
    void btnOKClick(tk::TObject* sender);
    void btnCancelClick(tk::TObject* sender);
    void FormHide(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);

  private:
    void PaintClockNote();
};

// Null until the code that creates the dialog assigns it.
extern TfrmConfig* frmConfig;
