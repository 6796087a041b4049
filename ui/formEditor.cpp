/*
 * Builds the level editor dialog and keeps its board, fields and verdict in step. Edits of the
 * board, the stock or the time reach Changed, which has Current read the controls into a level: a
 * valid one goes to the judge, a bad one stops the judge and its reason is shown. The judge
 * answers later through OnVerdict, and ShowVerdict writes the lines and marks a cell. Try and Save
 * read the controls afresh and hand the level out through OnTry and OnSave. The main form is
 * disabled from FormShow to FormHide.
 */
#include "ui/formEditor.h"

#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "profile/settings.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/dialog_parts.h"
#include "ui/editor_board.h"
#include "ui/editor_judge.h"
#include "ui/formGame.h"

#include <string>

namespace {

constexpr int kRight = 174;            // the left edge of the column beside the board
constexpr int kToolCell = 14;          // a mini stone and its gap
constexpr int kTools = ValueBlock + 1; // empty, A to F, X
// The three verdict lines come at 124, 138 and 152.
constexpr int kVerdictTop = 124, kVerdictLine = 14, kVerdictWidth = 122;

tk::TEdit* MakeField(TfrmEditor& form, const char* name, int left, int top, int width) {
    auto* e = new tk::TEdit(&form);
    e->Name = name;
    e->SetParent(&form);
    e->SetBounds(left, top, width, 19);
    e->SetFont(dialog::Arial(11));
    return e;
}

tk::TLabel* MakeText(TfrmEditor& form, const char* name, int left, int top, int width) {
    auto* l = new tk::TLabel(&form);
    l->Name = name;
    l->SetParent(&form);
    // Captions change while the dialog is open; a fixed width keeps the labels at the size the
    // layout and Wrap count on.
    l->SetAutoSize(false);
    l->SetBounds(left, top, width, 13);
    l->SetFont(dialog::Arial(11));
    l->SetTransparent(true);
    return l;
}

// A whole number of at most five digits within 0..limit, or -1.
int Number(const std::string& text, int limit) {
    // Five digits make at most 99999, so the sum below cannot overflow an int. Leading zeros pass:
    // "007" gives 7.
    if (text.empty() || text.size() > 5) return -1;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v <= limit ? v : -1;
}

std::string Seconds(int ticks) {
    // Below 10 the hundredths need a zero in front: 3005 becomes "30.05 s", not "30.5 s".
    const std::string hundredths = std::to_string(ticks % 100);
    return std::to_string(ticks / 100) + "." + (hundredths.size() < 2 ? "0" : "") + hundredths +
           " s";
}

// Splits text into at most `lines` lines of the given width in the verdict's font.
std::vector<std::string> Wrap(const std::string& text, int width, std::size_t lines) {
    // Nothing is drawn on this bitmap; it only lends a canvas to measure text with.
    tk::TBitmap scratch(1, 1);
    tk::TCanvas& c = scratch.Canvas();
    c.Font = dialog::Arial(11);
    // Starts with one empty line, so out.back() is valid from the first word on and an empty text
    // still returns one line.
    std::vector<std::string> out(1);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string tried = out.back().empty() ? word : out.back() + " " + word;
        // The first word of a line is taken even if it is too wide, as no other line would hold it
        // better.
        if (c.TextWidth(tried) <= width || out.back().empty()) {
            out.back() = tried;
        } else if (out.size() < lines) {
            out.push_back(word);
        } else {
            // No line is left: dots end the last one and the remaining words are dropped.
            out.back() += "...";
            break;
        }
        // Steps over the space. After the last word this is one past the end, which stops the
        // loop.
        at = end + 1;
    }
    return out;
}

} // namespace

TfrmEditor::TfrmEditor(tk::TComponent* owner) : tk::TForm(owner) {
    Name = "frmEditor";
    dialog::ShapeToolWindow(*this, "Make a level", kClientWidth, kClientHeight);
    ZeBackground1 = dialog::MakeBackground(*this);

    bevelBoard = new tk::TBevel(this);
    bevelBoard->Name = "bevelBoard";
    bevelBoard->SetParent(this);
    bevelBoard->SetBounds(5, 7, 162, 162);
    bevelBoard->SetShape(tk::TBevelShape::Box);
    bevelBoard->SetStyle(tk::TBevelStyle::Lowered);

    board = new TEditorBoard(this);
    board->Name = "board";
    board->SetParent(this);
    board->SetBounds(6, 8, 8 * TEditorBoard::kCell, 8 * TEditorBoard::kCell);
    board->OnChange = [this](tk::TObject* s) { Changed(s); };
    // Choosing a tool does not change the level, so only the tool strip is repainted.
    board->OnTool = [this](tk::TObject*) { pboxTools->Invalidate(); };

    pboxTools = new tk::TPaintBox(this);
    pboxTools->Name = "pboxTools";
    pboxTools->SetParent(this);
    pboxTools->SetBounds(kRight, 8, kTools * kToolCell, kToolCell);
    pboxTools->OnPaint = [this](tk::TObject* s) { pboxToolsPaint(s); };
    pboxTools->OnMouseDown = [this](tk::TObject* s, tk::TMouseButton b, tk::TShiftState sh, int x,
                                    int y) { pboxToolsMouseDown(s, b, sh, x, y); };

    const char* fields[] = {"editStock1", "editStock2", "editStock3", "editStock4"};
    for (int i = 0; i < 4; ++i) {
        // Two by two: the fourth piece (i = 3) sits at left 174 + 60 = 234, top 28 + 24 = 52.
        const int left = kRight + (i % 2) * 60, top = 28 + (i / 2) * 24;
        imgPiece[i] = new tk::TImage(this);
        imgPiece[i]->SetParent(this);
        imgPiece[i]->SetBounds(left, top, 20, 20);
        imgPiece[i]->SetPicture(
            *dialog::KeyedPicture("DLGPIECE" + std::to_string(i + 1), tk::clWhite));
        imgPiece[i]->SetTransparent(true);
        editStock[i] = MakeField(*this, fields[i], left + 22, top, 30);
        editStock[i]->SetMaxLength(2);
        editStock[i]->OnChange = [this](tk::TObject* s) { Changed(s); };
    }
    imgTime = new tk::TImage(this);
    imgTime->SetParent(this);
    imgTime->SetBounds(kRight, 76, 20, 20);
    imgTime->SetPicture(*dialog::KeyedPicture("DLGTIME", tk::clWhite));
    imgTime->SetTransparent(true);
    editTime = MakeField(*this, "editTime", kRight + 22, 76, 44);
    editTime->SetMaxLength(5);
    editTime->OnChange = [this](tk::TObject* s) { Changed(s); };
    lblSeconds = MakeText(*this, "lblSeconds", kRight + 70, 79, 52);

    lblName = MakeText(*this, "lblName", kRight, 103, 30);
    lblName->SetCaption("Name");
    // This field has no OnChange handler, since the name plays no part in the verdict.
    editName = MakeField(*this, "editName", kRight + 32, 100, 90);
    editName->SetMaxLength(40);

    const char* verdicts[] = {"lblVerdict1", "lblVerdict2", "lblVerdict3"};
    for (int i = 0; i < 3; ++i)
        lblVerdict[i] =
            MakeText(*this, verdicts[i], kRight, kVerdictTop + i * kVerdictLine, kVerdictWidth);

    btnTry = dialog::MakeButton(*this, "btnTry", 6, 174, "Try it");
    btnTry->OnClick = [this](tk::TObject* s) { btnTryClick(s); };
    btnSave = dialog::MakeButton(*this, "btnSave", 86, 174, "Save");
    btnSave->OnClick = [this](tk::TObject* s) { btnSaveClick(s); };
    btnClose = dialog::MakeButton(*this, "btnClose", 219, 174, "Close");
    btnClose->OnClick = [this](tk::TObject* s) { btnCloseClick(s); };

    // Has to exist before Load at the end of the constructor, because Changed stops the judge when
    // a field does not hold.
    judge = new TLevelJudge(this);
    judge->OnVerdict = [this](tk::TObject*) { ShowVerdict(); };

    OnShow = [this](tk::TObject* s) { FormShow(s); };
    OnHide = [this](tk::TObject* s) { FormHide(s); };
    OnKeyDown = [this](tk::TObject* s, std::uint16_t& key, tk::TShiftState sh) {
        FormKeyDown(s, key, sh);
    };

    TMadeLevel first;
    first.Name = "My level";
    first.Record.stock[0] = first.Record.stock[1] = first.Record.stock[2] = first.Record.stock[3] =
        5;
    // In hundredths of a second, so 30 seconds.
    first.Record.time = 3000;
    Load(first);
}

TfrmEditor::~TfrmEditor() = default;

void TfrmEditor::Load(const TMadeLevel& level) {
    board->ReadFrom(level.Record);
    for (int i = 0; i < 4; ++i)
        editStock[i]->SetText(std::to_string(level.Record.stock[i]));
    editTime->SetText(std::to_string(level.Record.time));
    editName->SetText(level.Name);
    // Needed because ReadFrom raises no OnChange. Calls that the fields trigger on the way may see
    // a half filled level; this one sees it whole.
    Changed(this);
}

// Reads the level from the controls, stopping at the first field that does not hold; why, if
// given, then gets the reason and is otherwise left alone. The name is copied unchecked, as only
// saving asks for one.
std::optional<TMadeLevel> TfrmEditor::Current(std::string* why) const {
    TMadeLevel level;
    level.Name = editName->Text();
    board->WriteTo(level.Record);
    for (int i = 0; i < 4; ++i) {
        const int n = Number(editStock[i]->Text(), MadeStockLimit);
        if (n < 0) {
            if (why) *why = "Piece " + std::to_string(i + 1) + ": a number from 0 to 99.";
            return std::nullopt;
        }
        level.Record.stock[i] = static_cast<uint16_t>(n);
    }
    const int time = Number(editTime->Text(), MadeTimeLimit);
    // Number gives -1 for unreadable text, and a time of 0 is refused as well, while a stock of 0
    // is allowed.
    if (time <= 0) {
        if (why) *why = "Time: 1 to 60000 hundredths of a second.";
        return std::nullopt;
    }
    level.Record.time = static_cast<uint16_t>(time);
    return level;
}

void TfrmEditor::Changed(tk::TObject*) {
    const int time = Number(editTime->Text(), MadeTimeLimit);
    lblSeconds->SetCaption(time > 0 ? "= " + Seconds(time) : "");
    std::string why;
    const auto level = Current(&why);
    // Comes before the test for visibility, so a bad field clears the mark and shows its reason
    // even in a hidden editor.
    if (!level) {
        judge->Stop();
        board->SetMark(0, 0);
        Say(why);
        return;
    }
    // Judged only while the editor is open: a hidden one costs nothing.
    if (!Visible()) return;
    judge->Judge(level->Record);
    // Shows "Thinking..." while the judge is waiting or at work. If the level is the one already
    // judged, Judge does nothing and the finished verdict is shown again.
    ShowVerdict();
}

void TfrmEditor::Say(const std::string& first, const std::string& second,
                     const std::string& third) {
    std::vector<std::string> lines = Wrap(first, kVerdictWidth, 3);
    // Only the first text is wrapped. The others take one line each while there is room, so a
    // first text of three lines pushes both out.
    for (const std::string& more : {second, third})
        if (!more.empty() && lines.size() < 3) lines.push_back(more);
    // Labels without a line are emptied, or parts of an older message would remain.
    for (int i = 0; i < 3; ++i)
        lblVerdict[i]->SetCaption(std::size_t(i) < lines.size() ? lines[std::size_t(i)] : "");
}

void TfrmEditor::ShowVerdict() {
    const LevelVerdict& shown = judge->Verdict();
    // While the judge is thinking, its verdict still belongs to an earlier level, so the mark is
    // taken away until the new one is in.
    const bool marked = !judge->Thinking() && shown.kind == LevelVerdictKind::Lost;
    board->SetMark(marked ? shown.column : 0, marked ? shown.row : 0);
    if (judge->Thinking()) {
        Say("Thinking...");
        return;
    }
    const LevelVerdict& v = judge->Verdict();
    switch (v.kind) {
    case LevelVerdictKind::Winnable: {
        const auto level = Current();
        // The level's own time is compared with the pace: 3000 against a pace of 3500 reads "Too
        // short: try", 3500 itself reads "Suggested time:".
        const bool short_ = level && level->Record.time < v.paceTicks;
        Say("Winnable: " + std::to_string(v.line.size()) + " stamps.",
            "A person needs " + Seconds(v.paceTicks) + ".",
            (short_ ? "Too short: try " : "Suggested time: ") + std::to_string(v.suggestedTime) +
                ".");
        break;
    }
    case LevelVerdictKind::Lost:
        Say(v.why.empty() ? "Cannot be won." : "Cannot be won: " + v.why + ".");
        break;
    case LevelVerdictKind::Unknown:
        Say("Too deep to tell.");
        break;
    }
}

void TfrmEditor::pboxToolsPaint(tk::TObject*) {
    tk::TCanvas& c = pboxTools->Canvas();
    for (int value = 0; value < kTools; ++value) {
        const int x = value * kToolCell;
        c.Brush.Style = tk::TBrushStyle::Solid;
        c.Brush.Color = tk::RGB(17, 51, 85);
        // The 12 by 12 fill leaves a border of one pixel in the 14 by 14 cell for the frame, white
        // for the chosen tool and black for the others.
        c.FillRect(tk::Bounds(x + 1, 1, 12, 12));
        if (value != ValueEmpty) DrawMiniStone(x + 1, 1, c, static_cast<uint8_t>(value));
        c.Brush.Color = value == board->Tool() ? tk::clWhite : tk::clBlack;
        c.FrameRect(tk::Bounds(x, 0, kToolCell, kToolCell));
    }
}

void TfrmEditor::pboxToolsMouseDown(tk::TObject*, tk::TMouseButton b, tk::TShiftState, int x, int) {
    if (b != tk::TMouseButton::Left || x < 0 || x >= kTools * kToolCell) return;
    // The cell's index is the value itself: x = 30 gives 30 / 14 = 2. The test above keeps x
    // inside the strip, so the index stays below kTools.
    board->SetTool(static_cast<uint8_t>(x / kToolCell));
    pboxTools->Invalidate();
}

// A dialog like the others: the main window waits while it is open (the level behind it
// does not).
void TfrmEditor::FormShow(tk::TObject*) {
    if (frmGame) frmGame->SetEnabled(false);
    dialog::CentreOnScreen(*this);
    board->SetFocus();
    // Changed skips the judge while the editor is hidden, and FormHide made the judge drop its
    // level, so the check is run again on opening.
    Changed(this);
}

void TfrmEditor::FormHide(tk::TObject*) {
    // Stop cancels a running search and waits for its thread to end, so no verdict arrives for a
    // closed editor.
    judge->Stop();
    if (frmGame) frmGame->SetEnabled(true);
}

void TfrmEditor::FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState) {
    dialog::AnswerOkCancel(
        key, [&] { btnTryClick(sender); }, [&] { btnCloseClick(sender); });
}

void TfrmEditor::btnTryClick(tk::TObject*) {
    std::string why;
    const auto level = Current(&why);
    if (!level) {
        Say(why);
        return;
    }
    // The level is a copy taken before closing, so OnTry gets it whole whatever closing does to
    // the controls. With a bad field the editor stays open and says why.
    Close();
    if (OnTry) OnTry(*level);
}

void TfrmEditor::btnSaveClick(tk::TObject*) {
    std::string why;
    auto level = Current(&why);
    // Here why doubles as the error flag: Current leaves it empty on success, and a later check
    // that fails fills it. The list is asked about the name only once the name is storable.
    if (level && !StorableName(level->Name)) why = "Give the level a name first.";
    if (level && why.empty() && NameTaken && NameTaken(level->Name))
        why = "Another level of the list has that name.";
    if (!level || !why.empty()) {
        Say(why);
        return;
    }
    // OnSave refuses by returning false, with its reason in why. The editor stays open either way.
    if (OnSave && !OnSave(*level, why)) {
        Say("Not saved: " + why + ".");
        return;
    }
    Say("Saved as \"" + level->Name + "\".");
}

void TfrmEditor::btnCloseClick(tk::TObject*) {
    Close();
    // Raised here and not by btnTryClick, so the listener can tell leaving the editor from trying
    // a level.
    if (OnBack) OnBack();
}
