// Renders each control in its looks on the headless host and saves the pictures, enlarged
// three times, as PNG: controls_gallery <output folder> [<repository root>]. Uses the game's
// art from resources/bitmaps when it is there, the tests' fixtures otherwise.
#include "controls/ZeBackground.h"
#include "controls/ZeBitmap.h"
#include "controls/ZeButton.h"
#include "controls/ZeDigi.h"
#include "controls/ZeGauge.h"
#include "controls/ZeImage.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"
#include "toolkit/draw/bmp_decode.h"
#include "toolkit/draw/png_write.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Repository root from the second command-line argument. It stays empty when that argument is not
// given, and Art then returns its fallback without looking at the disk.
std::string gRoot;

// The named picture from resources/bitmaps, or the fallback when it is missing or unreadable.
std::unique_ptr<tk::TBitmap> Art(const std::string& name, std::unique_ptr<tk::TBitmap> fallback) {
    if (gRoot.empty()) return fallback;
    std::ifstream in(gRoot + "/resources/bitmaps/" + name + ".bmp", std::ios::binary);
    if (!in) return fallback;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto b = std::make_unique<tk::TBitmap>();
    // A file that cannot be decoded is reported by an exception. Catching it here means one
    // damaged picture costs a line on stderr and is replaced by its fixture, while the rest of the
    // gallery is still drawn.
    try {
        tk::DecodeBmp(bytes, name, *b);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s, using the fixture\n", e.what());
        return fallback;
    }
    std::printf("gallery: %s from resources\n", name.c_str());
    return b;
}

// Pieces cut from form buffers and laid out on one sheet.
struct Sheet {
    tk::TBitmap pic;
    Sheet(int w, int h, tk::TColor bg) : pic(w, h) {
        // Filling the whole sheet first gives the gaps between the pieces a defined colour, since
        // Snap only covers the areas it is handed.
        pic.Canvas().Brush.Color = bg;
        pic.Canvas().FillRect({0, 0, w, h});
    }
    // Copies a piece of the form, given in client pixels, to (x, y) on the sheet at its original
    // size. Pumping first lets queued paints reach the form's buffer, or the copy would show the
    // look before the last change. The buffer is not in client coordinates, so the source area is
    // shifted by the client origin.
    void Snap(Harness& h, const tk::TRect& area, int x, int y) {
        h.Pump();
        const tk::TPoint o = h.Form().ClientOrigin();
        pic.Canvas().CopyRect(tk::Bounds(x, y, area.Width(), area.Height()), h.Form().Buffer(),
                              area.Offset(o.X, o.Y));
    }
    bool Save(const std::string& path) const {
        // The enlargement goes into a temporary bitmap and leaves the sheet as it was. A sheet of
        // 200 x 76 is saved as 600 x 228.
        tk::TBitmap big(pic.Width() * 3, pic.Height() * 3);
        big.Canvas().StretchDraw({0, 0, big.Width(), big.Height()}, pic);
        const bool ok = tk::SavePng(big, path);
        std::printf("gallery: %s %s\n", ok ? "wrote" : "could not write", path.c_str());
        return ok;
    }
};

// Stand-ins for the command-button art: a bevelled plate with its word; pressed is sunken
// with the word one pixel lower and further right.
std::unique_ptr<tk::TBitmap> PlateFixture(const std::string& word, int look) {
    // The looks are numbered like the pictures of TZeImage: 1 normal, 2 hovered, 3 pressed. Only
    // look 2 changes the face colour; look 3 keeps the normal face and is told apart by its
    // swapped edges and shifted word.
    const tk::TColor face = look == 2 ? tk::RGB(236, 222, 188) : tk::RGB(212, 194, 152);
    auto b = fixtures::Plate(52, 16, face);
    tk::TCanvas& c = b->Canvas();
    const tk::TColor light = tk::RGB(250, 242, 220), dark = tk::RGB(140, 120, 84);
    // The first stroke is the left and top edge, the second the right and bottom one. Swapping
    // light and dark between them turns the raised plate into a sunken one.
    c.Pen.Color = look == 3 ? dark : light;
    c.MoveTo(1, 14);
    c.LineTo(1, 1);
    c.LineTo(51, 1);
    c.Pen.Color = look == 3 ? light : dark;
    c.MoveTo(50, 2);
    c.LineTo(50, 14);
    c.LineTo(1, 14);
    c.Font.Name = "Arial";
    c.Font.Height = 10;
    c.Font.Style = std::uint8_t(tk::TFontStyle::Bold);
    c.Font.Color = tk::clBlack;
    // Without a clear brush the text could fill its own box and cover part of the plate's face.
    c.Brush.Style = tk::TBrushStyle::Clear;
    const int s = look == 3 ? 1 : 0;
    // Centres the word on the 52 x 16 plate, rounding down. A word 31 pixels wide starts at (52 -
    // 31) / 2 = 10, or at 11 when pressed.
    c.TextOut(s + (52 - c.TextWidth(word)) / 2, s + (16 - c.TextHeight(word)) / 2, word);
    return b;
}

// Stand-in for an indicator: the piece's three cells as stones on the red key.
std::unique_ptr<tk::TBitmap> PieceFixture(int piece, bool current) {
    auto b = fixtures::Solid(23, 23, tk::clRed);
    const tk::TColor stone = current ? tk::RGB(236, 208, 150) : tk::RGB(112, 74, 40);
    const tk::TColor edge = current ? tk::RGB(255, 240, 200) : tk::RGB(70, 44, 22);
    // The piece number, 1 to 4, says which corner stays empty. Piece 3 gives free cell 2, so
    // stones go to the top left, top right and bottom left, and the bottom right keeps the red
    // key.
    const int freeCell = piece - 1; // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
    // Two cells of 10 pixels with a one-pixel gap and border fill the picture's side: 1 + 10 + 1 +
    // 10 + 1 = 23.
    const tk::TPoint cells[4] = {{1, 1}, {12, 1}, {12, 12}, {1, 12}};
    for (int i = 0; i < 4; ++i) {
        if (i == freeCell) continue;
        // The edge colour is laid down as the full 10 x 10 cell and the stone as 8 x 8 on top,
        // which leaves a rim one pixel wide. The order matters, as the larger square would hide
        // the smaller one.
        b->Canvas().Brush.Color = edge;
        b->Canvas().FillRect(tk::Bounds(cells[i].X, cells[i].Y, 10, 10));
        b->Canvas().Brush.Color = stone;
        b->Canvas().FillRect(tk::Bounds(cells[i].X + 1, cells[i].Y + 1, 8, 8));
    }
    return b;
}

// Creates a control with the form as both owner and parent and returns a plain pointer for setting
// it up. Callers leave the control to the form; Image is the exception and deletes its own early.
template <class T> T* Put(Harness& h, int x, int y, int w, int hgt) {
    auto* c = new T(&h.Form());
    c->SetParent(&h.Form());
    c->SetBounds(x, y, w, hgt);
    return c;
}

bool Digits(const std::string& dir) {
    Harness h(200, 120);
    h.Form().SetColor(tk::clBlack);
    auto strip = Art("DIGITS", fixtures::SevenSegmentStrip());
    // Each entry is a digit count and a value. Besides ordinary numbers there are a zero, a value
    // with more digits than the count (12345 in 4) and a negative one.
    const struct {
        std::int16_t count;
        int value;
    } shown[] = {{4, 0},     {4, 7}, {4, 100}, {4, 1230}, {4, 5000},
                 {4, 12345}, {3, 0}, {3, 20},  {3, -4}};
    int i = 0;
    for (auto s : shown) {
        // Lays the displays out in rows of three, 62 pixels apart across and 22 down. Entry 4
        // lands in column 1, row 1, at (70, 30).
        auto* d = Put<TZeDigi>(h, 8 + (i % 3) * 62, 8 + (i / 3) * 22, 16, 16);
        d->SetDigitCount(s.count);
        d->SetDigits(*strip);
        d->SetValue(s.value);
        ++i;
    }
    Sheet sheet(200, 76, tk::clBlack);
    sheet.Snap(h, {0, 0, 200, 76}, 0, 0);
    return sheet.Save(dir + "/zedigi.png");
}

bool Gauge(const std::string& dir) {
    Harness h(173, 80);
    h.Form().SetColor(tk::clBlack);
    int y = 6;
    // The values run from full (500 of 500) through half to empty. 13 lies just above one box's
    // share, 500 / 39 or about 12.8. The -1 is a marker and never reaches the gauge: it asks for a
    // disabled one standing at 250.
    for (int progress : {500, 250, 13, 0, -1}) {
        auto* g = Put<TZeGauge>(h, 8, y, 157, 5);
        g->SetBoxColor(tk::RGB(100, 200, 250));
        g->SetBoxCount(39);
        g->SetBoxWidth(4);
        g->SetMaxValue(500);
        g->SetProgress(progress < 0 ? 250 : progress);
        if (progress < 0) g->SetEnabled(false);
        y += 12;
    }
    Sheet sheet(173, 66, tk::clBlack);
    sheet.Snap(h, {0, 0, 173, 66}, 0, 0);
    return sheet.Save(dir + "/zegauge.png");
}

bool Image(const std::string& dir) {
    Harness h(120, 40);
    h.Form().SetColor(tk::RGB(60, 40, 25));
    const char* words[] = {"NEW", "CONFIG", "ABOUT"};
    // One row for each word and one column for each look, with cells 62 x 22 apart and a margin of
    // 5. The pressed look of the third word goes to (129, 49).
    Sheet sheet(3 * 62 + 10, 3 * 22 + 10, tk::RGB(60, 40, 25));
    for (int w = 0; w < 3; ++w) {
        const std::string base = std::string("BTN") + words[w];
        auto* img = Put<TZeImage>(h, 10, 10, 52, 16);
        img->SetPicture1(*Art(base + "1", PlateFixture(words[w], 1)));
        img->SetPicture2(*Art(base + "2", PlateFixture(words[w], 2)));
        img->SetPicture3(*Art(base + "3", PlateFixture(words[w], 3)));
        // The looks are brought about by the mouse alone, so the order counts: (100, 35) is off
        // the button and gives the normal look, (20, 15) is on it and gives the hover, and
        // pressing there gives the third picture.
        h.Move(100, 35);
        sheet.Snap(h, tk::Bounds(10, 10, 52, 16), 5 + 0 * 62, 5 + w * 22);
        h.Move(20, 15);
        sheet.Snap(h, tk::Bounds(10, 10, 52, 16), 5 + 1 * 62, 5 + w * 22);
        h.Down(20, 15);
        sheet.Snap(h, tk::Bounds(10, 10, 52, 16), 5 + 2 * 62, 5 + w * 22);
        // The button is released and the pointer taken away before the control is deleted, so no
        // press is left pending on it. Deleting it clears the spot, as the next word's control
        // goes to the same place on the form.
        h.Up(20, 15);
        h.Move(100, 35);
        delete img;
    }
    return sheet.Save(dir + "/zeimage.png");
}

bool Bitmap(const std::string& dir) {
    // Each 23-pixel picture has a step of 33 and the margin is 5, so the form is 142 x 76. Columns
    // are the pieces and rows the two pictures; piece 4 with its second picture sits at (104, 38).
    Harness h(4 * 33 + 10, 2 * 33 + 10);
    h.Form().SetColor(tk::RGB(92, 60, 36));
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string n = "PIECE" + std::to_string(piece);
        for (int which = 1; which <= 2; ++which) {
            auto* b = Put<TZeBitmap>(h, 5 + (piece - 1) * 33, 5 + (which - 1) * 33, 23, 23);
            b->SetPicture1(*Art(n + "A", PieceFixture(piece, false)));
            b->SetPicture2(*Art(n + "B", PieceFixture(piece, true)));
            b->SetWhichPic(std::uint8_t(which == 1 ? 1 : 2));
        }
    }
    Sheet sheet(h.Form().ClientWidth(), h.Form().ClientHeight(), tk::clBlack);
    sheet.Snap(h, {0, 0, h.Form().ClientWidth(), h.Form().ClientHeight()}, 0, 0);
    return sheet.Save(dir + "/zebitmap.png");
}

std::unique_ptr<tk::TBitmap> Texture() {
    return Art("TILE", fixtures::GreyTexture(64, 64,
                                             {108, 113, 118, 121, 125, 129, 133, 137, 141, 145, 149,
                                              153, 157, 161, 164, 168}));
}

bool Background(const std::string& dir) {
    Harness h(300, 175);
    auto* bg = Put<TZeBackground>(h, 0, 0, 50, 50);
    // Client alignment makes the background fill the form, so the 50 x 50 given to Put is only a
    // placeholder.
    bg->SetAlign(tk::TAlign::Client);
    bg->SetPicture(*Texture());
    Sheet sheet(300, 175, tk::clBlack);
    sheet.Snap(h, {0, 0, 300, 175}, 0, 0);
    return sheet.Save(dir + "/zebackground.png");
}

bool Button(const std::string& dir) {
    Harness h(250, 80);
    // The background is created before the buttons so that they lie on top of it.
    auto* bg = Put<TZeBackground>(h, 0, 0, 50, 50);
    bg->SetAlign(tk::TAlign::Client);
    bg->SetPicture(*Texture());
    tk::TFont f;
    f.Name = "MS Sans Serif";
    f.Height = 11;
    f.Color = tk::clWindowText;
    auto make = [&](int x, int y, const char* caption, TZeButtonStyle style) {
        auto* b = Put<TZeButton>(h, x, y, 75, 25);
        b->SetCGreen(5);
        b->SetCBlue(10);
        b->SetStyle(style);
        b->SetRadius(15);
        b->SetFont(f);
        b->SetCaption(caption);
        return b;
    };
    make(10, 10, "OK", zbsRoundRect);
    make(90, 10, "Cancel", zbsRoundRect);
    make(170, 10, "Cancel", zbsRoundRect);
    make(10, 45, "OK", zbsRect);
    make(90, 45, "Cancel", zbsRect);
    make(170, 45, "Cancel", zbsRect);
    Sheet sheet(250, 80, tk::clBlack);
    // The pointer is parked clear of all six buttons for the picture of the whole form. The snaps
    // that follow replace only the middle and right cells of that picture.
    h.Move(5, 5);
    sheet.Snap(h, {0, 0, 250, 80}, 0, 0);
    // Middle column hovered, right column held down.
    for (int y : {20, 55}) {
        h.Move(120, y);
        sheet.Snap(h, tk::Bounds(90, y - 10, 75, 25), 90, y - 10);
        h.Move(200, y);
        h.Down(200, y);
        sheet.Snap(h, tk::Bounds(170, y - 10, 75, 25), 170, y - 10);
        // Moving off before the release keeps it from landing on the button, and leaves the
        // pointer clear of the next row.
        h.Move(5, 5);
        h.Up(5, 5);
    }
    return sheet.Save(dir + "/zebutton.png");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: controls_gallery <output folder> [<repository root>]\n");
        return 2;
    }
    const std::string dir = argv[1];
    if (argc > 2) gRoot = argv[2];
    bool ok = Digits(dir);
    // The call stands before && so that it runs even when an earlier picture failed. One failure
    // still lets the others be written, but makes the exit status 1.
    ok = Gauge(dir) && ok;
    ok = Image(dir) && ok;
    ok = Bitmap(dir) && ok;
    ok = Background(dir) && ok;
    ok = Button(dir) && ok;
    return ok ? 0 : 1;
}
