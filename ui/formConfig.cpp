/*
 * Builds the configuration dialog and applies its choices only when it hides. FormShow disables
 * the main form and notes the state of the controls; clicks then change nothing but the controls.
 * btnOKClick merely sets Accepted, and FormHide either applies the choices or puts the noted state
 * back, so closing by a path other than OK counts as a cancel. The controls keep the current
 * choices between two openings.
 */
#include "ui/formConfig.h"

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "media/unitMultimedia.h"
#include "toolkit/stdctrls/paint_box.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/dialog_parts.h"
#include "ui/formGame.h"
#include "ui/remembered.h"

#include <string>
#include <vector>

TfrmConfig* frmConfig = nullptr;

namespace {

// Left edge and width are fixed for the left column; a frame elsewhere needs its bounds set again
// afterwards.
tk::TBevel* MakeFrame(TfrmConfig& form, const char* name, int top, int height) {
    auto* b = new tk::TBevel(&form);
    b->Name = name;
    b->SetParent(&form);
    b->SetBounds(10, top, 201, height);
    b->SetShape(tk::TBevelShape::Frame);
    b->SetStyle(tk::TBevelStyle::Lowered);
    return b;
}

tk::TLabel* MakeText(TfrmConfig& form, const char* name, int left, int top, const char* text,
                     bool bold) {
    auto* l = new tk::TLabel(&form);
    l->Name = name;
    l->SetParent(&form);
    l->SetBounds(left, top, 0, 0); // sized to its text
    l->SetFont(dialog::Arial(11, bold));
    l->SetTransparent(true);
    l->SetCaption(text);
    return l;
}

// The samples' black frame lines let the metal show, as between the stones on the board.
tk::TImage* MakeSample(TfrmConfig& form, const char* name, int top, const char* resource) {
    auto* img = new tk::TImage(&form);
    img->Name = name;
    img->SetParent(&form);
    img->SetBounds(45, top, 148, 22);
    img->SetPicture(*dialog::KeyedPicture(resource, tk::clBlack));
    img->SetTransparent(true);
    return img;
}

// The bounds cover just the box or dot. Its text or picture is a separate control, whose click
// handler passes the choice on.
template <class T> T* MakeToggle(TfrmConfig& form, const char* name, int top, int tabOrder) {
    auto* t = new T(&form);
    t->Name = name;
    t->SetParent(&form);
    t->SetBounds(25, top, 13, 17);
    t->SetTabOrder(tabOrder);
    return t;
}

} // namespace

TfrmConfig::TfrmConfig(tk::TComponent* owner) : tk::TForm(owner) {
    Name = "frmConfig";
    dialog::ShapeToolWindow(*this, "Configure Tessivo", 310, 191);

    ZeBackground1 = dialog::MakeBackground(*this);
    Bevel2 = MakeFrame(*this, "Bevel2", 70, 81);
    Bevel1 = MakeFrame(*this, "Bevel1", 10, 51);
    Label1 = MakeText(*this, "Label1", 15, 15, "Sounds:", true);
    lblSound = MakeText(*this, "lblSound", 45, 35, "Play sounds", false);
    lblSound->OnClick = [this](tk::TObject* s) { lblSoundClick(s); };
    Label3 = MakeText(*this, "Label3", 15, 75, "Stones:", true);
    img1 = MakeSample(*this, "img1", 95, "STONES1");
    img1->OnClick = [this](tk::TObject* s) { img1Click(s); };
    img2 = MakeSample(*this, "img2", 120, "STONES2");
    img2->OnClick = [this](tk::TObject* s) { img2Click(s); };

    cbox1 = MakeToggle<tk::TCheckBox>(*this, "cbox1", 33, 0);
    rbtn1 = MakeToggle<tk::TRadioButton>(*this, "rbtn1", 98, 1);
    rbtn2 = MakeToggle<tk::TRadioButton>(*this, "rbtn2", 123, 2);
    // One stone set has to be checked from the start: FormHide loads a set only for a checked
    // button.
    rbtn1->SetChecked(true);

    // The clock has a column of its own to the right, so the rows above keep their places.
    Bevel3 = MakeFrame(*this, "Bevel3", 10, 141);
    // Replaces MakeFrame's left column bounds: 220 + 80 = 300 leaves a margin of 10 in the 310
    // wide dialog.
    Bevel3->SetBounds(220, 10, 80, 141);
    lblClockHead = MakeText(*this, "lblClockHead", 225, 15, "Clock:", true);
    // The order must be that of ClockMode, since the loop casts the index to a mode.
    static const char* const names[ClockModeCount] = {"Original", "Relaxed", "Off"};
    for (int i = 0; i < ClockModeCount; ++i) {
        const ClockMode mode = static_cast<ClockMode>(i);
        // The rows come at 33, 58 and 83.
        const int top = 33 + 25 * i;
        auto* r = new tk::TRadioButton(this);
        r->Name = "rbtnClock" + std::to_string(i);
        // The stones' radio buttons share this parent, so the clocks need a group of their own;
        // otherwise checking a clock would uncheck the stone set.
        r->GroupIndex = 1;
        r->SetParent(this);
        r->SetBounds(228, top, 13, 17);
        r->SetTabOrder(3 + i);
        // Reads back which button is checked and goes through ShowClock for the sake of repainting
        // the note.
        r->OnClick = [this](tk::TObject*) { ShowClock(ChosenClock()); };
        rbtnClock[i] = r;
        lblClock[i] = MakeText(*this, "", 245, top + 2, names[i], false);
        lblClock[i]->Name = "lblClock" + std::to_string(i);
        // The mode is captured by value, so each label keeps its own clock after the loop has
        // ended.
        lblClock[i]->OnClick = [this, mode](tk::TObject*) { ShowClock(mode); };
    }
    pboxClockNote = new tk::TPaintBox(this);
    pboxClockNote->Name = "pboxClockNote";
    pboxClockNote->SetParent(this);
    pboxClockNote->SetBounds(223, 103, 76, 44);
    pboxClockNote->OnPaint = [this](tk::TObject*) { PaintClockNote(); };
    // Has to follow the creation of the radio buttons and the note's paint box, as ShowClock uses
    // both.
    ShowClock(ClockMode::Original);

    // Right-aligned with the frames, as before the clock's column came.
    btnCancel = dialog::MakeButton(*this, "btnCancel", 225, 160, "Cancel");
    btnCancel->OnClick = [this](tk::TObject* s) { btnCancelClick(s); };
    btnOK = dialog::MakeButton(*this, "btnOK", 145, 160, "OK");
    btnOK->OnClick = [this](tk::TObject* s) { btnOKClick(s); };

    OnShow = [this](tk::TObject* s) { FormShow(s); };
    OnHide = [this](tk::TObject* s) { FormHide(s); };
    OnKeyDown = [this](tk::TObject* s, std::uint16_t& key, tk::TShiftState sh) {
        FormKeyDown(s, key, sh);
    };
}

TfrmConfig::~TfrmConfig() = default;

ClockMode TfrmConfig::ChosenClock() const {
    for (int i = 0; i < ClockModeCount; ++i)
        if (rbtnClock[i]->Checked()) return static_cast<ClockMode>(i);
    // Reached only if no clock is checked.
    return ClockMode::Original;
}

void TfrmConfig::ShowClock(ClockMode mode) {
    // The mode serves as an index without a range test, so it must be one of the ClockModeCount
    // clocks.
    rbtnClock[int(mode)]->SetChecked(true);
    pboxClockNote->Invalidate();
}

const std::vector<std::string>& TfrmConfig::ClockNote(ClockMode mode) {
    // The lines are broken by hand to fit the narrow paint box; PaintClockNote does not wrap them.
    static const std::vector<std::string> notes[ClockModeCount] = {
        {"As written: the", "time counts in", "hundredths of", "a second."},
        {"Time runs at a", "third of its", "speed: three", "times as long."},
        {"No time limit:", "a level ends", "when cleared or", "out of pieces."},
    };
    return notes[int(mode)];
}

void TfrmConfig::PaintClockNote() {
    tk::TCanvas& c = pboxClockNote->Canvas();
    c.Brush.Style = tk::TBrushStyle::Clear;
    c.Font = dialog::Arial(9);
    // Four lines, 11 pixels apart, start at 0, 11, 22 and 33 and fill the box's height of 44. A
    // fifth line would need a taller box.
    int y = 0;
    for (const std::string& line : ClockNote(ChosenClock())) {
        c.TextOut(2, y, line);
        y += 11;
    }
}

void TfrmConfig::lblSoundClick(tk::TObject*) {
    cbox1->SetChecked(!cbox1->Checked());
}

void TfrmConfig::img1Click(tk::TObject*) {
    rbtn1->SetChecked(true);
}

void TfrmConfig::img2Click(tk::TObject*) {
    rbtn2->SetChecked(true);
}

void TfrmConfig::FormShow(tk::TObject*) {
    frmGame->SetEnabled(false);
    dialog::CentreOnScreen(*this);
    // Without this reset an earlier OK would still count, and the next Cancel would apply its
    // changes.
    Accepted = false;
    SavedSound = cbox1->Checked();
    SavedSet1 = rbtn1->Checked();
    SavedSet2 = rbtn2->Checked();
    SavedClock = ChosenClock();
}

void TfrmConfig::btnOKClick(tk::TObject*) {
    // Must be set before Close, because FormHide reads it to choose between applying and
    // restoring.
    Accepted = true;
    Close();
}

void TfrmConfig::btnCancelClick(tk::TObject*) {
    Close();
}

// Space still works the focused box or button; Enter and Escape answer for the dialog.
void TfrmConfig::FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState) {
    dialog::AnswerOkCancel(
        key, [&] { btnOKClick(sender); }, [&] { btnCancelClick(sender); });
}

void TfrmConfig::FormHide(tk::TObject*) {
    if (Accepted) {
        SoundOn = cbox1->Checked();
        // The stone set is loaded before RedrawBoard, so the board is drawn with the new stones.
        if (rbtn1->Checked()) LoadStoneSet(1);
        if (rbtn2->Checked()) LoadStoneSet(2);
        frmGame->SetClock(ChosenClock());
        frmGame->RedrawBoard();
    } else {
        // Nothing outside the dialog was touched, so resetting the controls is the whole undo. If
        // set 1 was saved and set 2 picked, rbtn1 is checked again and rbtn2 cleared.
        cbox1->SetChecked(SavedSound);
        rbtn1->SetChecked(SavedSet1);
        rbtn2->SetChecked(SavedSet2);
        ShowClock(SavedClock);
    }
    // Runs after both branches, once the choices are settled, so a cancelled dialog comes here
    // too.
    RememberSettings();
    frmGame->SetEnabled(true);
}
