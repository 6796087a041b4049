// A one-line text field in the classic look: sunken border, white field, a caret where the
// next character goes, a selection made with the mouse or Shift and the arrows, Home and End,
// Backspace and Delete, and Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V through the desktop's clipboard.
// Text is UTF-8 and the caret moves by whole characters. OnChange reports every change the
// user makes; setting the text by code raises nothing.
#pragma once

#include "toolkit/stdctrls/control_font.h"
#include "toolkit/windowing/forms.h"

#include <string>
#include <string_view>

namespace tk {

class TEdit : public TCustomControl {
  public:
    static constexpr int kBorder = 2;
    static constexpr int kMargin = 2; // between the border and the first character

    explicit TEdit(TComponent* owner);

    const std::string& Text() const { return text_; }
    // Puts the caret at the end with nothing selected.
    void SetText(std::string_view text);
    // Characters the field takes at most; 0 for no limit. Typing or pasting past it keeps
    // what fits.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    const TFont& Font() const { return font_.Get(*this); }
    void SetFont(const TFont& f);

    // Byte offsets into Text(), always on character boundaries. The caret is one end of the
    // selection; the anchor is the other (equal when nothing is selected).
    int CaretPos() const { return caret_; }
    int SelStart() const { return std::min(caret_, anchor_); }
    int SelLength() const { return std::abs(caret_ - anchor_); }
    std::string SelText() const;
    void SelectAll();
    void SetCaret(int pos, bool extend = false);

    TNotifyEvent OnChange;

    void Paint() override;
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override;
    void MouseMove(TShiftState s, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState s) override;
    void TextInput(std::string_view text) override;
    // Text input is on while a field has the focus.
    void DoEnter() override;
    void DoExit() override;

    // The caret position nearest a point's x, in the control's own coordinates.
    int PosAt(int x);

  private:
    // Replaces the selection with text (what fits of it) and reports the change.
    void Insert(std::string_view text);
    void Erase(int from, int to);
    void Changed();
    int Length() const; // in characters
    int TextX(int pos); // where the caret at pos is drawn, before scrolling
    void ScrollToCaret();
    int Next(int pos) const;
    int Prev(int pos) const;
    int WordRight(int pos) const;
    int WordLeft(int pos) const;

    std::string text_;
    int caret_ = 0, anchor_ = 0;
    int maxLength_ = 0;
    int scroll_ = 0; // pixels of text scrolled out at the left
    bool selecting_ = false;
    TControlFont font_;
};

} // namespace tk
