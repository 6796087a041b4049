/*
 * Lets the player pick a level from the list or by its code, previews it, and starts it in the
 * main window. DrawPreview brings the board, the counts, the record line and the code in step with
 * the selection. OK only notes the choice in Game->LevelNo, ChosenRecord and Accepted, then
 * closes; FormHide does the rest, starting the level or putting back what FormShow saved. A list
 * entry is counted from 0 and a table level from 1, while a LevelNo of -1 stands for a level held
 * in ChosenRecord.
 */
#include "ui/formNew.h"

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "controls/ZeDigi.h"
#include "controls/ZeGauge.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "model/unitLevels.h"
#include "profile/made_levels.h"
#include "toolkit/stdctrls/edit.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/dialog_parts.h"
#include "ui/formGame.h"
#include "ui/remembered.h"

#include <string>
#include <vector>

TfrmNew* frmNew = nullptr;

namespace {

// The bevel's 100 pixels less one on each side, so its frame stays visible round the preview.
constexpr int kPreviewSize = 98;
constexpr tk::TColor kPreviewBrush = tk::RGB(17, 51, 85);

// Only the top varies: the icons share one column, and each count's top is 3 pixels below that of
// its icon.
tk::TImage* MakeIcon(TfrmNew& form, const char* name, int top, const char* resource) {
    auto* img = new tk::TImage(&form);
    img->Name = name;
    img->SetParent(&form);
    img->SetBounds(245, top, 20, 20);
    img->SetPicture(*dialog::KeyedPicture(resource, tk::clWhite));
    img->SetTransparent(true);
    return img;
}

tk::TLabel* MakeCount(TfrmNew& form, const char* name, int top) {
    auto* l = new tk::TLabel(&form);
    l->Name = name;
    l->SetParent(&form);
    // Without a fixed width the right alignment would have no common edge to line the numbers up
    // on.
    l->SetAutoSize(false);
    l->SetBounds(270, top, 24, 13);
    l->SetAlignment(tk::TAlignment::Right);
    l->SetFont(dialog::Arial(11));
    l->SetTransparent(true);
    l->SetCaption("0");
    return l;
}

} // namespace

TfrmNew::TfrmNew(tk::TComponent* owner) : tk::TForm(owner) {
    Name = "frmNew";
    // The row of the code and the editor's button below what the game has always shown.
    dialog::ShapeToolWindow(*this, "New Game", 300, 203);

    ZeBackground1 = dialog::MakeBackground(*this);

    Bevel1 = new tk::TBevel(this);
    Bevel1->Name = "Bevel1";
    Bevel1->SetParent(this);
    Bevel1->SetBounds(139, 8, 100, 100);
    Bevel1->SetShape(tk::TBevelShape::Box);
    Bevel1->SetStyle(tk::TBevelStyle::Lowered);

    imgPreview = new tk::TPaintBox(this);
    imgPreview->Name = "imgPreview";
    imgPreview->SetParent(this);
    imgPreview->SetBounds(140, 9, kPreviewSize, kPreviewSize);
    imgPreview->OnPaint = [this](tk::TObject* s) { imgPreviewPaint(s); };

    Image2 = MakeIcon(*this, "Image2", 7, "DLGPIECE1");
    Image3 = MakeIcon(*this, "Image3", 32, "DLGPIECE2");
    Image4 = MakeIcon(*this, "Image4", 57, "DLGPIECE3");
    Image5 = MakeIcon(*this, "Image5", 82, "DLGPIECE4");
    Image1 = MakeIcon(*this, "Image1", 107, "DLGTIME");

    lbl1 = MakeCount(*this, "lbl1", 10);
    lbl2 = MakeCount(*this, "lbl2", 35);
    lbl3 = MakeCount(*this, "lbl3", 60);
    lbl4 = MakeCount(*this, "lbl4", 85);
    lblTime = MakeCount(*this, "lblTime", 110);

    // Under the preview and the time, above the buttons: where a fresh player sees nothing.
    lblRecord = new tk::TLabel(this);
    lblRecord->Name = "lblRecord";
    lblRecord->SetParent(this);
    lblRecord->SetAutoSize(false);
    lblRecord->SetBounds(140, 127, 155, 12);
    lblRecord->SetFont(dialog::Arial(9));
    lblRecord->SetTransparent(true);

    lboxLevel = new tk::TListBox(this);
    lboxLevel->Name = "lboxLevel";
    lboxLevel->SetParent(this);
    lboxLevel->SetFont(dialog::Arial(11));
    // The list's height depends on this: 11 rows of 14 make 154, and the border takes the other 4
    // of 158.
    lboxLevel->SetItemHeight(14);
    lboxLevel->SetBounds(6, 8, 127, 158); // 11 whole rows inside the border
    // The position in the list is the entry number used throughout, so the order counts: table
    // levels, then random ones, then made ones, which UseMadeLevels appends later.
    lboxLevel->SetItems(TRandomLevels::EntryNames());
    lboxLevel->OnClick = [this](tk::TObject* s) { lboxLevelClick(s); };

    btnOK = dialog::MakeButton(*this, "btnOK", 140, 141, "OK");
    btnOK->OnClick = [this](tk::TObject* s) { btnOKClick(s); };
    btnCancel = dialog::MakeButton(*this, "btnCancel", 220, 141, "Cancel");
    btnCancel->OnClick = [this](tk::TObject* s) { btnCancelClick(s); };

    lblCode = new tk::TLabel(this);
    lblCode->Name = "lblCode";
    lblCode->SetParent(this);
    lblCode->SetBounds(6, 178, 0, 0);
    lblCode->SetFont(dialog::Arial(11));
    lblCode->SetTransparent(true);
    lblCode->SetCaption("Code");
    editCode = new tk::TEdit(this);
    editCode->Name = "editCode";
    editCode->SetParent(this);
    editCode->SetBounds(36, 175, 178, 19);
    editCode->SetFont(dialog::Arial(11));
    editCode->SetMaxLength(80);
    editCode->OnChange = [this](tk::TObject* s) { editCodeChange(s); };
    btnMake = dialog::MakeButton(*this, "btnMake", 220, 172, "Make a level");
    btnMake->OnClick = [this](tk::TObject* s) { btnMakeClick(s); };

    OnCreate = [this](tk::TObject* s) { FormCreate(s); };
    OnDestroy = [this](tk::TObject* s) { FormDestroy(s); };
    OnShow = [this](tk::TObject* s) { FormShow(s); };
    OnHide = [this](tk::TObject* s) { FormHide(s); };
    OnKeyDown = [this](tk::TObject* s, std::uint16_t& key, tk::TShiftState sh) {
        FormKeyDown(s, key, sh);
    };
}

// Defined here, where TBitmap and TMadeLevels are complete types; the header only declares them,
// and the unique_ptr members need more to free them.
TfrmNew::~TfrmNew() = default;

// Sets the pen and brush that DrawPreview's Rectangle relies on to clear the board. Until the
// bitmap exists DrawPreview does nothing, so it has to be made first.
void TfrmNew::FormCreate(tk::TObject*) {
    PreviewBitmap = std::make_unique<tk::TBitmap>(imgPreview->Width(), imgPreview->Height());
    tk::TCanvas& c = PreviewBitmap->Canvas();
    c.Pen.Color = tk::clBlack;
    c.Brush.Color = kPreviewBrush;
    DrawPreview();
}

void TfrmNew::FormDestroy(tk::TObject*) {
    PreviewBitmap.reset();
}

// Call this after changing the selection, CodeRecord or a random level. It draws into the bitmap
// first and copies the finished picture to the screen.
void TfrmNew::DrawPreview() {
    if (!PreviewBitmap) return; // the form is being torn down
    const int index = lboxLevel->ItemIndex();
    tk::TCanvas& c = PreviewBitmap->Canvas();
    c.Rectangle(0, 0, kPreviewSize, kPreviewSize);

    // A selected entry takes precedence over an entered code. With neither, or when the entry has
    // no record, the board stays empty and the counts show dashes.
    const LevelRecord* shown = index >= 0 ? RecordOf(index) : CodeRecord ? &*CodeRecord : nullptr;
    if (shown == nullptr) {
        for (tk::TLabel* l : {lblTime, lbl1, lbl2, lbl3, lbl4})
            l->SetCaption("-");
    } else {
        const LevelRecord& level = *shown;
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row) {
                // A zero word is an empty cell; otherwise only the low byte goes to the drawing.
                // Cells are 12 pixels apart, so column 3, row 1 starts at x 25, y 1.
                const std::uint16_t word = level.GridWord(col, row);
                if (word != 0)
                    DrawMiniStone(12 * (col - 1) + 1, 12 * (row - 1) + 1, c,
                                  std::uint8_t(word & 0xFF));
            }
        lblTime->SetCaption(std::to_string(level.time));
        tk::TLabel* stocks[] = {lbl1, lbl2, lbl3, lbl4};
        for (int piece = 1; piece <= 4; ++piece)
            stocks[piece - 1]->SetCaption(std::to_string(level.Stock(piece)));
    }

    ShowRecord();
    ShowCode();

    // A hidden dialog is painted whole when it is next shown.
    if (imgPreview->Showing())
        imgPreview->Canvas().CopyRect({0, 0, kPreviewSize, kPreviewSize}, *PreviewBitmap,
                                      {0, 0, kPreviewSize, kPreviewSize});
}

void TfrmNew::ShowRecord() {
    const int index = lboxLevel->ItemIndex();
    // The message needs all three: nothing selected, no level read from the code, and some text in
    // the field. An empty field is not an error.
    if (index < 0 && !CodeRecord && !editCode->Text().empty()) {
        lblRecord->SetCaption("Not a level code: check it and try again.");
        return;
    }
    lblRecord->SetCaption(RecordLineOf(index));
}

void TfrmNew::SelectAfterWin() {
    if (Visible()) return; // the player is choosing: the list is theirs
    // With LevelNo 5 the entry played is 4. A level entered by code has ChosenEntry -1, so the
    // next line leaves the list alone.
    const int played = Game->LevelNo != -1 ? Game->LevelNo - 1 : ChosenEntry;
    if (played < 0 || played >= lboxLevel->Count()) return;
    if (TRandomLevels::IsRandomEntry(played)) {
        StaleEntry = played;
        lboxLevel->SetItemIndex(played);
    } else if (played + 1 < lboxLevel->Count()) {
        // After the last entry there is nothing to move to, and the selection stays.
        lboxLevel->SetItemIndex(played + 1);
        // A random entry reached this way is marked too, so the next showing draws it a new level.
        if (TRandomLevels::IsRandomEntry(played + 1)) StaleEntry = played + 1;
    }
    DrawPreview();
    RememberSettings();
}

void TfrmNew::lboxLevelClick(tk::TObject*) {
    // The list now decides what is shown. The roll must come before DrawPreview, which would
    // otherwise show the previous random level.
    CodeRecord.reset();
    RandomLevels.Roll(lboxLevel->ItemIndex());
    DrawPreview();
}

// Refreshes the labels as well as the picture. After a cancel FormHide only resets the selection,
// and they catch up here.
void TfrmNew::imgPreviewPaint(tk::TObject*) {
    DrawPreview();
}

void TfrmNew::FormShow(tk::TObject*) {
    frmGame->SetEnabled(false);
    dialog::CentreOnScreen(*this);
    // Has to run before the state is saved below: a cancel then returns to the freshly drawn
    // level, not to the one already won. If another entry is selected by now, the mark is simply
    // dropped.
    if (StaleEntry >= 0 && StaleEntry == lboxLevel->ItemIndex()) {
        RandomLevels.Roll(StaleEntry);
        DrawPreview();
    }
    StaleEntry = -1;
    SavedIndex = lboxLevel->ItemIndex();
    SavedRandomLevels = RandomLevels;
    // Closing by any way other than OK therefore counts as a cancel.
    Accepted = false;
}

// Sets Accepted only where there is a level to start; the actual start waits for FormHide.
void TfrmNew::btnOKClick(tk::TObject*) {
    const int index = lboxLevel->ItemIndex();
    if (TRandomLevels::IsRandomEntry(index) || IsMadeEntry(index)) {
        // A generated or made level has no number in the table.
        Game->LevelNo = -1;
        // A copy, so a later roll or a change to the list cannot alter the level chosen.
        ChosenRecord = *RecordOf(index);
        ChosenEntry = index;
        Accepted = true;
    } else if (index < 0 && CodeRecord) {
        Game->LevelNo = -1;
        ChosenRecord = CodeRecord;
        ChosenEntry = -1; // no entry: nothing is recorded
        Accepted = true;
    } else if (index < 0 && !editCode->Text().empty()) {
        // A code that is not one: said under the preview, and the dialog stays.
        ShowRecord();
        return;
    } else if (index >= 0) {
        // Entry 0 is level 1. Clearing the record leaves the table as the only source for
        // StartLevel.
        Game->LevelNo = index + 1;
        ChosenRecord.reset();
        Accepted = true;
    } else {
        // Nothing selected and no code: Accepted stays false, so the dialog closes as if
        // cancelled.
        Game->LevelNo = -1;
    }
    Close();
}

void TfrmNew::btnCancelClick(tk::TObject*) {
    Close();
}

// The list keeps the arrows and the paging keys; Enter and Escape reach the dialog.
void TfrmNew::FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState) {
    // The keys run the buttons' own handlers, so accepting a wrong code by key also keeps the
    // dialog open.
    dialog::AnswerOkCancel(
        key, [&] { btnOKClick(sender); }, [&] { btnCancelClick(sender); });
}

// Expects LevelNo and ChosenRecord to be set already. FormHide calls it after OK, while PlayMade
// and PlayCode call it without the dialog's OK.
void TfrmNew::StartLevel() {
    // Loading comes first because the gauge and the stock displays below read their values from
    // Game.
    if (Game->LevelNo == -1 && ChosenRecord)
        Game->LoadLevelRecord(*ChosenRecord);
    else
        Game->LoadLevel();
    frmGame->ForgetHint();
    frmGame->LevelStarted();
    frmGame->gaugeTime->SetMinValue(0);
    // Maximum and progress are both the time at the start, so the bar begins full whatever the
    // level allows.
    frmGame->gaugeTime->SetMaxValue(Game->TimeLeft);
    frmGame->gaugeTime->SetProgress(Game->TimeLeft);
    frmGame->digiCur1->SetValue(Game->GetStock(1));
    frmGame->digiCur2->SetValue(Game->GetStock(2));
    frmGame->digiCur3->SetValue(Game->GetStock(3));
    frmGame->digiCur4->SetValue(Game->GetStock(4));
    PlayCue(cueStart);
    ResetBanner();
    frmGame->timer1->SetInterval(100);
    // Enabled only after the displays are set, so the first tick finds the new level's values in
    // place.
    frmGame->timer1->SetEnabled(true);
    frmGame->RedrawBoard();
}

// Runs for each way out, including "Make a level", which closes the dialog without Accepted and so
// has its selection undone.
void TfrmNew::FormHide(tk::TObject*) {
    if (Accepted) {
        StartLevel();
    } else {
        // The preview follows at its next paint; this is not a selection change.
        lboxLevel->SetItemIndex(SavedIndex);
        RandomLevels = SavedRandomLevels;
        CodeRecord.reset();
        // Must follow the restoring above, since it reads the selected entry's record. With no
        // entry selected before, the text in the field stays.
        ShowCode();
    }
    RememberSettings();
    // Undoes the SetEnabled(false) of FormShow on both paths; without it the main window would
    // take no input.
    frmGame->SetEnabled(true);
}
