// The windows at a display scale of 1, 2 and 4 on the headless host: text drawn from the font
// at k times its size, everything else k by k blocks of the logical picture, and the logical
// picture and every measurement the same as at scale 1.
#include "tests/support/pixel_check.h"
#include "tests/toolkit/stdctrls/test_fonts.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "toolkit/windowing/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tk;

namespace {

// The form is passed to the constructor and set as the parent, so the bounds are relative to its
// client area. Callers set fonts, captions and items afterwards.
template <class T> T* Put(TForm* f, int x, int y, int w, int h) {
    auto* c = new T(f);
    c->SetParent(f);
    c->SetBounds(x, y, w, h);
    return c;
}

// A dialog with a frame and its title, pixel art, a bevel, labels and a list; rendered at a
// display scale k.
struct Scene {
    // The order matters: app is constructed from host, so host has to come first, and as members
    // are destroyed in reverse it also goes last.
    HeadlessHost host;
    TApplication app{host};
    TForm* form = nullptr;
    TLabel* label = nullptr;
    TShadowLabel* shadow = nullptr;
    TListBox* list = nullptr;
    TEdit* edit = nullptr;
    TImage* stones = nullptr;
    WindowId win = 0;

    explicit Scene(int k) {
        // Set before any window exists, so the form is drawn at scale k from its first paint.
        host.SetDeviceScale(k);
        form = app.CreateForm<TForm>();
        form->SetBorderStyle(TBorderStyle::ToolWindow);
        form->SetCaption("Configure Tessivo");
        form->SetClientSize(200, 120);
        form->SetColor(clBtnFace);
        TBitmap art(24, 24);
        // Cells are three wide and two high, and every third one is black: (0, 0) is black, (3, 0)
        // is RGB(132, 90, 60) and (3, 4) is black again. The other pixels change colour with x and
        // y, so a block taken from a neighbour shows up.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                art.Canvas().SetPixel(
                    x, y, ((x / 3 + y / 2) % 3) ? RGB(120 + x * 4, 90, 60 + y * 5) : clBlack);
        stones = Put<TImage>(form, 150, 10, 24, 24);
        stones->SetPicture(art);
        auto* bevel = Put<TBevel>(form, 140, 40, 50, 30);
        bevel->SetStyle(TBevelStyle::Raised);
        // Placed at 0 x 0: the label has to take its size from its font and caption, since
        // TextAreas and Logical read it later.
        label = Put<TLabel>(form, 10, 8, 0, 0);
        label->SetFont(Arial(11));
        label->SetTransparent(true);
        label->SetCaption("Play sounds");
        shadow = Put<TShadowLabel>(form, 10, 26, 120, 17);
        shadow->SetFont(Arial(12, clSilver, true));
        shadow->SetCaption("Stones by the maker");
        list = Put<TListBox>(form, 10, 48, 120, 60);
        list->SetFont(Arial(11));
        list->SetItemHeight(14);
        list->SetItems({"Tutorial - Level 1", "Easy - Level 2", "Hard - Level 5"});
        list->SetItemIndex(1);
        edit = Put<TEdit>(form, 136, 80, 60, 19);
        edit->SetFont(Arial(11));
        edit->SetText("432S4-8B0");
        form->Show();
        // Lets the first paint happen, so a test can read the picture as soon as the constructor
        // returns. This form is the only one created so far, so front() finds it.
        app.ProcessMessages();
        win = host.Windows().front();
    }

    // Maps a control to window coordinates, which the host's pictures use, by adding the offset of
    // the client area. It suits direct children of the form, whose Left and Top are relative to
    // that area.
    TRect InWindow(const TControl& c) const {
        const TPoint o = form->ClientOrigin();
        return Bounds(o.X + c.Left(), o.Y + c.Top(), c.Width(), c.Height());
    }
    // Where text is drawn: the caption strip, the labels, the list and the field.
    std::vector<TRect> TextAreas() const {
        // The first area runs from the window's top edge down to the client area, so the top of
        // the frame is left out of the block check along with the title.
        return {TRect{0, 0, form->Width(), form->ClientOrigin().Y}, InWindow(*label),
                InWindow(*shadow), InWindow(*list), InWindow(*edit)};
    }
};

// Whether the k x k block of logical pixel (x, y) is one colour, and that colour.
bool Block(const TBitmap& device, int k, int x, int y, TPixel& colour) {
    // The top-left device pixel stands for the block, and colour is set even when the result is
    // false. At k = 2, logical (3, 5) covers device columns 6 and 7 in rows 10 and 11. At k = 1
    // the result is true for any pixel.
    colour = device.ScanLine(y * k)[x * k];
    for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx)
            if (device.ScanLine(y * k + dy)[x * k + dx] != colour) return false;
    return true;
}

std::vector<TPixel> Pixels(const TBitmap& b) {
    // This is a copy, so it can outlive the Scene it came from. It reads the bitmap as one run of
    // Width x Height pixels, with no padding between rows, and does not keep the dimensions.
    return {b.Pixels(), b.Pixels() + std::size_t(b.Width()) * std::size_t(b.Height())};
}

// The parameter is the display scale.
class Scaled : public ::testing::TestWithParam<int> {};

TEST_P(Scaled, ArtIsWholeBlocksOfTheLogicalPicture) {
    const int k = GetParam();
    Scene s(k);
    const TBitmap& logical = s.host.Picture(s.win);
    const TBitmap& device = s.host.DevicePicture(s.win);
    // Asserted first, since the loops index the device rows by logical size times k.
    ASSERT_EQ(device.Width(), logical.Width() * k);
    ASSERT_EQ(device.Height(), logical.Height() * k);
    const auto areas = s.TextAreas();
    // Counts the pixels compared, so that text areas swallowing the picture could not make the
    // test pass with almost nothing checked.
    int checked = 0;
    for (int y = 0; y < logical.Height(); ++y)
        for (int x = 0; x < logical.Width(); ++x) {
            bool text = false;
            for (const TRect& a : areas)
                text = text || a.Contains(x, y);
            // Glyphs are drawn at device resolution, so their blocks may be split. The whole area
            // is skipped, not just the glyph pixels.
            if (text) continue;
            TPixel c = 0;
            ASSERT_TRUE(Block(device, k, x, y, c)) << "split block at " << x << "," << y;
            ASSERT_EQ(c, logical.ScanLine(y)[x]) << "at " << x << "," << y;
            ++checked;
        }
    // The frame's sides and bottom, the pictures and the bevel were among them.
    EXPECT_GT(checked, logical.Width() * logical.Height() / 3);
    if (HasFailure()) pixelcheck::Save(device, "scaled_art_" + std::to_string(k));
}

TEST_P(Scaled, TextEdgesAreFinerThanALogicalPixel) {
    const int k = GetParam();
    if (k == 1) GTEST_SKIP() << "at scale 1 a logical pixel is a display pixel";
    Scene s(k);
    const TBitmap& device = s.host.DevicePicture(s.win);
    for (const TRect& a : s.TextAreas()) {
        // A block of more than one colour shows detail finer than a logical pixel. Counting afresh
        // for each area keeps one sharp text from hiding another that was merely enlarged.
        int split = 0;
        for (int y = a.Top; y < a.Bottom; ++y)
            for (int x = a.Left; x < a.Right; ++x) {
                TPixel c = 0;
                if (!Block(device, k, x, y, c)) ++split;
            }
        EXPECT_GT(split, 20) << "text in " << a.Left << "," << a.Top << " is enlarged pixels";
    }
    if (HasFailure()) pixelcheck::Save(device, "scaled_text_" + std::to_string(k));
}

// What a scene measures and shows logically (one application lives at a time).
struct Logical {
    std::vector<TPixel> picture;
    int labelWidth, labelHeight, row1, row2, formWidth;
    // Copies plain values out of the scene and keeps no reference to it, so the result stays
    // usable after the scene is gone.
    explicit Logical(const Scene& s)
        : picture(Pixels(s.host.Picture(s.win))), labelWidth(s.label->Width()),
          labelHeight(s.label->Height()), row1(s.list->ItemAtPos(5, 20)),
          row2(s.list->ItemAtPos(5, 33)), formWidth(s.form->Width()) {}
};

TEST_P(Scaled, LogicalPictureAndMeasurementsAreThoseOfScale1) {
    // The scale 1 scene ends with the lambda, before the next one is built, because two
    // applications must not live at once.
    const Logical one = [] {
        Scene s(1);
        return Logical(s);
    }();
    Scene s(GetParam());
    const Logical got(s);
    EXPECT_EQ(got.picture, one.picture);
    EXPECT_EQ(got.labelWidth, one.labelWidth);
    EXPECT_EQ(got.labelHeight, one.labelHeight);
    EXPECT_EQ(got.row1, one.row1);
    EXPECT_EQ(got.row2, one.row2);
    EXPECT_EQ(got.formWidth, one.formWidth);
}

TEST_P(Scaled, ARepaintShowsTheSamePicture) {
    const int k = GetParam();
    Scene s(k);
    const std::vector<TPixel> first = Pixels(s.host.DevicePicture(s.win));
    // A shorter caption, painted before the old one returns, would show remains of the longer
    // text; moving the selection to row 0 and back does the same for the list. The ProcessMessages
    // calls in between are needed, or the changes could cancel out without being drawn.
    s.label->SetCaption("Mute");
    s.app.ProcessMessages();
    s.label->SetCaption("Play sounds");
    s.list->SetItemIndex(0);
    s.app.ProcessMessages();
    s.list->SetItemIndex(1);
    s.app.ProcessMessages();
    EXPECT_EQ(Pixels(s.host.DevicePicture(s.win)), first) << "a stale glyph or block was left";
}

INSTANTIATE_TEST_SUITE_P(Scales, Scaled, ::testing::Values(1, 2, 4));

TEST(Scale, ANewDisplayScaleRepaintsTheTextAtIt) {
    const std::vector<TPixel> direct = [] {
        Scene s(2);
        return Pixels(s.host.DevicePicture(s.win));
    }();
    // This scene has already painted at scale 1. The test asks for no repaint itself, so the scale
    // change has to cause one.
    Scene s(1);
    s.host.SetDeviceScale(2); // as entering full screen does
    s.app.ProcessMessages();
    EXPECT_EQ(Pixels(s.host.DevicePicture(s.win)), direct);
}

// A second window: shown and hidden once before the scale changes, shown again after it.
TForm* Dialog(Scene& s) {
    // Only builds the window; the caller shows it and processes messages. Scene's own form was
    // created earlier, so callers look for this one at Windows().back().
    auto* d = s.app.CreateForm<TForm>();
    d->SetBorderStyle(TBorderStyle::ToolWindow);
    d->SetCaption("New Game");
    d->SetClientSize(120, 40);
    auto* l = Put<TLabel>(d, 8, 8, 0, 0);
    l->SetFont(Arial(11));
    l->SetCaption("Easy - Level 2");
    return d;
}

TEST(Scale, AWindowHiddenAtTheChangeShowsAgainAtTheNewScale) {
    const std::vector<TPixel> direct = [] {
        Scene s(2);
        TForm* d = Dialog(s);
        d->Show();
        s.app.ProcessMessages();
        return Pixels(s.host.DevicePicture(s.host.Windows().back()));
    }();
    Scene s(1);
    TForm* d = Dialog(s);
    d->Show();
    s.app.ProcessMessages();
    d->Hide();
    // Processed on its own, so that the hide is dealt with before the scale changes.
    s.app.ProcessMessages();
    s.host.SetDeviceScale(2);
    s.app.ProcessMessages();
    // The first showing was painted at scale 1. This one must match a window that has known only
    // scale 2.
    d->Show();
    s.app.ProcessMessages();
    EXPECT_EQ(Pixels(s.host.DevicePicture(s.host.Windows().back())), direct);
}

} // namespace
