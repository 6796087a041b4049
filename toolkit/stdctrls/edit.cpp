/*
 * Edits one line of UTF-8 text, with caret_ and anchor_ as byte offsets into text_. KeyDown
 * handles movement, deletion and the clipboard and swallows keys that type, while the characters
 * themselves arrive through TextInput and go to Insert. Insert and Erase change the text, collapse
 * the selection and finish in Changed, which scrolls, repaints and raises OnChange; SetText does
 * not go through Changed, so it raises nothing. ScrollToCaret, PosAt and Paint measure with TextX,
 * which keeps scrolling, hit testing and drawing in agreement.
 */
#include "toolkit/stdctrls/edit.h"

#include "toolkit/host/host.h"
#include "toolkit/host/virtual_keys.h"
#include "toolkit/stdctrls/draw_3d.h"

#include <algorithm>

namespace tk {

namespace {
constexpr std::uint16_t kA = vkLetter('A'), kC = vkLetter('C'), kV = vkLetter('V'),
                        kX = vkLetter('X');

// True for the second and later bytes of a UTF-8 character, whose top two bits are 10. In "é" (C3
// A9), A9 & C0 gives 80 and matches, while C3 & C0 gives C0 and does not.
bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Keys whose KeyDown comes with a TextInput: the field takes them, so that a form's own
// shortcut letters do not fire while the player types.
bool TypesText(std::uint16_t key, TShiftState s) {
    // With Ctrl or Alt held the key is a shortcut, so it is not claimed as text.
    if (s & (ssCtrl | ssAlt)) return false;
    return key == vkSpace || (key >= vkDigit(0) && key <= vkDigit(9)) ||
           (key >= vkLetter('A') && key <= vkLetter('Z')) ||
           (key >= vkNumpad0 && key <= vkDivide) || (key >= vkSemicolon && key <= vkBackquote) ||
           (key >= vkLeftBracket && key <= vkQuote);
}

// Every byte from 0x80 up counts as part of a word, so a run of word bytes never ends inside a
// multi-byte character and the word moves land on whole characters.
bool WordChar(char c) {
    return Continuation(c) || (static_cast<unsigned char>(c) >= 0x80) || (c >= '0' && c <= '9') ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
} // namespace

// csOpaque says the control covers its own area, so Paint has to fill the field before it draws
// text.
TEdit::TEdit(TComponent* owner) : TCustomControl(owner) {
    TabStop = true;
    ControlStyle |= csOpaque;
    SetColor(clWindow);
}

// Raises no OnChange, and cuts text over the limit at a character boundary.
void TEdit::SetText(std::string_view text) {
    text_ = std::string(text);
    // What a caller hands in may not keep to the limit or end on a whole character.
    if (maxLength_ > 0 && Length() > maxLength_) {
        // Steps by characters, not bytes: with a limit of 2, "aéb" takes pos from 0 to 1 to 3, and
        // the three bytes of "aé" stay.
        int pos = 0;
        for (int n = 0; n < maxLength_; ++n)
            pos = Next(pos);
        text_.resize(std::size_t(pos));
    }
    caret_ = anchor_ = int(text_.size());
    // The old offset belongs to the old text, so scrolling starts again from the left before the
    // caret is brought into view.
    scroll_ = 0;
    ScrollToCaret();
    Invalidate();
}

// A negative limit becomes 0, which means none. Text already in the field is not shortened here;
// the limit takes effect at the next SetText or Insert.
void TEdit::SetMaxLength(int n) {
    maxLength_ = std::max(0, n);
}

void TEdit::SetFont(const TFont& f) {
    font_.Set(f);
    Invalidate();
}

std::string TEdit::SelText() const {
    return text_.substr(std::size_t(SelStart()), std::size_t(SelLength()));
}

// Leaves the caret at the end, so a long text scrolls to its tail.
void TEdit::SelectAll() {
    anchor_ = 0;
    caret_ = int(text_.size());
    ScrollToCaret();
    Invalidate();
}

// Takes any offset: it is clamped to the text and then moved back to the start of the character it
// falls in, so 1 in "é" becomes 0. With extend the anchor stays put and the selection grows or
// shrinks; without it the anchor follows and the selection is dropped.
void TEdit::SetCaret(int pos, bool extend) {
    pos = std::clamp(pos, 0, int(text_.size()));
    while (pos > 0 && pos < int(text_.size()) && Continuation(text_[std::size_t(pos)]))
        --pos;
    caret_ = pos;
    if (!extend) anchor_ = pos;
    ScrollToCaret();
    Invalidate();
}

// Counts the bytes that start a character, so "aé" is 2 although it holds 3 bytes.
int TEdit::Length() const {
    return int(std::count_if(text_.begin(), text_.end(), [](char c) { return !Continuation(c); }));
}

// Steps over one lead byte and the continuation bytes after it. At the end it returns the end, so
// callers need no check of their own.
int TEdit::Next(int pos) const {
    const int n = int(text_.size());
    if (pos >= n) return n;
    ++pos;
    while (pos < n && Continuation(text_[std::size_t(pos)]))
        ++pos;
    return pos;
}

int TEdit::Prev(int pos) const {
    if (pos <= 0) return 0;
    --pos;
    while (pos > 0 && Continuation(text_[std::size_t(pos)]))
        --pos;
    return pos;
}

// Skips the rest of the current word and then the gap, stopping where the next word starts: in
// "one two", 0 goes to 4.
int TEdit::WordRight(int pos) const {
    const int n = int(text_.size());
    while (pos < n && WordChar(text_[std::size_t(pos)]))
        ++pos;
    while (pos < n && !WordChar(text_[std::size_t(pos)]))
        ++pos;
    return pos;
}

// Mirrors WordRight by looking at the byte before pos: gap first, then word. In "one two", 7 goes
// to 4, and 4 goes to 0.
int TEdit::WordLeft(int pos) const {
    while (pos > 0 && !WordChar(text_[std::size_t(pos - 1)]))
        --pos;
    while (pos > 0 && WordChar(text_[std::size_t(pos - 1)]))
        --pos;
    return pos;
}

// Measures the whole prefix in the field's font. It overwrites the canvas font, colour included,
// so painting code must set its text colour after calling this.
int TEdit::TextX(int pos) {
    TCanvas& c = Canvas();
    c.Font = Font();
    return c.TextWidth(text_.substr(0, std::size_t(pos)));
}

// Scrolls just far enough to show the caret, keeping one pixel for it at the right. With Width()
// 54, inner is 46; a caret at x 60 with scroll_ 0 gives scroll_ 15, which puts it at 45, the last
// inner pixel.
void TEdit::ScrollToCaret() {
    const int inner = std::max(1, Width() - 2 * (kBorder + kMargin));
    const int x = TextX(caret_);
    if (x - scroll_ > inner - 1) scroll_ = x - inner + 1;
    if (x - scroll_ < 0) scroll_ = x;
    // No blank run at the right while the text could fill it.
    const int full = TextX(int(text_.size()));
    // After a deletion the text may be shorter than the old scroll allows for; this pulls it back
    // to the right, or to 0 when all of it fits.
    scroll_ = std::clamp(scroll_, 0, std::max(0, full - inner + 1));
}

// Measures each character boundary and keeps the nearest. For x 10 unscrolled the target is 6;
// with boundaries at 0, 5 and 11 the distances are 6, 1 and 5, so the second wins. On a tie the
// earlier one stays.
int TEdit::PosAt(int x) {
    const int target = x - (kBorder + kMargin) + scroll_;
    int best = 0, bestDistance = std::abs(target);
    for (int pos = Next(0); pos <= int(text_.size()); pos = Next(pos)) {
        const int distance = std::abs(TextX(pos) - target);
        if (distance < bestDistance) {
            best = pos;
            bestDistance = distance;
        }
        // Next returns the end again once it is there, so without this break the loop would not
        // finish.
        if (pos == int(text_.size())) break;
    }
    return best;
}

// Called once text_, caret_ and anchor_ agree, so an OnChange handler reads the finished state.
void TEdit::Changed() {
    ScrollToCaret();
    Invalidate();
    if (OnChange) OnChange(this);
}

// Both ends must lie on character boundaries. An empty range returns before Changed, so Backspace
// at the start or Delete at the end raises no OnChange.
void TEdit::Erase(int from, int to) {
    if (from >= to) return;
    text_.erase(std::size_t(from), std::size_t(to - from));
    caret_ = anchor_ = from;
    Changed();
}

void TEdit::Insert(std::string_view text) {
    // One line: a paste stops at its first line break, and control characters are left out.
    std::string clean;
    for (char c : text) {
        if (c == '\n' || c == '\r') break;
        // The cast matters where char is signed: UTF-8 bytes would otherwise be negative and be
        // dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    }
    const int start = SelStart(), selLength = SelLength();
    if (maxLength_ > 0) {
        const std::string selected = SelText();
        // The selection is about to go, so its characters do not count against the limit. With a
        // limit of 10 and 8 characters of which 3 are selected, kept is 5 and room is 5, so a
        // paste of 7 characters keeps its first 5.
        const int kept = Length() - int(std::count_if(selected.begin(), selected.end(),
                                                      [](char c) { return !Continuation(c); }));
        int room = std::max(0, maxLength_ - kept), end = 0;
        while (end < int(clean.size()) && room > 0) {
            // Takes a lead byte with all its continuation bytes for each unit of room, so the cut
            // never splits a character.
            ++end;
            while (end < int(clean.size()) && Continuation(clean[std::size_t(end)]))
                ++end;
            --room;
        }
        clean.resize(std::size_t(end));
    }
    // Nothing to add and nothing to replace is no change. With a selection, an empty insert still
    // goes on and deletes it.
    if (clean.empty() && selLength == 0) return;
    text_.replace(std::size_t(start), std::size_t(selLength), clean);
    caret_ = anchor_ = start + int(clean.size());
    Changed();
}

void TEdit::TextInput(std::string_view text) {
    if (!Enabled()) return;
    Insert(text);
}

// Setting key to 0 marks it as handled. Keys the field has no use for leave with their value
// intact.
void TEdit::KeyDown(std::uint16_t& key, TShiftState s) {
    TCustomControl::KeyDown(key, s);
    // The base call may have consumed the key already, in which case the field must not act on it
    // too.
    if (key == 0) return;
    const bool shift = (s & ssShift) != 0, ctrl = (s & ssCtrl) != 0;
    Host& host = Application->GetHost();
    switch (key) {
    case vkLeft:
        // A plain arrow with a selection collapses it to the near end without moving a character
        // further; Shift or Ctrl moves from the caret instead.
        if (!shift && !ctrl && SelLength() > 0)
            SetCaret(SelStart());
        else
            SetCaret(ctrl ? WordLeft(caret_) : Prev(caret_), shift);
        break;
    case vkRight:
        if (!shift && !ctrl && SelLength() > 0)
            SetCaret(SelStart() + SelLength());
        else
            SetCaret(ctrl ? WordRight(caret_) : Next(caret_), shift);
        break;
    case vkHome:
        SetCaret(0, shift);
        break;
    case vkEnd:
        SetCaret(int(text_.size()), shift);
        break;
    case vkBack:
        if (SelLength() > 0)
            Erase(SelStart(), SelStart() + SelLength());
        else
            Erase(ctrl ? WordLeft(caret_) : Prev(caret_), caret_);
        break;
    case vkDelete:
        // Without a selection Shift+Delete falls through to the last branch and deletes forward as
        // plain Delete does.
        if (shift && SelLength() > 0) { // Shift+Delete cuts, as Ctrl+X does
            host.SetClipboardText(SelText());
            Erase(SelStart(), SelStart() + SelLength());
        } else if (SelLength() > 0) {
            Erase(SelStart(), SelStart() + SelLength());
        } else {
            Erase(caret_, ctrl ? WordRight(caret_) : Next(caret_));
        }
        break;
    case vkInsert: // Ctrl+Insert copies, Shift+Insert pastes
        if (ctrl && SelLength() > 0) host.SetClipboardText(SelText());
        if (shift) Insert(host.ClipboardText());
        if (!ctrl && !shift) return;
        break;
    case kA:
    case kC:
    case kX:
    case kV:
        // Without Ctrl, or with Alt as well, these letters are not commands. A plain one is
        // swallowed here and its character comes through TextInput.
        if (!ctrl || (s & ssAlt)) {
            if (TypesText(key, s)) key = 0;
            return;
        }
        if (key == kA) SelectAll();
        // The copy must come before the Erase below, which removes the selected text. With nothing
        // selected the clipboard is left as it was, and Ctrl+X erases an empty range.
        if ((key == kC || key == kX) && SelLength() > 0) host.SetClipboardText(SelText());
        if (key == kX) Erase(SelStart(), SelStart() + SelLength());
        if (key == kV) Insert(host.ClipboardText());
        break;
    default:
        if (TypesText(key, s)) key = 0;
        return;
    }
    key = 0;
}

void TEdit::DoEnter() {
    Application->GetHost().EnableTextInput(true);
    Invalidate();
}

void TEdit::DoExit() {
    Application->GetHost().EnableTextInput(false);
    // Ends a drag, so a later move with the button still down does not extend the selection.
    selecting_ = false;
    Invalidate();
}

void TEdit::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::Left) {
        if (CanFocus() && !Focused()) SetFocus();
        if (s & ssDouble) {
            SelectAll();
        } else {
            // Shift keeps the anchor, so a Shift+click selects from there to the click.
            SetCaret(PosAt(x), (s & ssShift) != 0);
            selecting_ = true;
        }
    }
    TCustomControl::MouseDown(b, s, x, y);
}

// There is no release handler here: the first move without the left button ends the drag.
void TEdit::MouseMove(TShiftState s, int x, int y) {
    if ((s & ssLeft) && selecting_)
        SetCaret(PosAt(x), true);
    else
        selecting_ = false;
    TCustomControl::MouseMove(s, x, y);
}

void TEdit::Paint() {
    TCanvas& c = Canvas();
    const TRect field{kBorder, kBorder, Width() - kBorder, Height() - kBorder};
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(Enabled() ? Color() : clBtnFace);
    c.FillRect(field);

    c.Font = Font();
    const TColor text = ColorToRGB(Enabled() ? c.Font.Color : clBtnShadow);
    const int textHeight = c.TextHeight("Ag");
    // Text scrolled past either end is cut at the field's margin, not at the border.
    const TPoint origin = c.Origin();
    const TRect clip = c.ClipRect();
    const TRect inside{field.Left + kMargin, field.Top, field.Right - kMargin, field.Bottom};
    // The clip is in the canvas's outer coordinates, hence the offset by origin, and is
    // intersected so that drawing stays within the area being painted.
    c.SetView(origin, clip.Intersect(inside.Offset(origin.X, origin.Y)));
    const int top = field.Top + (field.Height() - textHeight) / 2;
    const int left = field.Left + kMargin - scroll_;
    c.Brush.Style = TBrushStyle::Clear;
    c.Font.Color = text;
    c.TextOut(left, top, text_);
    // The selection shows only while the field has the focus, as the desktop's fields do.
    if (Focused() && SelLength() > 0) {
        // TextX resets the canvas font, so these come before the highlight colour is set below.
        // The selected part is then drawn again over the plain text at its own x.
        const int x1 = left + TextX(SelStart()), x2 = left + TextX(SelStart() + SelLength());
        c.Brush.Style = TBrushStyle::Solid;
        c.Brush.Color = ColorToRGB(clHighlight);
        c.FillRect({std::max(x1, field.Left), top, std::min(x2, field.Right), top + textHeight});
        c.Brush.Style = TBrushStyle::Clear;
        c.Font.Color = ColorToRGB(clHighlightText);
        c.TextOut(x1, top, SelText());
    }
    if (Focused() && Enabled()) {
        // Right after the last character at most, so an empty field shows it at the margin.
        const int x = std::min(left + TextX(caret_), field.Right - kMargin - 1);
        {
            c.Brush.Style = TBrushStyle::Solid;
            c.Brush.Color = ColorToRGB(clWindowText);
            c.FillRect({x, top, x + 1, top + textHeight});
        }
    }
    // Puts the full clip back; the narrowed one would cut off the border.
    c.SetView(origin, clip);
    // The border last: text scrolled past either end runs under it.
    DrawSunkenBorder(c, ClientRect());
}

} // namespace tk
