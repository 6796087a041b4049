// The New Game dialog: a level list, its preview, stock and time; OK starts the level.
#pragma once

#include "toolkit/forms.h"
#include "ui/formNewRandom.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tk {
class TBevel;
class TBitmap;
class TImage;
class TLabel;
class TListBox;
class TPaintBox;
} // namespace tk
class TZeBackground;
class TZeButton;
class TfrmEditor;

class TfrmNew : public tk::TForm {
  public:
    explicit TfrmNew(tk::TComponent* owner);
    ~TfrmNew() override;

    TZeBackground* ZeBackground1;
    tk::TBevel* Bevel1;
    tk::TPaintBox* imgPreview;
    tk::TImage *Image2, *Image3, *Image4, *Image5, *Image1;
    tk::TLabel *lbl1, *lbl2, *lbl3, *lbl4, *lblTime;
    // The selected entry's best result; empty for one never won.
    tk::TLabel* lblRecord;
    tk::TListBox* lboxLevel;
    TZeButton *btnOK, *btnCancel;

    // Owned here: made by FormCreate, freed by FormDestroy (or with the form).
    std::unique_ptr<tk::TBitmap> PreviewBitmap;
    int SavedIndex = -1;
    bool Accepted = false;
    // The generated levels behind the random entries, and as they were at showing.
    TRandomLevels RandomLevels, SavedRandomLevels;
    // Set by OK on a random entry: the level StartLevel loads while LevelNo is -1, and the
    // entry it came from (its end is recorded under that entry's text).
    std::optional<LevelRecord> ChosenRecord;
    int ChosenEntry = -1;
    // A random entry whose level was won: drawn afresh at the next showing.
    int StaleEntry = -1;
    // "Make a level", made at start-up with the dialogs; not a program-wide reference.
    TfrmEditor* frmEditor = nullptr;

    void DrawPreview();
    // Puts the selected entry's best result in lblRecord.
    void ShowRecord();
    // A level has just been won: the list moves on to the next entry (a random entry stays,
    // and draws a fresh level when the dialog next shows). Not while the dialog is open.
    void SelectAfterWin();
    // Starts level Game->LevelNo (or ChosenRecord) in the main window, as OK does when the
    // dialog hides.
    void StartLevel();

    void FormCreate(tk::TObject* sender);
    void FormDestroy(tk::TObject* sender);
    void lboxLevelClick(tk::TObject* sender);
    void imgPreviewPaint(tk::TObject* sender);
    void FormShow(tk::TObject* sender);
    void btnOKClick(tk::TObject* sender);
    void btnCancelClick(tk::TObject* sender);
    void FormHide(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);
};

extern TfrmNew* frmNew;
