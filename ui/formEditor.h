// "Make a level": the board painted stone by stone, each piece's stock and the time set in
// fields, a name, and the solver's verdict shown as the level changes, never making the editor
// wait. Reached from New Game (frmNew->frmEditor), which lists and plays what it makes.
#pragma once

#include "profile/level_file.h"
#include "toolkit/windowing/forms.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tk {
class TBevel;
class TEdit;
class TImage;
class TLabel;
class TPaintBox;
} // namespace tk
class TZeBackground;
class TZeButton;
class TEditorBoard;
class TLevelJudge;

class TfrmEditor : public tk::TForm {
  public:
    static constexpr int kClientWidth = 300, kClientHeight = 203; // fits the 320 by 240 screen

    explicit TfrmEditor(tk::TComponent* owner);
    ~TfrmEditor() override;

    TZeBackground* ZeBackground1;
    tk::TBevel* bevelBoard;
    TEditorBoard* board;
    tk::TPaintBox* pboxTools;
    tk::TImage *imgPiece[4], *imgTime;
    tk::TEdit *editStock[4], *editTime, *editName;
    tk::TLabel *lblSeconds, *lblName, *lblVerdict[3];
    TZeButton *btnTry, *btnSave, *btnClose;
    TLevelJudge* judge;

    // Starts from a level (a copy of it is edited).
    void Load(const TMadeLevel& level);
    // The level as the fields now give it; nullopt while a field holds no valid number, with
    // the reason in `why`.
    std::optional<TMadeLevel> Current(std::string* why = nullptr) const;

    // Set by New Game: play the level, keep it (false with the reason when it cannot be kept).
    std::function<void(const TMadeLevel&)> OnTry;
    std::function<bool(const TMadeLevel&, std::string& why)> OnSave;
    // Names a made level may not take (the list's other entries).
    std::function<bool(const std::string&)> NameTaken;
    // Close or Escape: back to where the editor was opened from.
    std::function<void()> OnBack;

    void FormShow(tk::TObject* sender);
    void FormHide(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);
    void Changed(tk::TObject* sender);
    void pboxToolsPaint(tk::TObject* sender);
    void pboxToolsMouseDown(tk::TObject* sender, tk::TMouseButton b, tk::TShiftState s, int x,
                            int y);
    void btnTryClick(tk::TObject* sender);
    void btnSaveClick(tk::TObject* sender);
    void btnCloseClick(tk::TObject* sender);

  private:
    void ShowVerdict();
    void Say(const std::string& first, const std::string& second = {},
             const std::string& third = {});
};
