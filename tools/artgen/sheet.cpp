/*
 * Lays out labelled, enlarged pictures in rows from left to right. A first pass computes the
 * places, because the sheet's height must be known before its bitmap is made; a second pass draws
 * by the same index. No items give an empty sheet 24 pixels high.
 */
#include "tools/artgen/sheet.h"

#include "tools/artgen/paint.h"

#include <algorithm>

namespace artgen {

std::unique_ptr<tk::TBitmap> RenderSheet(const std::vector<SheetItem>& items) {
    constexpr int kWidth = 1400, kGap = 12, kLabel = 16;
    struct Place {
        int x, y, scale;
    };
    std::vector<Place> places;
    int x = kGap, y = kGap, rowH = 0;
    for (const SheetItem& it : items) {
        // A 64 x 64 picture is drawn 384 pixels wide, a 65 x 65 one only 195.
        const int scale = std::max(it.image->Width(), it.image->Height()) <= 64 ? 6 : 3;
        const int w = it.image->Width() * scale, h = it.image->Height() * scale + kLabel;
        // The second condition keeps a picture wider than the sheet from leaving an empty row
        // before it.
        if (x + w + kGap > kWidth && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        places.push_back({x, y, scale});
        // Small pictures still advance by 90 pixels to leave room for their labels.
        x += std::max(w, 90) + kGap;
        rowH = std::max(rowH, h);
    }
    auto sheet = Blank(kWidth, y + rowH + kGap, tk::RGB(72, 76, 84));
    tk::TCanvas& c = sheet->Canvas();
    c.Font.Name = "Arial";
    c.Font.Height = 12;
    c.Font.Color = tk::RGB(235, 235, 235);
    c.Brush.Style = tk::TBrushStyle::Clear;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const tk::TBitmap& img = *items[i].image;
        const Place& p = places[i];
        c.TextOut(p.x, p.y, items[i].label);
        const tk::TRect dest =
            tk::Bounds(p.x, p.y + kLabel, img.Width() * p.scale, img.Height() * p.scale);
        c.CopyRect(dest, img, {0, 0, img.Width(), img.Height()});
    }
    return sheet;
}

} // namespace artgen
