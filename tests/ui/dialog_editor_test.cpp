// "Make a level": the board painted by mouse and keys, the fields, the verdict that follows
// the level without the editor waiting for it, and what Try it and Save hand on.
#include "tests/ui/dialog_fixture.h"

#include "model/unitGame.h"
#include "ui/editor_board.h"
#include "ui/editor_judge.h"
#include "ui/formEditor.h"

#include <chrono>
#include <thread>

namespace uitest {
namespace {

constexpr std::uint16_t kA = 65, kC = 67, kX = 88, kSpace = 32, kRight = 39, kDown = 40,
                        kDelete = 46, kEscape = 27;

class EditorTest : public DialogFixture {
  protected:
    void SetUp() override {
        DialogFixture::SetUp();
        editor = frmNew->frmEditor;
        editor->OnTry = [this](const TMadeLevel& l) { tried.push_back(l); };
        editor->OnSave = [this](const TMadeLevel& l, std::string& why) {
            saved.push_back(l);
            why = refuse;
            return refuse.empty();
        };
        editor->NameTaken = [](const std::string& name) { return name == "Easy - Level 1"; };
        editor->Show();
        Pump();
    }
    // The middle of a board cell, in the editor's client pixels.
    tk::TPoint Cell(int column, int row) const {
        const tk::TRect r = Rect(editor->board);
        return {r.Left + 20 * (column - 1) + 10, r.Top + 20 * (row - 1) + 10};
    }
    void ClickCell(int column, int row, tk::HostButton b = tk::HostButton::Left) {
        const tk::TPoint p = Cell(column, row);
        ClickClient(editor, p.X, p.Y, b);
    }
    // Lets the judgement run: the settling moment on the game's clock, then the thread in
    // real time, picked up by the poll.
    void AwaitVerdict() {
        for (int i = 0; i < 2000 && (i == 0 || editor->judge->Thinking()); ++i) {
            Wait(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(editor->judge->Thinking());
    }
    std::string Verdict() const {
        std::string all;
        for (auto* l : editor->lblVerdict)
            if (!l->Caption().empty()) all += (all.empty() ? "" : " ") + l->Caption();
        return all;
    }
    void SetField(tk::TEdit* e, const std::string& text) {
        ClickControl(e);
        host.SetModifiers(tk::hsCtrl);
        KeyTo(editor, kA);
        host.SetModifiers(0);
        KeyTo(editor, kDelete);
        host.Type(Win(editor), text);
        Pump();
    }

    TfrmEditor* editor = nullptr;
    std::vector<TMadeLevel> tried, saved;
    std::string refuse;
};

TEST_F(EditorTest, TheMousePaintsTheChosenStoneAndTheRightButtonClears) {
    ClickCell(3, 4);
    EXPECT_EQ(editor->board->Value(3, 4), 1);
    // A drag paints each cell it crosses.
    const tk::TPoint from = Cell(1, 8), to = Cell(4, 8);
    const tk::TPoint a = ToWindow(editor, from.X, from.Y), b = ToWindow(editor, to.X, to.Y);
    host.MoveTo(Win(editor), a.X, a.Y);
    host.Press(Win(editor), a.X, a.Y);
    for (int x = a.X; x <= b.X; x += 5)
        host.MoveTo(Win(editor), x, a.Y);
    host.Release(Win(editor), b.X, b.Y);
    Pump();
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(editor->board->Value(c, 8), 1) << c;
    ClickCell(3, 4, tk::HostButton::Right);
    EXPECT_EQ(editor->board->Value(3, 4), 0);
    // The tool bar chooses what the left button puts: the block is its last cell.
    const tk::TRect tools = Rect(editor->pboxTools);
    ClickClient(editor, tools.Right - 5, tools.Top + 5);
    ClickCell(5, 5);
    EXPECT_EQ(editor->board->Value(5, 5), ValueBlock);
}

TEST_F(EditorTest, KeysMoveTheFrameAndPutStones) {
    ASSERT_TRUE(editor->board->Focused());
    KeyTo(editor, kRight);
    KeyTo(editor, kDown);
    KeyTo(editor, kC); // C is value 3, and the tool from now on
    EXPECT_EQ(editor->board->Value(2, 2), 3);
    KeyTo(editor, kRight);
    KeyTo(editor, kSpace);
    EXPECT_EQ(editor->board->Value(3, 2), 3);
    KeyTo(editor, kX);
    EXPECT_EQ(editor->board->Value(3, 2), ValueBlock);
    KeyTo(editor, kDelete);
    EXPECT_EQ(editor->board->Value(3, 2), 0);
    // The board shows the stone the game shows, where it lies.
    EXPECT_NE(host.PixelAt(Win(editor), ToWindow(editor, Cell(2, 2).X, Cell(2, 2).Y).X,
                           ToWindow(editor, Cell(2, 2).X, Cell(2, 2).Y).Y),
              host.PixelAt(Win(editor), ToWindow(editor, Cell(3, 2).X, Cell(3, 2).Y).X,
                           ToWindow(editor, Cell(3, 2).X, Cell(3, 2).Y).Y));
}

TEST_F(EditorTest, TheVerdictFollowsTheLevel) {
    TMadeLevel level;
    level.Name = "Tutorial copy";
    level.Record = Level(1);
    editor->Load(level);
    Pump();
    EXPECT_EQ(Verdict(), "Thinking...");
    AwaitVerdict();
    EXPECT_EQ(Verdict().rfind("Winnable: ", 0), 0u) << Verdict();
    const LevelVerdict& v = editor->judge->Verdict();
    ASSERT_GT(v.paceTicks, 0);
    EXPECT_NE(Verdict().find("A person needs "), std::string::npos) << Verdict();
    EXPECT_NE(Verdict().find("Suggested time: " + std::to_string(v.suggestedTime) + "."),
              std::string::npos)
        << Verdict();
    SaveShot(editor, "editor-winnable.png");
    // A time below that pace is called too short.
    SetField(editor->editTime, std::to_string(v.paceTicks - 1));
    AwaitVerdict();
    EXPECT_NE(Verdict().find("Too short: try "), std::string::npos) << Verdict();
    // A corner that the only piece leaves free can never be lowered: said in a few words.
    for (int piece : {1, 2, 4})
        SetField(editor->editStock[piece - 1], "0");
    ClickCell(8, 8);
    AwaitVerdict();
    EXPECT_EQ(Verdict(), "Cannot be won: no stamp can lower H8.");
    // And shown where it is.
    EXPECT_EQ(editor->board->MarkColumn(), 8);
    EXPECT_EQ(editor->board->MarkRow(), 8);
    const tk::TPoint corner = ToWindow(editor, Cell(8, 8).X - 9, Cell(8, 8).Y - 9);
    EXPECT_EQ(host.PixelAt(Win(editor), corner.X, corner.Y), tk::RGB(255, 40, 40));
    // A field that holds no number says so, and asks nothing of the solver.
    SetField(editor->editTime, "12x");
    EXPECT_EQ(Verdict(), "Time: 1 to 60000 hundredths of a second.");
    EXPECT_EQ(editor->board->MarkColumn(), 0);
    EXPECT_FALSE(editor->judge->Thinking());
}

TEST_F(EditorTest, TryItHandsOnTheLevelAsItStands) {
    ClickCell(2, 2);
    SetField(editor->editStock[2], "7");
    SetField(editor->editTime, "1500");
    ClickControl(editor->btnTry);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(tried[0].Record.CellValue(2, 2), 1);
    EXPECT_EQ(tried[0].Record.Stock(3), 7);
    EXPECT_EQ(tried[0].Record.time, 1500);
}

TEST_F(EditorTest, SaveNeedsAFreeNameAndSaysWhatHappened) {
    SetField(editor->editName, "");
    ClickControl(editor->btnSave);
    EXPECT_EQ(Verdict(), "Give the level a name first.");
    SetField(editor->editName, "Easy - Level 1");
    ClickControl(editor->btnSave);
    EXPECT_EQ(Verdict(), "Another level of the list has that name.");
    EXPECT_TRUE(saved.empty());
    SetField(editor->editName, "Stairs");
    refuse = "the disk is full";
    ClickControl(editor->btnSave);
    EXPECT_EQ(Verdict(), "Not saved: the disk is full.");
    refuse.clear();
    ClickControl(editor->btnSave);
    EXPECT_EQ(Verdict(), "Saved as \"Stairs\".");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].Name, "Stairs");
}

TEST_F(EditorTest, EscapeClosesAndTheLevelIsKeptForNextTime) {
    ClickCell(6, 6);
    KeyTo(editor, kEscape);
    EXPECT_FALSE(editor->Visible());
    editor->Show();
    Pump();
    EXPECT_EQ(editor->board->Value(6, 6), 1);
    SaveShot(editor, "editor.png");
}

} // namespace
} // namespace uitest
