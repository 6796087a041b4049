// Renders the stock controls on the headless host, one picture per scene, for people to look
// at: stdctrls_gallery <output dir> [scale]. Above scale 1 the pictures are the windows as a
// display at that scale shows them, named <scene>-<scale>x.png.
#include "tests/toolkit/stdctrls/test_fonts.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "toolkit/windowing/forms.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace tk;

namespace {

// Makes a control of type T for form f and places it inside parent. The two are separate arguments
// so that a control can sit in a panel and still be created with the form, as Labels does. The
// parent is set before the bounds, and the caller gets the pointer back for the settings that
// differ by type.
template <class T> T* Put(TForm* f, TWinControl* parent, int x, int y, int w, int h) {
    auto* c = new T(f);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    return c;
}

// A brushed grey like the dialogs' background, so see-through controls show it.
TPaintBox* Backdrop(TForm* f, int w, int h) {
    // Put before the other controls by Dialog and LevelList, so that it lies behind them.
    auto* b = Put<TPaintBox>(f, f, 0, 0, w, h);
    // The lambda runs long after Backdrop has returned, so it captures the pointer b by value; a
    // reference to the local would dangle.
    b->OnPaint = [b](TObject*) {
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x) {
                // The grey depends on the position alone, so each run paints the same picture. The
                // terms add 0 to 10 and 0 to 8, giving v from 176 to 194, and v + 4 still fits a
                // colour byte. At x = 3, y = 2 it is 176 + 27 % 11 + (7 % 5) * 2 = 185.
                const int v = 176 + ((x * 7 + y * 3) % 11) + ((x + 2 * y) % 5) * 2;
                b->Canvas().SetPixel(x, y, RGB(v, v, v + 4));
            }
    };
    return b;
}

// One picture: the name becomes the file name, and the size is that of the form's client area.
// main calls build once the empty form is on show, then shows and pumps again before it saves.
struct Scene {
    const char* name;
    int width, height;
    std::function<void(TForm*, HeadlessHost&, WindowId)> build; // may drive input after Show
};

// A settings dialog at rest; it needs no input, so the host and the window go unused.
void Dialog(TForm* f, HeadlessHost& host, WindowId w) {
    (void)host;
    (void)w;
    Backdrop(f, f->ClientWidth(), f->ClientHeight());
    auto* frame2 = Put<TBevel>(f, f, 10, 70, 201, 81);
    frame2->SetShape(TBevelShape::Frame);
    auto* frame1 = Put<TBevel>(f, f, 10, 10, 201, 51);
    frame1->SetShape(TBevelShape::Frame);
    // The size of 0 by 0 is only a placeholder: these labels keep AutoSize on and take their size
    // from the font and caption set below.
    auto* l1 = Put<TLabel>(f, f, 15, 15, 0, 0);
    l1->SetFont(Arial(11, clWindowText, true));
    l1->SetTransparent(true);
    l1->SetCaption("Sounds:");
    auto* l2 = Put<TLabel>(f, f, 45, 35, 0, 0);
    l2->SetFont(Arial(11));
    l2->SetTransparent(true);
    l2->SetCaption("Play sounds");
    auto* l3 = Put<TLabel>(f, f, 15, 75, 0, 0);
    l3->SetFont(Arial(11, clWindowText, true));
    l3->SetTransparent(true);
    l3->SetCaption("Stones:");
    auto* cb = Put<TCheckBox>(f, f, 25, 33, 13, 17);
    cb->SetChecked(true);
    auto* r1 = Put<TRadioButton>(f, f, 25, 98, 13, 17);
    auto* r2 = Put<TRadioButton>(f, f, 25, 123, 13, 17);
    r2->SetChecked(true);
    (void)r1;
    auto* line = Put<TBevel>(f, f, 52, 160, 159, 6);
    line->SetShape(TBevelShape::TopLine);
    cb->SetFocus();
}

// The list is 158 high with a 2 pixel border, so (158 - 4) / 14 = 11 rows fit. The 20 names
// overflow that, which brings up the scroll bar.
void LevelList(TForm* f, HeadlessHost& host, WindowId w) {
    Backdrop(f, f->ClientWidth(), f->ClientHeight());
    auto* lb = Put<TListBox>(f, f, 6, 8, 127, 158);
    lb->SetFont(Arial(11));
    lb->SetItemHeight(14);
    std::vector<std::string> names;
    for (const char* g : {"Tutorial", "Easy", "Normal", "Hard"})
        for (int i = 1; i <= 5; ++i)
            names.push_back(std::string(g) + " - Level " + std::to_string(i));
    lb->SetItems(names);
    f->Show();
    // A player's way there: a click, then keys, then the wheel.
    host.Click(w, 40, 8 + 2 + 14 + 7);
    // Key 40 is the down arrow. The click landed on row 1, so two presses take the selection to
    // row 3, "Tutorial - Level 4".
    host.Key(w, 40);
    host.Key(w, 40);
    // One notch down scrolls three rows and leaves the selection alone, so the selected row 3 ends
    // up at the top of the list.
    host.Wheel(w, 40, 60, -1);
    auto* preview = Put<TBevel>(f, f, 139, 8, 100, 100);
    (void)preview;
    auto* lbl = Put<TLabel>(f, f, 140, 120, 60, 13);
    // With AutoSize on the box would shrink to the text and the right alignment would not show.
    // Switching it off brings back the 60 by 13 given above.
    lbl->SetAutoSize(false);
    lbl->SetAlignment(TAlignment::Right);
    lbl->SetFont(Arial(11));
    lbl->SetTransparent(true);
    lbl->SetCaption("5000");
}

// The panel covers the upper 120 of the 150 pixels; the last three labels stand on the black strip
// of form left below it.
void Labels(TForm* f, HeadlessHost&, WindowId) {
    f->SetColor(clBlack);
    auto* panel = Put<TPanel>(f, f, 0, 0, 320, 120);
    panel->SetColor(RGB(70, 45, 25));
    const TAlignment aligns[] = {TAlignment::Left, TAlignment::Center, TAlignment::Right};
    for (int i = 0; i < 3; ++i) {
        auto* s = Put<TShadowLabel>(f, panel, 217, 10 + 16 * i, 90, 13);
        s->SetAlignment(aligns[i]);
        s->SetFont(i == 2 ? Arial(9, RGB(250, 230, 210), true) : Arial(11, clSilver));
        s->SetCaption(i == 2 ? "Version 1.1" : i == 0 ? "Stones by" : "the maker");
        // One pixel larger than the label on each side, so the bevel outlines the label's box and
        // shows how the text is aligned in it.
        auto* box = Put<TBevel>(f, panel, 216, 9 + 16 * i, 92, 15);
        box->SetStyle(TBevelStyle::Raised);
    }
    auto* big = Put<TShadowLabel>(f, panel, 0, 66, 210, 17);
    big->SetAlignment(TAlignment::Center);
    big->SetFont(Arial(12, clSilver, true));
    big->SetShadowSize(2);
    big->SetCaption("A puzzle of worn stones");
    auto* title = Put<TLabel>(f, panel, 16, 100, 60, 14);
    title->SetAutoSize(false);
    title->SetAlignment(TAlignment::Center);
    title->SetFont(Arial(11, clBlack, true));
    title->SetColor(RGB(190, 172, 146));
    title->SetCaption("Tessivo");
    for (int i = 0; i < 3; ++i) {
        auto* l = Put<TLabel>(f, f, 10 + 100 * i, 130, 90, 14);
        l->SetAutoSize(false);
        l->SetAlignment(aligns[i]);
        l->SetFont(Arial(11));
        l->SetColor(clWhite);
        l->SetCaption(i == 0 ? "left" : i == 1 ? "centre" : "right");
    }
}

void Shapes(TForm* f, HeadlessHost&, WindowId) {
    f->SetColor(clBtnFace);
    const TBevelShape shapes[] = {TBevelShape::Box,      TBevelShape::Frame,
                                  TBevelShape::TopLine,  TBevelShape::BottomLine,
                                  TBevelShape::LeftLine, TBevelShape::RightLine};
    // Six columns 52 apart and two rows 44 apart, lowered above raised. The last column ends at 8
    // + 260 + 44 = 312, inside the 320 wide form.
    for (int s = 0; s < 6; ++s)
        for (int st = 0; st < 2; ++st) {
            auto* b = Put<TBevel>(f, f, 8 + 52 * s, 8 + 44 * st, 44, 36);
            b->SetShape(shapes[s]);
            b->SetStyle(st ? TBevelStyle::Raised : TBevelStyle::Lowered);
        }
    // The check boxes run through unchecked and checked, first enabled and then disabled. Of the
    // radio buttons only the second is set.
    for (int i = 0; i < 4; ++i) {
        auto* cb = Put<TCheckBox>(f, f, 10 + 24 * i, 100, 13, 17);
        cb->SetChecked(i % 2 == 1);
        if (i >= 2) cb->SetEnabled(false);
        auto* rb = Put<TRadioButton>(f, f, 120 + 24 * i, 100, 13, 17);
        if (i == 1) rb->SetChecked(true);
    }
}

// Text fields: empty and focused, one with a selection, a long one scrolled, a disabled one.
void Fields(TForm* f, HeadlessHost& host, WindowId w) {
    f->SetColor(clBtnFace);
    auto* empty = Put<TEdit>(f, f, 10, 10, 140, 19);
    auto* selected = Put<TEdit>(f, f, 10, 36, 140, 19);
    auto* longer = Put<TEdit>(f, f, 10, 62, 140, 19);
    auto* off = Put<TEdit>(f, f, 10, 88, 140, 19);
    for (TEdit* e : {empty, selected, longer, off})
        e->SetFont(Arial(11));
    selected->SetText("432S4");
    longer->SetText("8B05F-M8FZZ-ZZZZZ-ZZZZX-NGCC");
    off->SetText("8B05F-M8FZZ");
    off->SetEnabled(false);
    // Shown and pumped before the click below, so that the input meets fields already in place.
    f->Show();
    Application->ProcessMessages();
    // The selection shows only with the focus: select in one, then leave the caret in it.
    host.Click(w, 140, 45);
    host.SetModifiers(hsShift);
    // Key 37 is the left arrow. The click fell right of the short text and put the caret at its
    // end, so two presses with Shift held select "S4".
    host.Key(w, 37);
    host.Key(w, 37);
    // The modifiers stay set on the host until cleared, and would colour later input.
    host.SetModifiers(0);
    Application->ProcessMessages();
}

} // namespace

// Exits with 0 when all pictures were written, 1 when at least one failed and 2 for a scale out of
// range.
int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    // atoi gives 0 for text that does not start with a number, which the range check below then
    // turns down.
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    if (scale < 1 || scale > 9) {
        std::fprintf(stderr, "the scale is a whole number from 1 to 9\n");
        return 2;
    }
    const Scene scenes[] = {
        {"configure", 221, 191, Dialog}, {"listbox", 250, 175, LevelList},
        {"labels", 320, 150, Labels},    {"shapes", 320, 125, Shapes},
        {"fields", 160, 117, Fields},
    };
    // A failed picture is counted and the loop goes on, so one bad write does not cost the other
    // scenes.
    int failures = 0;
    for (const Scene& s : scenes) {
        // A new host for each scene keeps focus, modifiers and windows from carrying over, and
        // lets Windows().front() below find this scene's form.
        HeadlessHost host;
        host.SetDeviceScale(scale);
        {
            // Declared after the host it refers to, and so destroyed before it.
            TApplication app(host);
            TForm* f = app.CreateForm<TForm>();
            f->SetClientSize(s.width, s.height);
            f->Show();
            app.ProcessMessages();
            const WindowId w = host.Windows().front();
            s.build(f, host, w);
            f->Show();
            app.ProcessMessages();
            const std::string path =
                dir + "/" + s.name + (scale > 1 ? "-" + std::to_string(scale) + "x" : "") + ".png";
            // The output directory is not created here; if it does not exist, the write is
            // reported as failed.
            if (!host.SaveDevicePicture(w, path)) {
                std::fprintf(stderr, "could not write %s\n", path.c_str());
                ++failures;
            }
        }
    }
    return failures ? 1 : 0;
}
