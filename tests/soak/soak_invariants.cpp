/*
 * Judges the running game by rules it must not break and returns text for the first one that
 * fails. Check tests the values of the model first, then compares the board with the copy kept
 * from the last check, then sees whether the main window and the dialogs agree. The copy is
 * replaced only when the comparison passes, and known_ says whether there is one; a freshly loaded
 * level is accepted without comparison.
 */
#include "tests/soak/soak_invariants.h"

#include "toolkit/windowing/forms.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formEditor.h"
#include "ui/formGame.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"

#include <cstring>
#include <sstream>

namespace soak {

namespace {

// Counts from 1, so Board[0][6] is reported as cell (1, 7).
std::string Where(int c, int r) {
    std::ostringstream s;
    s << "cell (" << c + 1 << ", " << r + 1 << ")";
    return s.str();
}

// Blocks are left out: ValueBlock marks a kind of cell and is no stone height to add up.
int StoneSum(const TGame& g) {
    int sum = 0;
    for (const auto& column : g.Board)
        for (const Cell& cell : column)
            if (cell.Value != ValueBlock) sum += cell.Value;
    return sum;
}

} // namespace

std::optional<std::string> InvariantChecker::Check() {
    if (!Game) return std::nullopt;
    // states_ has six counters, so a state past gsLost must not be used as an index; CheckModel
    // reports it next.
    if (Game->State <= gsLost) ++states_[Game->State];
    if (auto broken = CheckModel()) return broken;
    if (auto broken = CheckBoardChange()) return broken;
    return CheckWindows();
}

// The state LoadLevel leaves, before the first Animate: the only moment stones may grow.
bool InvariantChecker::JustLoaded() const {
    if (Game->State != gsIntro || Game->AnimTick != 5) return false;
    for (const auto& column : Game->Board)
        for (const Cell& cell : column)
            if (cell.Changing != 1 || cell.Frame != 4) return false;
    return StoneSum(*Game) == Game->InitialSum;
}

std::optional<std::string> InvariantChecker::CheckModel() {
    const TGame& g = *Game;
    // Stays empty until a rule fails. The later tests and loops go on only while it is empty, so
    // the first fault found is the one returned.
    std::ostringstream why;
    if (g.State > gsLost)
        why << "State is " << int(g.State);
    else if (g.TimeLeft < 0)
        why << "TimeLeft is " << g.TimeLeft;
    for (int p = 1; p <= 4 && why.str().empty(); ++p)
        if (g.Stock[p] < 0) why << "Stock[" << p << "] is " << g.Stock[p];
    // The main window sets cursor and piece as it is created; before that they are 0.
    if (why.str().empty() && frmGame) {
        if (g.CursorX < 1 || g.CursorX > 7 || g.CursorY < 1 || g.CursorY > 7)
            why << "cursor at (" << int(g.CursorX) << ", " << int(g.CursorY) << ")";
        else if (g.Shape < 1 || g.Shape > 4)
            why << "Shape is " << int(g.Shape);
    }
    // Cells may be marked Changing only in these two states.
    const bool animating = g.State == gsIntro || g.State == gsChanging;
    for (int c = 0; c < BoardSize && why.str().empty(); ++c)
        for (int r = 0; r < BoardSize && why.str().empty(); ++r) {
            const Cell& cell = g.Board[c][r];
            if (cell.Value > ValueBlock)
                why << Where(c, r) << " holds value " << int(cell.Value);
            else if (cell.Frame > 4)
                why << Where(c, r) << " at frame " << int(cell.Frame);
            else if (cell.Changing > 1)
                why << Where(c, r) << " Changing is " << int(cell.Changing);
            else if (cell.Changing && !animating)
                why << Where(c, r) << " is Changing in state " << int(g.State);
        }
    if (why.str().empty()) return std::nullopt;
    return why.str();
}

// Between loads a stone only wears down; blocks and empty cells stay what they are.
std::optional<std::string> InvariantChecker::CheckBoardChange() {
    const TGame& g = *Game;
    const bool loaded = JustLoaded();
    // The same loaded board can be seen by several checks before the first Animate, so a load
    // counts only if the board or level differs from the last check.
    if (loaded &&
        (!known_ || std::memcmp(last_, g.Board, sizeof last_) != 0 || lastLevel_ != g.LevelNo))
        ++loads_;
    if (known_ && !loaded) {
        int before = 0, now = 0;
        for (int c = 0; c < BoardSize; ++c)
            for (int r = 0; r < BoardSize; ++r) {
                const std::uint8_t was = last_[c][r].Value, is = g.Board[c][r].Value;
                if (was != ValueBlock) before += was;
                if (is != ValueBlock) now += is;
                if ((was == ValueBlock || was == ValueEmpty) && is != was)
                    return Where(c, r) + " changed from " + std::to_string(was) + " to " +
                           std::to_string(is) + " without a load";
                // A stone going from 2 to 1 passes, from 1 to 2 does not. CheckModel has already
                // ruled out values above ValueBlock, so a stone turning into a block also counts
                // as growth.
                if (was != ValueBlock && is > was)
                    return Where(c, r) + " grew from " + std::to_string(was) + " to " +
                           std::to_string(is) + " without a load";
            }
        if (now > before)
            return "the stone sum rose from " + std::to_string(before) + " to " +
                   std::to_string(now) + " without a load";
        if (now > g.InitialSum)
            return "the stone sum " + std::to_string(now) + " exceeds InitialSum " +
                   std::to_string(g.InitialSum);
    }
    std::memcpy(last_, g.Board, sizeof last_);
    lastLevel_ = g.LevelNo;
    known_ = true;
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::CheckWindows() const {
    // The rule needs all four windows; until they exist there is nothing to compare.
    if (!frmGame || !frmNew || !frmAbout || !frmConfig) return std::nullopt;
    const bool help = frmGame->frmHelp && frmGame->frmHelp->Visible();
    const bool editor = frmNew->frmEditor && frmNew->frmEditor->Visible();
    const bool dialog =
        frmNew->Visible() || frmAbout->Visible() || frmConfig->Visible() || help || editor;
    // Enabled and dialog must be opposites, so equal values are the fault: both true is a main
    // window usable behind a dialog, both false is one that stays disabled with nothing open.
    if (frmGame->Enabled() == dialog)
        return std::string("main window ") +
               (dialog ? "enabled while a dialog shows" : "disabled with no dialog showing");
    return std::nullopt;
}

} // namespace soak
