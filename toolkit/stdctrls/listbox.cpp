/*
 * Shows a list of strings in whole rows and tracks one selected item, the first visible row and
 * the mouse press in progress. Mouse and key selection meets in SelectByUser, which scrolls,
 * selects and raises the click; SetItemIndex does the same without the click. Scrolling goes
 * through SetTopIndex, which keeps topIndex_ and the scroll bar in step, and Layout renews both
 * when the items, row height or bounds change. A press is remembered in press_ and barPart_, from
 * which MouseMove and the repeat timer carry on until EndPress clears it.
 */
#include "toolkit/stdctrls/listbox.h"

#include "toolkit/host/virtual_keys.h"
#include "toolkit/stdctrls/draw_3d.h"

#include <algorithm>

namespace tk {

namespace {
// The classic scroll bar's auto-repeat: a pause, then a steady beat.
constexpr std::uint32_t kRepeatDelayMs = 400, kRepeatRateMs = 50;
// The marks, each with its right edge this far from the row's end, centred on the row.
constexpr int kMarkMargin = 3;
constexpr const char* kTick[] = {"......#", ".....##", "#...##.", "##.##..", ".###...", "..#...."};
constexpr const char* kRing[] = {".####.", "#....#", "#....#", "#....#", "#....#", ".####."};
constexpr const char* kStar[] = {"..#..", "#.#.#", ".###.", "#.#.#", "..#.."};

// The width and height must match the strings in rows, since PaintMark indexes them without a
// check.
struct Glyph {
    const char* const* rows;
    int width, height;
};

// None also lands on the tick, so callers test for it first, as Paint does.
Glyph GlyphOf(TListMark mark) {
    switch (mark) {
    case TListMark::Ring:
        return {kRing, 6, 6};
    case TListMark::Star:
        return {kStar, 5, 5};
    default:
        return {kTick, 7, 6};
    }
}
} // namespace

TListBox::TListBox(TComponent* owner) : TCustomControl(owner) {
    TabStop = true;
    ControlStyle |= csOpaque;
    SetColor(clWindow);
}

// marks_ is refilled to the new size because it is indexed with the same numbers as items_.
// Selection and top row are reset before Layout, which works from topIndex_.
void TListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    marks_.assign(items_.size(), TListMark::None);
    itemIndex_ = -1;
    topIndex_ = 0;
    Layout();
    Invalidate();
}

// Appending leaves selection and scrolling as they are; Layout brings in the scroll bar once the
// items no longer fit.
void TListBox::AddItem(const std::string& s) {
    items_.push_back(s);
    marks_.push_back(TListMark::None);
    Layout();
    Invalidate();
}

void TListBox::SetItemIndex(int i) {
    if (i < -1 || i >= Count()) i = -1;
    // Comes before the equality test, so setting the current index again still brings a
    // scrolled-away item back into view.
    if (i >= 0) ScrollInView(i);
    if (i == itemIndex_) return;
    itemIndex_ = i;
    Invalidate();
}

TListMark TListBox::ItemMark(int index) const {
    return index >= 0 && index < Count() ? marks_[std::size_t(index)] : TListMark::None;
}

void TListBox::SetItemMark(int index, TListMark mark) {
    if (index < 0 || index >= Count() || marks_[std::size_t(index)] == mark) return;
    marks_[std::size_t(index)] = mark;
    Invalidate();
}

// Draws pixel by pixel in the given colour. For a row ending at 100 and a tick 7 wide, left is 100
// - 3 - 7 = 90; in a row 13 high the 6-pixel glyph starts 3 below the row's top.
void TListBox::PaintMark(TCanvas& c, const TRect& row, TListMark mark, TColor color) const {
    const Glyph g = GlyphOf(mark);
    const int left = row.Right - kMarkMargin - g.width;
    const int top = row.Top + (row.Height() - g.height) / 2;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.rows[y][x] == '#') c.SetPixel(left + x, top + y, color);
}

// Clamps so that the last page stays full: 10 items in 4 rows give a highest top of 6. When all
// items fit, the limit is 0.
void TListBox::SetTopIndex(int i) {
    i = std::clamp(i, 0, std::max(0, Count() - VisibleRows()));
    if (i == topIndex_) return;
    topIndex_ = i;
    scrollBar_.SetPosition(i);
    Invalidate();
}

void TListBox::SetItemHeight(int h) {
    // Row height is a divisor in VisibleRows, ItemAtPos and DragSelect, so it must never be 0.
    h = std::max(1, h);
    if (h == itemHeight_) return;
    itemHeight_ = h;
    Layout();
    Invalidate();
}

void TListBox::SetFont(const TFont& f) {
    font_.Set(f);
    Invalidate();
}

void TListBox::SetBounds(int left, int top, int width, int height) {
    TCustomControl::SetBounds(left, top, width, height);
    // Layout reads Width() and Height(), so the base has to store the new bounds first.
    Layout();
}

TRect TListBox::ItemsArea() const {
    TRect r{kBorder, kBorder, Width() - kBorder, Height() - kBorder};
    if (ScrollBarVisible()) r.Right = scrollBar_.BoundsRect().Left;
    return r;
}

// Rounds down: a height of 60 with rows of 13 gives 56 / 13 = 4. It is at least 1 even when no
// whole row fits, so paging and scrolling still move.
int TListBox::VisibleRows() const {
    const int h = Height() - 2 * kBorder;
    return std::max(1, h / itemHeight_);
}

// An empty rectangle stands for no scroll bar, which is what ScrollBarVisible tests and ItemsArea
// follows. Call it after anything that alters the item count, row height or size.
void TListBox::Layout() {
    const int rows = VisibleRows();
    const bool needBar = Count() > rows;
    if (needBar)
        scrollBar_.SetBounds({std::max(kBorder, Width() - kBorder - TVScrollBar::kWidth), kBorder,
                              Width() - kBorder, Height() - kBorder});
    else
        scrollBar_.SetBounds({});
    scrollBar_.SetRange(Count() - rows, rows);
    // More rows may fit than before: with 10 items and top 6, growing from 4 rows to 7 brings the
    // top back to 3. The bar gets its position after its range and after this clamp.
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, Count() - rows));
    scrollBar_.SetPosition(topIndex_);
}

// Rows are placed relative to topIndex_: with top 6, item 8 is row 2 and starts 26 pixels below
// the area's top at the default height of 13.
TRect TListBox::ItemRect(int index) const {
    const int row = index - topIndex_;
    if (index < 0 || index >= Count() || row < 0 || row >= VisibleRows()) return {};
    const TRect area = ItemsArea();
    const int top = area.Top + row * itemHeight_;
    return {area.Left, top, area.Right, top + itemHeight_};
}

int TListBox::ItemAtPos(int x, int y) const {
    const TRect area = ItemsArea();
    if (!area.Contains(x, y)) return -1;
    const int row = (y - area.Top) / itemHeight_;
    // The strip left under the last whole row belongs to no item. With 56 pixels and 4 rows of 13,
    // offsets 52 to 55 give row 4 and so -1.
    if (row >= VisibleRows()) return -1;
    const int i = topIndex_ + row;
    return i < Count() ? i : -1;
}

// Moves as little as needed: with 4 rows and top 0, item 5 sets the top to 5 - 4 + 1 = 2 and
// becomes the last row shown. An item already in view does not scroll.
void TListBox::ScrollInView(int i) {
    const int rows = VisibleRows();
    if (i < topIndex_)
        SetTopIndex(i);
    else if (i >= topIndex_ + rows)
        SetTopIndex(i - rows + 1);
}

// Takes any number and clamps it, so callers may step past either end. An unchanged selection
// scrolls into view but raises no click.
void TListBox::SelectByUser(int i) {
    if (Count() == 0) return;
    i = std::clamp(i, 0, Count() - 1);
    ScrollInView(i);
    if (i == itemIndex_) return;
    itemIndex_ = i;
    Invalidate();
    // Last, so a handler sees the new index and nothing here runs on after it has changed the
    // list.
    Click();
}

void TListBox::Paint() {
    TCanvas& c = Canvas();
    const TRect area = ItemsArea();
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(Color());
    c.FillRect(area);

    c.Font = Font();
    const TColor text = ColorToRGB(Enabled() ? c.Font.Color : clBtnShadow);
    // Measured once on a sample with an ascender and a descender, so all rows share one baseline
    // whatever their text.
    const int textTop = (itemHeight_ - c.TextHeight("Ag")) / 2;
    const int last = std::min(Count(), topIndex_ + VisibleRows());
    for (int i = topIndex_; i < last; ++i) {
        const TRect r = ItemRect(i);
        const bool selected = i == itemIndex_;
        if (selected) {
            c.Brush.Style = TBrushStyle::Solid;
            c.Brush.Color = ColorToRGB(clHighlight);
            c.FillRect(r);
        }
        c.Brush.Style = TBrushStyle::Clear;
        c.Font.Color = selected ? ColorToRGB(clHighlightText) : text;
        c.TextOut(r.Left + 2, r.Top + textTop, items_[std::size_t(i)]);
        // Uses the font colour just set for this row, so the mark turns to the highlight text
        // colour along with a selected item.
        if (const TListMark mark = marks_[std::size_t(i)]; mark != TListMark::None)
            PaintMark(c, r, mark, c.Font.Color);
    }
    if (Focused()) {
        // With nothing selected the dots sit where the keys would start: the top row.
        const int at = itemIndex_ >= 0 ? itemIndex_ : topIndex_;
        TRect r = ItemRect(at);
        // An empty list has no row to frame, so the focus shows where its first row would be.
        if (r.IsEmpty() && Count() == 0)
            r = {area.Left, area.Top, area.Right, area.Top + itemHeight_};
        DrawFocusRect(c, r);
    }
    // The bar and the border last: a long item's text runs under them.
    scrollBar_.Paint(c, pointerOnPart_ ? barPart_ : TScrollPart::None);
    DrawSunkenBorder(c, ClientRect());
}

// SetTopIndex clamps, so stepping at either end does nothing. The thumb is dragged, not stepped,
// and falls to the default.
void TListBox::StepBar(TScrollPart part) {
    const int page = std::max(1, VisibleRows());
    switch (part) {
    case TScrollPart::LineUp:
        SetTopIndex(topIndex_ - 1);
        break;
    case TScrollPart::LineDown:
        SetTopIndex(topIndex_ + 1);
        break;
    case TScrollPart::PageUp:
        SetTopIndex(topIndex_ - page);
        break;
    case TScrollPart::PageDown:
        SetTopIndex(topIndex_ + page);
        break;
    default:
        break;
    }
}

// Creates the timer on first use and keeps it for later presses. Setting the interval each time
// restores the long first pause, which RepeatTick shortens.
void TListBox::StartRepeat() {
    if (!repeat_) {
        repeat_ = new TTimer(this);
        repeat_->OnTimer = [this](TObject*) { RepeatTick(); };
    }
    repeat_->SetInterval(kRepeatDelayMs);
    repeat_->SetEnabled(true);
}

void TListBox::StopRepeat() {
    if (repeat_) repeat_->SetEnabled(false);
}

// Harmless when no press is active, so it serves release, lost focus and the start of a new press
// alike. A bar press needs a repaint because the held part is drawn differently.
void TListBox::EndPress() {
    if (press_ == Press::Bar) Invalidate();
    press_ = Press::None;
    barPart_ = TScrollPart::None;
    pointerOnPart_ = false;
    StopRepeat();
}

void TListBox::DoExit() {
    EndPress();
    Invalidate();
}

void TListBox::RepeatTick() {
    // A hidden or disabled list lost the mouse without a release: the press is over.
    if (!Showing() || !Enabled()) {
        EndPress();
        return;
    }
    // The first tick comes after 400 ms and switches to 50 ms for those that follow.
    if (repeat_->Interval() != kRepeatRateMs) repeat_->SetInterval(kRepeatRateMs);
    // The pointer may be at rest outside the rows with no moves coming in, so the drag goes on
    // from its last known y.
    if (press_ == Press::Items) {
        DragSelect(pointerY_);
        return;
    }
    // Off the held part the timer keeps running without stepping, so scrolling resumes when the
    // pointer comes back.
    if (press_ != Press::Bar || !pointerOnPart_) return;
    // Paging stops once the thumb has reached the pointer.
    if (barPart_ == TScrollPart::PageUp || barPart_ == TScrollPart::PageDown) {
        // Read again on each tick, since the previous step moved the thumb.
        const TRect thumb = scrollBar_.Thumb();
        if (barPart_ == TScrollPart::PageUp && pointerY_ >= thumb.Top) return;
        if (barPart_ == TScrollPart::PageDown && pointerY_ < thumb.Bottom) return;
    }
    StepBar(barPart_);
}

// Maps y to an item. With top 3 and 4 rows, a point above gives item 2 and one below gives item 7;
// selecting it scrolls by one, so the next call goes one further.
void TListBox::DragSelect(int y) {
    const TRect area = ItemsArea();
    const int rows = VisibleRows();
    // Past the rows the selection runs on one item per move or repeat tick, scrolling along.
    int i;
    if (y < area.Top)
        i = topIndex_ - 1;
    else if (y >= area.Top + rows * itemHeight_)
        i = topIndex_ + rows;
    else
        i = topIndex_ + (y - area.Top) / itemHeight_;
    // Below the last item of a short list the last item is taken; SelectByUser raises a negative
    // index to 0.
    SelectByUser(std::min(i, Count() - 1));
}

void TListBox::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    // The list raises its own OnClick, so the base's press-and-release click is not armed.
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
    if (b != TMouseButton::Left) return;
    EndPress(); // a press whose release never came
    if (CanFocus() && !Focused()) SetFocus();
    pointerY_ = y;
    const TScrollPart part = ScrollBarVisible() ? scrollBar_.HitTest(x, y) : TScrollPart::None;
    if (part != TScrollPart::None) {
        press_ = Press::Bar;
        barPart_ = part;
        pointerOnPart_ = true;
        if (part == TScrollPart::Thumb) {
            // Keeps the grabbed point under the pointer: pressed at y 50 on a thumb whose top is
            // 42, the grab is 8, and a move to 60 asks for a thumb top of 52.
            thumbGrab_ = y - scrollBar_.Thumb().Top;
        } else {
            // The first step is immediate, so a quick click moves once; the timer handles holding.
            StepBar(part);
            StartRepeat();
        }
        Invalidate();
        return;
    }
    if (ItemsArea().Contains(x, y)) {
        press_ = Press::Items;
        const int i = ItemAtPos(x, y);
        // A press on the empty space below the items selects nothing yet, but still starts a drag.
        if (i >= 0) SelectByUser(i);
    }
}

void TListBox::MouseMove(TShiftState s, int x, int y) {
    TCustomControl::MouseMove(s, x, y);
    pointerY_ = y;
    if (press_ == Press::Items) {
        const TRect area = ItemsArea();
        const bool past = y < area.Top || y >= area.Top + VisibleRows() * itemHeight_;
        DragSelect(y);
        // A running timer is left alone, because starting it again on each move would bring back
        // the 400 ms pause.
        if (past && !(repeat_ && repeat_->Enabled()))
            StartRepeat();
        else if (!past)
            StopRepeat();
        return;
    }
    if (press_ != Press::Bar) return;
    if (barPart_ == TScrollPart::Thumb) {
        SetTopIndex(scrollBar_.PositionForThumbTop(y - thumbGrab_));
        return;
    }
    bool on;
    if (barPart_ == TScrollPart::LineUp)
        on = scrollBar_.UpButton().Contains(x, y);
    else if (barPart_ == TScrollPart::LineDown)
        on = scrollBar_.DownButton().Contains(x, y);
    else
        on = scrollBar_.Track().Contains(x, y);
    if (on != pointerOnPart_) {
        pointerOnPart_ = on;
        Invalidate();
    }
}

void TListBox::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    TCustomControl::MouseUp(b, s, x, y);
    if (b == TMouseButton::Left) EndPress();
}

// A positive delta scrolls towards the top, three rows a notch: from top 6, a delta of 1 gives 3.
// The selection does not move.
void TListBox::MouseWheel(int delta, TShiftState, int, int) {
    SetTopIndex(topIndex_ - kWheelRows * delta);
}

void TListBox::KeyDown(std::uint16_t& key, TShiftState s) {
    TCustomControl::KeyDown(key, s);
    if (Count() == 0 || (s & (ssAlt | ssCtrl)) != 0) return;
    // One row less than is visible, so a row of the old page stays in sight; at least 1, so a
    // one-row list still moves.
    const int page = std::max(1, VisibleRows() - 1);
    // With nothing selected the first visible row is where the keys start.
    const int cur = itemIndex_;
    const int from = cur >= 0 ? cur : topIndex_;
    int to;
    switch (key) {
    case vkUp:
        // With no selection the first key selects the top visible row instead of stepping away
        // from it.
        to = cur >= 0 ? cur - 1 : from;
        break;
    case vkDown:
        to = cur >= 0 ? cur + 1 : from;
        break;
    case vkPageUp:
        to = cur >= 0 ? cur - page : from;
        break;
    case vkPageDown:
        to = cur >= 0 ? cur + page : from;
        break;
    case vkHome:
        to = 0;
        break;
    case vkEnd:
        to = Count() - 1;
        break;
    default:
        return;
    }
    // Taken even at the ends of the list, where the clamp in SelectByUser leaves the selection as
    // it was.
    key = 0;
    SelectByUser(to);
}

} // namespace tk
