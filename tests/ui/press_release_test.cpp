// A press belongs to the control that took it until every button is up, on every kind of
// control of the main window and the dialogs: pressed on one and released over another, only
// the first hears the moves and the release, nobody clicks, and the game does only what the
// first one's release asks for.
#include "tests/ui/dialog_fixture.h"

#include "controls/ZeBackground.h"
#include "controls/ZeBitmap.h"
#include "controls/ZeDigi.h"

#include <map>

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// One place to press or release. Two spots may share a control, as the list's row and its scroll
// bar do, so a spot's name is not always the name its events are logged under.
struct Spot {
    const char* name;
    tk::TControl* control;
    tk::TPoint at; // client pixels of its form
};

// The tests call Record once, then for each pair of spots Drag fills the log and
// ExpectOnlyTheFirstHeard reads it. The wrapped handlers keep a pointer to this fixture, so they
// must not run after it is gone.
class PressRelease : public DialogFixture {
  protected:
    // Writes down what reaches each spot's handlers, then lets the game's own handlers run.
    void Record(const std::vector<Spot>& spots) {
        for (const Spot& s : spots) {
            tk::TControl* c = s.control;
            // Wrapping a control twice would log each of its events twice. The first spot's name
            // stands for the control from then on.
            if (names.count(c)) continue; // two spots of one control (the list and its bar)
            const std::string n = names[c] = s.name;
            // The old handler is copied out before the assignment replaces it. The wrapper owns
            // that copy and calls it only if one was set.
            auto down = c->OnMouseDown;
            c->OnMouseDown = [this, n, down](tk::TObject* o, tk::TMouseButton b, tk::TShiftState sh,
                                             int x, int y) {
                log.push_back(n + " down");
                if (down) down(o, b, sh, x, y);
            };
            auto move = c->OnMouseMove;
            c->OnMouseMove = [this, n, move](tk::TObject* o, tk::TShiftState sh, int x, int y) {
                // A run of moves on one control becomes a single entry, so the log does not depend
                // on how many moves are delivered.
                if (log.empty() || log.back() != n + " move") log.push_back(n + " move");
                if (move) move(o, sh, x, y);
            };
            auto up = c->OnMouseUp;
            c->OnMouseUp = [this, n, up](tk::TObject* o, tk::TMouseButton b, tk::TShiftState sh,
                                         int x, int y) {
                log.push_back(n + " up");
                if (up) up(o, b, sh, x, y);
            };
            auto click = c->OnClick;
            c->OnClick = [this, n, click](tk::TObject* o) {
                log.push_back(n + " click");
                if (click) click(o);
            };
        }
    }

    // Hover, press on `from`, move over `to`, release there; `during` runs before the release.
    void Drag(const tk::TForm* f, const Spot& from, const Spot& to,
              const std::function<void()>& during = {}) {
        // The hover comes before the log is cleared: its moves are made with no button held and
        // say nothing about who owns the press.
        MoveClient(f, from.at.X, from.at.Y);
        log.clear();
        // Spots are in client pixels but the host takes window pixels, so both ends are converted.
        const tk::TPoint a = ToWindow(f, from.at.X, from.at.Y), b = ToWindow(f, to.at.X, to.at.Y);
        host.Press(Win(f), a.X, a.Y);
        host.MoveTo(Win(f), b.X, b.Y);
        Pump();
        // The button is still down here, so this is the moment to look at how controls appear
        // during a drag.
        if (during) during();
        host.Release(Win(f), b.X, b.Y);
        Pump();
    }

    // Only `from` heard anything, and it clicked only when released over itself (a picture
    // under others is still under the pointer).
    void ExpectOnlyTheFirstHeard(const Spot& from, const Spot& to) {
        const std::string what = std::string(from.name) + " released over " + to.name;
        // Looked up by control rather than taken from the spot: a press on the scroll bar is
        // logged as "list row".
        const std::string n = names.at(from.control);
        // A match at position 0 is a prefix test, and the space ends the name so that a longer
        // name starting alike does not pass. An empty log passes this loop.
        for (const std::string& e : log)
            EXPECT_EQ(e.rfind(n + " ", 0), 0u) << what << ": " << e;
        const bool clicked = std::find(log.begin(), log.end(), n + " click") != log.end();
        // Judged by rectangle, not by which control is on top. Pressed on the picture and released
        // over a label lying within its bounds, the picture still clicks.
        const bool over = Rect(from.control).Contains(to.at.X, to.at.Y);
        if (from.control != frmNew->lboxLevel) { // the list raises its click on the press
            EXPECT_EQ(clicked, over) << what;
        }
    }

    Log log;
    // The name each control is logged under; an entry also marks the control as already wrapped.
    std::map<tk::TControl*, std::string> names;
};

TEST_F(PressRelease, MainWindow) {
    SoundOn = true;
    PlayLevel(1);
    const tk::TRect back = Rect(frmGame->imgBack);
    const std::vector<Spot> spots = {
        {"picture", frmGame->imgBack, {back.Left + 2, back.Top + 100}}, // beside the board
        {"label", frmGame->RxLabel2, Centre(frmGame->RxLabel2)},
        {"board", frmGame->pboxGame, Centre(frmGame->pboxGame)},
        {"digits", frmGame->digiTime, Centre(frmGame->digiTime)},
        {"indicator", frmGame->picCur3, Centre(frmGame->picCur3)},
        {"command button", frmGame->btnNew, Centre(frmGame->btnNew)},
        {"window button", frmGame->btnMini, Centre(frmGame->btnMini)},
    };
    Record(spots);
    // Every ordered pair is tried, 7 times 7, including each spot with itself, which is the
    // ordinary click.
    for (const Spot& from : spots)
        for (const Spot& to : spots) {
            const std::string what = std::string(from.name) + " released over " + to.name;
            // A known start for the cursor check below. The board's centre, pixel 80, 80, selects
            // cell 4, 4, so even a plain click on the board moves the cursor away from 2, 2.
            Game->SetCursorX(2);
            Game->SetCursorY(2);
            // Cues left from the previous pair, such as those of a stamp's animation, must not
            // count for this one.
            host.ClearCues();
            Drag(frmGame, from, to, [&] {
                // Checked before the release, because with no button held the pointer resting on
                // the button could rightly change its look.
                if (to.control == frmGame->btnNew) {
                    EXPECT_EQ(frmGame->btnNew->Look(),
                              from.control == to.control ? TPressLook::Pressed : TPressLook::Normal)
                        << what << ": no hover for another control's press";
                }
            });
            ExpectOnlyTheFirstHeard(from, to);
            const bool fromBoard = from.control == frmGame->pboxGame;
            // The board's release turns or stamps wherever it is; nobody else's reaches it.
            EXPECT_EQ(!TakeCues().empty(), fromBoard) << what;
            EXPECT_EQ(Game->CursorX != 2 || Game->CursorY != 2, fromBoard)
                << what << ": the cursor follows the board's press only";
            EXPECT_EQ(frmNew->Visible(),
                      from.control == frmGame->btnNew && to.control == from.control)
                << what;
            EXPECT_EQ(host.MinimizedAll(),
                      from.control == frmGame->btnMini && to.control == from.control)
                << what;
            // The dialog and the minimised state are undone here so that the next pair starts from
            // the plain main window.
            if (frmNew->Visible()) ClickControl(frmNew->btnCancel);
            if (host.MinimizedAll()) {
                host.Restore();
                Pump();
            }
            // A stamp that was accepted is still being animated; the next pair needs the level
            // back in play.
            while (Game->State == gsChanging)
                Tick();
            // Stops the whole test, since on a level won or lost the later pairs would no longer
            // check the board's response.
            ASSERT_EQ(Game->State, gsPlaying) << what;
        }
}

TEST_F(PressRelease, NewGameDialog) {
    OpenNew();
    ASSERT_TRUE(frmNew->Visible());
    tk::TListBox* list = frmNew->lboxLevel;
    ASSERT_TRUE(list->ScrollBarVisible());
    // The bar and the row are measured from the list's own corner, so the list's position is added
    // below. With the list's top at 50 and the bar's bottom at 120, the scroll bar spot lies at y
    // 166.
    const tk::TRect box = Rect(list), bar = list->ScrollBar().BoundsRect(), row = list->ItemRect(1);
    const std::vector<Spot> spots = {
        {"list row", list, {box.Left + row.Left + 10, box.Top + (row.Top + row.Bottom) / 2}},
        {"scroll bar", list, {box.Left + (bar.Left + bar.Right) / 2, box.Top + bar.Bottom - 4}},
        {"OK", frmNew->btnOK, Centre(frmNew->btnOK)},
        {"Cancel", frmNew->btnCancel, Centre(frmNew->btnCancel)},
        {"preview", frmNew->imgPreview, Centre(frmNew->imgPreview)},
        {"label", frmNew->lbl1, Centre(frmNew->lbl1)},
        {"picture", frmNew->Image1, Centre(frmNew->Image1)},
        {"background", frmNew->ZeBackground1, {2, 2}},
    };
    Record(spots);
    for (const Spot& from : spots)
        for (const Spot& to : spots) {
            // Leaves out two of the 64 pairs, row to bar and bar to row. Each of these spots
            // paired with itself still runs.
            if (from.control == to.control && from.at != to.at)
                continue; // the list's two parts: its own test
            const std::string what = std::string(from.name) + " released over " + to.name;
            if (!frmNew->Visible()) OpenNew();
            // The baseline for the selection check after the drag.
            list->SetItemIndex(0);
            Drag(frmNew, from, to, [&] {
                for (TZeButton* b : {frmNew->btnOK, frmNew->btnCancel}) {
                    if (b == to.control && b != from.control) {
                        EXPECT_EQ(b->Look(), TPressLook::Normal) << what;
                    }
                }
            });
            ExpectOnlyTheFirstHeard(from, to);
            const bool closes = from.control == to.control && (from.control == frmNew->btnOK ||
                                                               from.control == frmNew->btnCancel);
            EXPECT_EQ(frmNew->Visible(), !closes) << what;
            // After a closing click there is nothing left to cancel. Otherwise Cancel ends the
            // pair, so each later pair opens the dialog anew.
            if (!closes) {
                // A drag from a row follows the pointer through the rows; nothing else picks one.
                if (std::string(from.name) != "list row") {
                    // The spot's name decides here because the control cannot: a drag from the
                    // scroll bar is on the same list and must leave row 0 selected.
                    EXPECT_EQ(list->ItemIndex(), 0) << what;
                }
                ClickControl(frmNew->btnCancel);
            }
        }
}

TEST_F(PressRelease, ConfigureDialog) {
    OpenConfig();
    ASSERT_TRUE(frmConfig->Visible());
    const std::vector<Spot> spots = {
        {"sound label", frmConfig->lblSound, Centre(frmConfig->lblSound)},
        {"check box", frmConfig->cbox1, Centre(frmConfig->cbox1)},
        {"radio button", frmConfig->rbtn2, Centre(frmConfig->rbtn2)},
        {"stone picture", frmConfig->img2, Centre(frmConfig->img2)},
        {"heading", frmConfig->Label1, Centre(frmConfig->Label1)},
        {"OK", frmConfig->btnOK, Centre(frmConfig->btnOK)},
        {"Cancel", frmConfig->btnCancel, Centre(frmConfig->btnCancel)},
        {"background", frmConfig->ZeBackground1, {2, 2}},
    };
    Record(spots);
    for (const Spot& from : spots)
        for (const Spot& to : spots) {
            const std::string what = std::string(from.name) + " released over " + to.name;
            if (!frmConfig->Visible()) OpenConfig();
            // Read after the dialog is open, so the checks below compare with what it actually
            // showed rather than with assumed settings.
            const bool sound = frmConfig->cbox1->Checked(), set2 = frmConfig->rbtn2->Checked();
            Drag(frmConfig, from, to);
            ExpectOnlyTheFirstHeard(from, to);
            const bool same = from.control == to.control;
            const bool closes =
                same && (from.control == frmConfig->btnOK || from.control == frmConfig->btnCancel);
            EXPECT_EQ(frmConfig->Visible(), !closes) << what;
            if (closes) continue;
            // The label acts as part of the check box: a click on either one toggles it.
            const bool toggles =
                same && (from.control == frmConfig->lblSound || from.control == frmConfig->cbox1);
            const bool picks =
                same && (from.control == frmConfig->rbtn2 || from.control == frmConfig->img2);
            EXPECT_EQ(frmConfig->cbox1->Checked() != sound, toggles) << what;
            // True only for a change from unchecked to checked, so the dialog has to open with
            // rbtn2 unchecked for its own click, or the stone picture's, to count as a pick.
            EXPECT_EQ(frmConfig->rbtn2->Checked() && !set2, picks) << what;
            ClickControl(frmConfig->btnCancel);
        }
}

} // namespace
} // namespace uitest
