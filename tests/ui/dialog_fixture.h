// The dialogs opened and closed the way a player does it: the main window's command buttons,
// the list rows, the OK and Cancel buttons and the close box of the frame.
#pragma once

// The fixture names the main window's controls; their classes must be complete first.
#include "controls/ZeButton.h"
#include "controls/ZeImage.h"
#include "toolkit/stdctrls/stdctrls.h"

#include "tests/ui/ui_fixture.h"

#include "model/unitLevels.h"
#include "toolkit/windowing/tool_frame.h"

#include <memory>
#include <string>

namespace uitest {

class DialogFixture : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ShowMain();
    }

    void OpenNew() { ClickControl(frmGame->btnNew); }
    void OpenConfig() { ClickControl(frmGame->btnConfig); }
    void OpenAbout() { ClickControl(frmGame->btnAbout); }

    // The close box of a tool window, clicked where the player sees it.
    void ClickCloseBox(const tk::TForm* f) {
        const tk::TRect r = tk::toolframe::CloseBoxRect(f->Width());
        host.Click(Win(f), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        Pump();
    }

    // A row of the level list, clicked in its middle; the row must be scrolled into view.
    void ClickLevelRow(int index) {
        const tk::TRect row = frmNew->lboxLevel->ItemRect(index);
        ASSERT_FALSE(row.IsEmpty()) << "row " << index << " is scrolled out of view";
        const tk::TRect box = Rect(frmNew->lboxLevel);
        ClickClient(frmNew, box.Left + row.Left + 10, box.Top + (row.Top + row.Bottom) / 2);
    }

    // A pixel of the New Game preview, as the dialog's window shows it.
    tk::TColor PreviewPixel(int x, int y) const {
        const tk::TRect r = Rect(frmNew->imgPreview);
        const tk::TPoint p = ToWindow(frmNew, r.Left + x, r.Top + y);
        return host.PixelAt(Win(frmNew), p.X, p.Y);
    }

    // A pixel of the main window's board view.
    tk::TColor BoardPixel(int x, int y) const {
        const tk::TPoint p = BoardPoint(x, y);
        return host.PixelAt(Win(frmGame), p.X, p.Y);
    }

    static std::unique_ptr<tk::TBitmap> Sheet(const std::string& name) {
        auto b = std::make_unique<tk::TBitmap>();
        b->LoadFromResourceName(name);
        return b;
    }
};

// What the preview of a level must show, worked out from the level table and a mini-stone
// sheet on its own: a black ring, the dark blue ground, and each stone's 12 by 12 cell where
// the sheet is not pure red.
inline tk::TColor ExpectedPreviewPixel(const LevelRecord* level, const tk::TBitmap& miniSheet,
                                       int x, int y) {
    constexpr tk::TColor ground = tk::RGB(17, 51, 85);
    if (x == 0 || y == 0 || x == 97 || y == 97) return tk::clBlack;
    if (!level || x > 96 || y > 96) return ground;
    const int col = (x - 1) / 12 + 1, row = (y - 1) / 12 + 1;
    const int value = level->CellValue(col, row);
    if (value == 0) return ground;
    const tk::TColor c =
        tk::PixelToColor(miniSheet.ScanLine(12 * value + (y - 1) % 12)[(x - 1) % 12]);
    return c == tk::clRed ? ground : c;
}

} // namespace uitest
