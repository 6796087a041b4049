/*
 * Shows the rules, the keys, the clock and the level codes as pages of text drawn by hand on one
 * paint box. The current page number is the only state: the button and the keys change it through
 * SetPage, which invalidates the box, and the paint handler picks the matching painter. Each
 * painter lays out its page with a fresh Writer that carries the height of the next line. While
 * the form is shown the main window is disabled, and hiding it must enable that window again.
 */
#include "ui/formHelp.h"

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "toolkit/stdctrls/paint_box.h"
#include "ui/dialog_parts.h"
#include "ui/formGame.h"

#include <string>

namespace {

constexpr int kClientWidth = 300, kClientHeight = 212; // fits the 320 by 240 full screen
constexpr int kLine = 13;
constexpr int kLeft = 8;

// Sets text from the top down: y is the top of the next line, and each call moves it on by line
// pixels. Painters may add to y between calls for a gap. The members are filled in order by brace
// initialisation, so their order matters.
struct Writer {
    tk::TCanvas& c;
    int y;
    int line = kLine;
    void Heading(const std::string& s) {
        c.Font = dialog::Arial(11, true);
        c.TextOut(kLeft, y, s);
        y += line;
    }
    // The default x of 14 indents the text under its heading; PaintKeys passes 148 to continue an
    // Entry's second column.
    void Line(const std::string& s, int x = kLeft + 6) {
        c.Font = dialog::Arial(11);
        c.TextOut(x, y, s);
        y += line;
    }
    // A key or mouse action in bold, what it does beside it.
    void Entry(const std::string& what, const std::string& does) {
        c.Font = dialog::Arial(11, true);
        c.TextOut(kLeft + 6, y, what);
        c.Font = dialog::Arial(11);
        c.TextOut(kLeft + 140, y, does);
        y += line;
    }
};

} // namespace

TfrmHelp::TfrmHelp(tk::TComponent* owner) : tk::TForm(owner) {
    Name = "frmHelp";
    dialog::ShapeToolWindow(*this, "How to play", kClientWidth, kClientHeight);

    ZeBackground1 = dialog::MakeBackground(*this);

    pboxPage = new tk::TPaintBox(this);
    pboxPage->Name = "pboxPage";
    pboxPage->SetParent(this);
    // Leaves the page 178 pixels of height; the buttons start at 181, below it. Text past 178
    // falls outside the box.
    pboxPage->SetBounds(0, 0, kClientWidth, kClientHeight - 34);
    pboxPage->OnPaint = [this](tk::TObject* s) { pboxPagePaint(s); };

    // The caption must suit Page's initial value of 1: at the first showing SetPage(1) finds the
    // page unchanged and returns before setting one.
    btnPage = dialog::MakeButton(*this, "btnPage", kLeft, kClientHeight - 31, "Keys >");
    btnPage->OnClick = [this](tk::TObject* s) { btnPageClick(s); };
    btnOK = dialog::MakeButton(*this, "btnOK", kClientWidth - 83, kClientHeight - 31, "OK");
    btnOK->OnClick = [this](tk::TObject* s) { btnOKClick(s); };

    for (int piece = 1; piece <= 4; ++piece)
        pieces_[piece - 1] = dialog::KeyedPicture("PIECE" + std::to_string(piece) + "B", tk::clRed);

    OnShow = [this](tk::TObject* s) { FormShow(s); };
    OnHide = [this](tk::TObject* s) { FormHide(s); };
    OnKeyDown = [this](tk::TObject* s, std::uint16_t& key, tk::TShiftState sh) {
        FormKeyDown(s, key, sh);
    };
}

// Defined here because the header only declares tk::TBitmap, and destroying pieces_ needs the
// complete type.
TfrmHelp::~TfrmHelp() = default;

// Ignores a page out of range, so the key handler can pass Page - 1 or Page + 1 unchecked.
void TfrmHelp::SetPage(int page) {
    if (page < 1 || page > PageCount || page == Page) return;
    Page = page;
    // Indexed by the page being shown, but naming the one the button leads to: page 4 gets "<
    // Rules", as the button wraps round.
    static const char* const next[PageCount] = {"Keys >", "Time >", "Levels >", "< Rules"};
    btnPage->SetCaption(next[Page - 1]);
    pboxPage->Invalidate();
}

// As the other dialogs the main window waits; a running level pauses too, and stays paused
// when the help closes, so reading it never costs time.
void TfrmHelp::FormShow(tk::TObject*) {
    frmGame->SetPaused(true);
    frmGame->SetEnabled(false);
    dialog::CentreOnScreen(*this);
    SetPage(1);
}

void TfrmHelp::FormHide(tk::TObject*) {
    frmGame->SetEnabled(true);
}

// Unlike the button, the keys stop at both ends: Left on page 1 asks for page 0, which SetPage
// refuses.
void TfrmHelp::FormKeyDown(tk::TObject*, std::uint16_t& key, tk::TShiftState) {
    switch (key) {
    case tk::vkReturn:
    case tk::vkEscape:
        Close();
        break;
    case tk::vkLeft:
    case tk::vkPageUp:
        SetPage(Page - 1);
        break;
    case tk::vkRight:
    case tk::vkPageDown:
        SetPage(Page + 1);
        break;
    default:
        // Returns before the key is cleared, so a key not used here keeps its code; the handled
        // ones are zeroed below.
        return;
    }
    key = 0;
}

void TfrmHelp::btnPageClick(tk::TObject*) {
    // Pages 1 to 3 go on by one; on page 4, 4 % 4 + 1 gives 1.
    SetPage(Page % PageCount + 1);
}

void TfrmHelp::btnOKClick(tk::TObject*) {
    Close();
}

void TfrmHelp::pboxPagePaint(tk::TObject*) {
    tk::TCanvas& c = pboxPage->Canvas();
    // Keeps TextOut from filling a box behind the letters.
    c.Brush.Style = tk::TBrushStyle::Clear;
    if (Page == 1)
        PaintRules(c);
    else if (Page == 2)
        PaintKeys(c);
    else if (Page == 3)
        PaintTime(c);
    else
        PaintLevels(c);
}

void TfrmHelp::PaintRules(tk::TCanvas& c) {
    // The fullest page at this spacing: it ends at 176 of the 178 pixels, so another line would
    // not fit.
    Writer w{c, 3};
    w.Heading("Goal");
    w.Line("Clear the board of every lettered stone before the");
    w.Line("time or the stock of pieces runs out.");
    w.y += 2;
    w.Heading("Stamping");
    w.Line("The 2 by 2 cursor stamps the current piece: each stone");
    w.Line("it covers loses one letter (B becomes A, A vanishes).");
    w.Line("The corner opposite the gap must hold a stone or a");
    w.Line("block (X), or the stamp is refused. X never changes.");
    w.y += 3;
    // The four pieces as the main window shows the current one, with their numbers.
    const int top = w.y;
    // The pictures start at x 30, 96, 162 and 228, each with its number 12 pixels to the left.
    for (int piece = 1; piece <= 4; ++piece) {
        const int x = 30 + (piece - 1) * 66;
        c.Draw(x, top, *pieces_[piece - 1]);
        c.Font = dialog::Arial(11, true);
        c.TextOut(x - 12, top + 5, std::to_string(piece));
    }
    // Draw does not move the Writer, so y is set by hand past the row: 23 pixels for it and 2 of
    // gap.
    w.y = top + 23 + 2;
    w.Heading("Time and stock");
    w.Line("Each piece has a stock, shown beside it; the bar and the");
    w.Line("hourglass show the time left, % how much is cleared.");
}

// One line more than the other pages hold: set a pixel closer.
void TfrmHelp::PaintKeys(tk::TCanvas& c) {
    // Fourteen lines at 12 pixels, with the 2 at the top and the gap of 3, end at 173; at 13
    // pixels they would end at 187, past the box.
    Writer w{c, 2, kLine - 1};
    w.Heading("Mouse");
    w.Entry("Move on the board", "aims the cursor");
    w.Entry("Left button", "stamps the piece");
    w.Entry("Right button", "turns to the next piece");
    w.y += 3;
    w.Heading("Keys");
    w.Entry("Arrows, keypad 2 4 6 8", "move the cursor");
    w.Entry("Ctrl, keypad 5", "turns to the next piece");
    w.Entry("Enter, Shift", "stamps the piece");
    w.Entry("H", "a hint: aims at a winning stamp,");
    w.Line("or shows it cannot be won", kLeft + 140);
    w.Entry("1, 2, 3, 4", "choose that piece");
    w.Entry("F1, F2", "this help, New Game");
    w.Entry("Ctrl+Plus, Ctrl+Minus", "a larger, smaller window");
    w.Entry("Enter, Escape", "OK, Cancel in a dialog");
}

void TfrmHelp::PaintTime(tk::TCanvas& c) {
    // Ends at 163, which leaves room for one more line.
    Writer w{c, 3};
    w.Heading("Starting a level");
    w.Line("NEW, pick a level in the list, then OK; or F2,");
    w.Line("then Enter for the level selected. The Random");
    w.Line("entries draw fresh levels, always winnable.");
    w.y += 2;
    w.Heading("The clock");
    w.Line("The hourglass read-out counts hundredths of a");
    w.Line("second. Configure chooses the clock: Original");
    w.Line("(as written), Relaxed (it counts at a third of");
    w.Line("the speed) or Off (only the stock runs out).");
    w.y += 2;
    w.Heading("Pause");
    w.Entry("P, Pause", "pauses or resumes the level");
    w.Line("How to play and minimising pause it too.");
}

void TfrmHelp::PaintLevels(tk::TCanvas& c) {
    Writer w{c, 3};
    w.Heading("Level codes");
    w.Line("New Game shows each level's code: hand it to a");
    w.Line("friend, who types or pastes it (Ctrl+V) into the");
    w.Line("Code field and plays exactly that level with OK.");
    w.y += 2;
    w.Heading("Make a level");
    w.Line("Paint stones with the left button (the row at the");
    w.Line("top right chooses one), clear with the right; or");
    w.Line("arrows, A to F, X, Space and Delete. Set the stock");
    w.Line("and the time; the editor says as you go whether");
    w.Line("it can be won and how long a person needs for it.");
    w.Entry("Try it", "plays it at once");
    w.Entry("Save", "keeps it in New Game's list");
}
