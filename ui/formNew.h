// The New Game dialog: a level list, its preview, stock and time; OK starts the level.
#pragma once

#include "toolkit/windowing/forms.h"
#include "ui/formNewRandom.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tk {
class TBevel;
class TEdit;
class TBitmap;
class TImage;
class TLabel;
class TListBox;
class TPaintBox;
} // namespace tk
class TZeBackground;
class TZeButton;
class TfrmEditor;
class TMadeLevels;
struct TMadeLevel;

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
    // The selected level's code, and where a code is typed or pasted to play its level.
    tk::TLabel* lblCode;
    tk::TEdit* editCode;
    TZeButton* btnMake;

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
    // The levels a player made, listed after the random entries; none without a data folder.
    std::unique_ptr<TMadeLevels> MadeLevels;
    // A level entered by its code that is no entry of the list; OK plays it, unrecorded.
    std::optional<LevelRecord> CodeRecord;

    // Lists the made levels of the folder (read now) after the random entries.
    void UseMadeLevels(const std::string& folder);
    // The level an entry shows and starts: the table's, a generated one, a made one; none for
    // -1 or anything out of the list.
    const LevelRecord* RecordOf(int entry);
    bool IsMadeEntry(int entry) const;
    // The editor's Try it: plays the level at once (recorded under its name if it was saved
    // as it is). Its Save: keeps the level and lists it.
    void PlayMade(const TMadeLevel& level);
    bool SaveMade(const TMadeLevel& level, std::string& why);
    // Starts the level of a code at once, as OK does with it in the field: a built-in or listed
    // level as that entry, any other unrecorded.
    void PlayCode(const LevelRecord& level);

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
    void editCodeChange(tk::TObject* sender);
    void btnMakeClick(tk::TObject* sender);

  private:
    void ShowCode();
    void RefreshMadeEntries();
};

extern TfrmNew* frmNew;
