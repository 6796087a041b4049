// The one-line text field: typing, the caret and the selection by keys and mouse, the
// clipboard, the length limit, and what the field leaves to its form.
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"
#include "tests/toolkit/stdctrls/test_fonts.h"

#include "toolkit/stdctrls/edit.h"
#include "toolkit/stdctrls/listbox.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

constexpr std::uint16_t kBack = 8, kTab = 9, kEnter = 13, kEscape = 27, kEnd = 35, kHome = 36,
                        kLeft = 37, kRight = 39, kDelete = 46, kA = 65, kC = 67, kH = 72, kV = 86,
                        kX = 88;
constexpr int kX0 = 10, kY0 = 20, kW = 120, kH0 = 19; // the field's place on the form

class EditTest : public FormTest {
  protected:
    EditTest() {
        list = new TListBox(form);
        list->SetParent(form);
        list->SetBounds(10, 60, 100, 60);
        edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(kX0, kY0, kW, kH0);
        edit->SetFont(Arial(11));
        edit->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, edit);
            ++changes;
        };
        form->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            formKeys.push_back(key);
        };
        Show();
        Click(kX0 + 5, kY0 + 9);
    }
    void Type(std::string_view text) {
        for (char c : text) {
            // A real keyboard sends the key, then its text.
            const char upper = c >= 'a' && c <= 'z' ? char(c - 32) : c;
            if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9'))
                host.KeyDown(win, std::uint16_t(upper));
            host.Type(win, std::string(1, c));
            if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9'))
                host.KeyUp(win, std::uint16_t(upper));
        }
        Pump();
    }
    void Chord(std::uint16_t modifiers, std::uint16_t key) {
        host.SetModifiers(modifiers);
        Key(key);
        host.SetModifiers(0);
    }
    // Where the caret would be drawn for a position, in form pixels.
    int CaretX(int pos) {
        TCanvas c(&scratch);
        c.Font = edit->Font();
        return kX0 + TEdit::kBorder + TEdit::kMargin + c.TextWidth(edit->Text().substr(0, pos));
    }

    TEdit* edit;
    TListBox* list;
    TBitmap scratch{4, 4};
    int changes = 0;
    std::vector<std::uint16_t> formKeys;
};

TEST_F(EditTest, TypingGoesInAtTheCaretAndIsReported) {
    ASSERT_TRUE(edit->Focused());
    EXPECT_TRUE(host.TextInputOn());
    Type("43S4");
    EXPECT_EQ(edit->Text(), "43S4");
    EXPECT_EQ(changes, 4);
    Key(kLeft);
    Key(kLeft);
    Type("2");
    EXPECT_EQ(edit->Text(), "432S4");
    EXPECT_EQ(edit->CaretPos(), 3);
    // By code: nothing reported, the caret at the end.
    edit->SetText("8B05F");
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(edit->CaretPos(), 5);
}

TEST_F(EditTest, LettersAreTheFieldsButEnterAndEscapeAreTheForms) {
    Type("h");
    EXPECT_EQ(edit->Text(), "h");
    Key(kEnter);
    Key(kEscape);
    // The form's shortcut letter never fired; its OK and Cancel keys did.
    EXPECT_EQ(formKeys, (std::vector<std::uint16_t>{kEnter, kEscape}));
    // Ctrl with a letter the field does not use is the form's too.
    Chord(hsCtrl, kH);
    EXPECT_EQ(formKeys.back(), kH);
}

TEST_F(EditTest, KeysMoveTheCaretAndShiftSelects) {
    edit->SetText("AB-CD EF");
    Key(kHome);
    EXPECT_EQ(edit->CaretPos(), 0);
    Chord(hsShift, kRight);
    Chord(hsShift, kRight);
    EXPECT_EQ(edit->SelText(), "AB");
    // A plain arrow drops the selection at its end.
    Key(kRight);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->CaretPos(), 2);
    Chord(hsShift, kEnd);
    EXPECT_EQ(edit->SelText(), "-CD EF");
    Chord(hsCtrl, kLeft);
    EXPECT_EQ(edit->CaretPos(), 6);
    Chord(hsCtrl, kLeft);
    EXPECT_EQ(edit->CaretPos(), 3);
    Key(kEnd);
    EXPECT_EQ(edit->CaretPos(), 8);
}

TEST_F(EditTest, BackspaceAndDeleteRemoveACharacterOrTheSelection) {
    edit->SetText("432S4");
    Key(kBack);
    EXPECT_EQ(edit->Text(), "432S");
    Key(kHome);
    Key(kDelete);
    EXPECT_EQ(edit->Text(), "32S");
    Chord(hsShift, kEnd);
    Key(kBack);
    EXPECT_EQ(edit->Text(), "");
    // Nothing left to remove: no change reported.
    const int before = changes;
    Key(kBack);
    Key(kDelete);
    EXPECT_EQ(changes, before);
}

TEST_F(EditTest, ClipboardCopyCutPasteAndSelectAll) {
    edit->SetText("432S4");
    Chord(hsCtrl, kA);
    EXPECT_EQ(edit->SelText(), "432S4");
    Chord(hsCtrl, kC);
    EXPECT_EQ(host.ClipboardText(), "432S4");
    Chord(hsCtrl, kX);
    EXPECT_EQ(edit->Text(), "");
    host.SetClipboardText("8B05F-M8FZZ\nsecond line");
    Chord(hsCtrl, kV);
    EXPECT_EQ(edit->Text(), "8B05F-M8FZZ") << "a paste is one line";
    // Typing over a selection replaces it.
    Chord(hsShift, kHome);
    Type("X");
    EXPECT_EQ(edit->Text(), "X");
    // Shift+Insert pastes too, over nothing selected.
    host.SetClipboardText("Y");
    Chord(hsShift, 45);
    EXPECT_EQ(edit->Text(), "XY");
}

TEST_F(EditTest, TheLimitKeepsWhatFits) {
    edit->SetMaxLength(6);
    host.SetClipboardText("ABCDEFGHIJ");
    Chord(hsCtrl, kV);
    EXPECT_EQ(edit->Text(), "ABCDEF");
    Type("Z");
    EXPECT_EQ(edit->Text(), "ABCDEF");
    // Over a selection there is room for what it frees.
    Chord(hsShift, kLeft);
    Type("Z");
    EXPECT_EQ(edit->Text(), "ABCDEZ");
}

TEST_F(EditTest, TheCaretMovesByWholeCharacters) {
    edit->SetText("a\xC3\xA9\xE2\x82\xAC"); // a, e acute, euro sign
    Key(kLeft);
    EXPECT_EQ(edit->CaretPos(), 3);
    Key(kLeft);
    EXPECT_EQ(edit->CaretPos(), 1);
    Key(kDelete);
    EXPECT_EQ(edit->Text(), "a\xE2\x82\xAC");
    Key(kEnd);
    Key(kBack);
    EXPECT_EQ(edit->Text(), "a");
    edit->SetMaxLength(2);
    edit->SetText("\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(edit->Text(), "\xC3\xA9\xC3\xA9") << "the limit counts characters";
}

TEST_F(EditTest, TheMouseSetsTheCaretAndSelects) {
    edit->SetText("432S4-8B05F");
    Click(CaretX(3) + 1, kY0 + 9);
    EXPECT_EQ(edit->CaretPos(), 3);
    EXPECT_EQ(edit->SelLength(), 0);
    // Dragging selects, from where the press was.
    Press(CaretX(1), kY0 + 9);
    MoveTo(CaretX(5), kY0 + 9);
    Release(CaretX(5), kY0 + 9);
    EXPECT_EQ(edit->SelText(), "32S4");
    // Shift and a click extend it.
    host.SetModifiers(hsShift);
    Click(CaretX(8), kY0 + 9);
    host.SetModifiers(0);
    EXPECT_EQ(edit->SelText(), "32S4-8B");
    // A double click takes it all.
    host.MoveTo(win, CaretX(2), kY0 + 9);
    host.Press(win, CaretX(2), kY0 + 9, HostButton::Left, 2);
    host.Release(win, CaretX(2), kY0 + 9);
    Pump();
    EXPECT_EQ(edit->SelText(), "432S4-8B05F");
}

TEST_F(EditTest, TextInputIsOnOnlyWhileAFieldHasTheFocus) {
    EXPECT_TRUE(host.TextInputOn());
    Key(kTab);
    ASSERT_TRUE(list->Focused());
    EXPECT_FALSE(host.TextInputOn());
    Type("abc");
    EXPECT_EQ(edit->Text(), "");
    Click(kX0 + 5, kY0 + 9);
    EXPECT_TRUE(host.TextInputOn());
}

TEST_F(EditTest, ShowsTheCaretAndTheSelection) {
    edit->SetText("432S4");
    const int caret = CaretX(5);
    EXPECT_EQ(Pixel(caret, kY0 + 9), ColorToRGB(clWindowText));
    EXPECT_EQ(Pixel(caret + 2, kY0 + 9), ColorToRGB(clWindow));
    const auto highlighted = [&] {
        Pump();
        int n = 0;
        for (int y = kY0; y < kY0 + kH0; ++y)
            for (int x = CaretX(0); x < caret; ++x)
                n += host.PixelAt(win, x, y) == ColorToRGB(clHighlight) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(highlighted(), 0);
    Chord(hsShift, kHome);
    // Around the characters the selection shows in the highlight colour.
    EXPECT_GT(highlighted(), 100);
    // Without the focus neither shows.
    Key(kTab);
    EXPECT_EQ(Pixel(caret, kY0 + 9), ColorToRGB(clWindow));
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(EditTest, ALongTextScrollsToKeepTheCaretInside) {
    const std::string code = "8B05F-M8FZZ-ZZZZZ-ZZZZX-NGCC-8B05F";
    edit->SetText(code);
    // The caret at the end is drawn inside the field, not past it.
    bool caretSeen = false;
    for (int x = kX0 + kW - 2 * TEdit::kBorder - 6; x < kX0 + kW - TEdit::kBorder; ++x)
        caretSeen = caretSeen || Pixel(x, kY0 + 9) == ColorToRGB(clWindowText);
    EXPECT_TRUE(caretSeen);
    Key(kHome);
    EXPECT_EQ(Pixel(kX0 + TEdit::kBorder + TEdit::kMargin, kY0 + 9), ColorToRGB(clWindowText));
}

} // namespace
