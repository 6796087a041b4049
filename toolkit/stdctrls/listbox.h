// A single-selection list of text items with a sunken border and, when the items do not all
// fit, a classic vertical scroll bar. Only whole rows are shown. OnClick reports every change
// of the selection made with the mouse or the keys; setting ItemIndex by code raises nothing.
// An item can carry a small mark (a tick, a ring or a star) at the right end of its row, drawn
// in the row's text colour.
#pragma once

#include "toolkit/stdctrls/control_font.h"
#include "toolkit/stdctrls/vscroll_bar.h"
#include "toolkit/windowing/forms.h"

#include <string>
#include <vector>

namespace tk {

enum class TListMark : std::uint8_t { None, Tick, Ring, Star };

class TListBox : public TCustomControl {
  public:
    static constexpr int kBorder = 2;
    static constexpr int kWheelRows = 3;

    explicit TListBox(TComponent* owner);

    const std::vector<std::string>& Items() const { return items_; }
    // Replacing or clearing the items clears the selection and scrolls to the top.
    void SetItems(std::vector<std::string> items);
    void AddItem(const std::string& s);
    void ClearItems() { SetItems({}); }
    int Count() const { return int(items_.size()); }

    // Replacing the items clears every mark; an index outside the items is ignored.
    TListMark ItemMark(int index) const;
    void SetItemMark(int index, TListMark mark);
    // Any mark, and the tick or none.
    bool ItemMarked(int index) const { return ItemMark(index) != TListMark::None; }
    void SetItemMarked(int index, bool marked) {
        SetItemMark(index, marked ? TListMark::Tick : TListMark::None);
    }

    // -1 for none. Setting it scrolls the item into view; a value outside the items selects
    // none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    // The first row shown, 0 .. Count() - VisibleRows().
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int i);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int h); // at least 1
    const TFont& Font() const { return font_.Get(*this); }
    void SetFont(const TFont& f);

    int VisibleRows() const; // whole rows that fit
    bool ScrollBarVisible() const { return !scrollBar_.BoundsRect().IsEmpty(); }
    const TVScrollBar& ScrollBar() const { return scrollBar_; }
    // The item under a point of the control, or -1.
    int ItemAtPos(int x, int y) const;
    // The row an item is drawn in (empty when it is scrolled out of view).
    TRect ItemRect(int index) const;

    void SetBounds(int left, int top, int width, int height) override;
    void Paint() override;
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override;
    void MouseMove(TShiftState s, int x, int y) override;
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override;
    void MouseWheel(int delta, TShiftState s, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState s) override;
    void DoEnter() override { Invalidate(); }
    void DoExit() override; // also ends a press: the toolkit sends no release after that

  private:
    enum class Press : std::uint8_t { None, Items, Bar };
    TRect ItemsArea() const; // inside the border, left of the scroll bar
    void Layout();
    void SelectByUser(int i);
    void ScrollInView(int i);
    void StepBar(TScrollPart part); // one line or one page, as the held part asks
    void StartRepeat();
    void StopRepeat();
    void EndPress();
    void RepeatTick();
    void DragSelect(int y);
    void PaintMark(TCanvas& c, const TRect& row, TListMark mark, TColor color) const;

    std::vector<std::string> items_;
    std::vector<TListMark> marks_; // one per item
    int itemIndex_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 13;
    TControlFont font_;
    TVScrollBar scrollBar_;

    Press press_ = Press::None;
    TScrollPart barPart_ = TScrollPart::None; // the bar part held down
    bool pointerOnPart_ = false;              // and the pointer still over it
    int thumbGrab_ = 0;                       // pointer y less thumb top, while dragging
    int pointerY_ = 0;
    TTimer* repeat_ = nullptr; // auto-repeat while a bar part or a drag past the rows is held
};

} // namespace tk
