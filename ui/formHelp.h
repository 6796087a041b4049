// "How to play": the rules, the four pieces, time and stock, every key and mouse action, and
// how to start a level, the clocks and the pause, on three pages. A tool window like the
// dialogs; reached through frmGame->frmHelp.
#pragma once

#include "toolkit/windowing/forms.h"

#include <cstdint>
#include <memory>

namespace tk {
class TBitmap;
class TPaintBox;
} // namespace tk
class TZeBackground;
class TZeButton;

class TfrmHelp : public tk::TForm {
  public:
    explicit TfrmHelp(tk::TComponent* owner);
    ~TfrmHelp() override;

    TZeBackground* ZeBackground1;
    tk::TPaintBox* pboxPage;
    TZeButton *btnPage, *btnOK;

    // 1 the rules, 2 the keys and the mouse, 3 starting, the clock and pausing, 4 codes and
    // making levels
    int Page = 1;
    static constexpr int PageCount = 4;

    void SetPage(int page);

    void FormShow(tk::TObject* sender);
    void FormHide(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);
    void pboxPagePaint(tk::TObject* sender);
    void btnPageClick(tk::TObject* sender);
    void btnOKClick(tk::TObject* sender);

  private:
    void PaintRules(tk::TCanvas& c);
    void PaintKeys(tk::TCanvas& c);
    void PaintTime(tk::TCanvas& c);
    void PaintLevels(tk::TCanvas& c);
    std::unique_ptr<tk::TBitmap> pieces_[4]; // the indicators' current look
};
