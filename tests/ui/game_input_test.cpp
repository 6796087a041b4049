// Keys and mouse buttons of the main window in every game state, with the cues they play.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeBitmap.h"

#include <cstring>

namespace uitest {
namespace {

// Brings the game into a state on level 1 (whose middle is full of stones), then puts the
// cursor at (4, 4) with piece 1 current; the elbow of piece 1 there, (5, 5), is a stone.
class InputFixture : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Sound is switched on before the window shows, because these tests judge a key as much by
        // the cues it plays as by what it changes.
        SoundOn = true;
        ShowMain();
    }

    // Each state is reached by playing into it, not by writing State, so the rest of the game
    // agrees with it. Idle has no step of its own and so holds only before any level has been
    // started. A failed ASSERT returns from Enter alone, and the calling test still runs on.
    void Enter(std::uint8_t state) {
        switch (state) {
        case gsIdle:
            break;
        case gsIntro:
            StartLevel(1);
            break;
        case gsPlaying:
            PlayLevel(1);
            break;
        case gsChanging:
            PlayLevel(1);
            // The stamp is made at (3, 3), where it covers stones, and reaches no further than (4,
            // 4). The stone at (5, 5), which the tests look at afterwards, takes no part in it.
            Game->SetCursorX(3);
            Game->SetCursorY(3);
            KeyTo(frmGame, 13);
            break;
        case gsLost:
            PlayLevel(1);
            // With a single count left, one tick uses up the time and the level is lost.
            Game->TimeLeft = 1;
            Tick();
            break;
        case gsWon:
            PlayLevel(1);
            // A board without stones is a won level, but the game only notices on its next tick,
            // hence the Tick after the loops.
            for (auto& column : Game->Board)
                for (Cell& cell : column)
                    cell.Value = 0;
            Tick();
            break;
        default:
            FAIL() << "no such state";
        }
        ASSERT_EQ(Game->State, state);
        // The tests count turns from piece 1. A test that enters several states in a row must
        // therefore return to piece 1 before the next call.
        ASSERT_EQ(Game->Shape, 1);
        Game->SetCursorX(4);
        Game->SetCursorY(4);
        // Getting here may have played cues of its own, such as the stamp that leads to
        // gsChanging. They are dropped so that TakeCues gives only what the tested input causes.
        host.ClearCues();
    }
};

// The states in which the player may move the cursor and turn the piece: also during the intro and
// while a stamp dissolves. Stamping is narrower and needs gsPlaying, which the tests check
// separately.
bool Steers(std::uint8_t state) {
    return state == gsIntro || state == gsPlaying || state == gsChanging;
}

// The state's value is the index, so the names must stand in the order of the gs constants. They
// become parts of test names, where googletest accepts no spaces or punctuation.
const char* StateName(std::uint8_t s) {
    static const char* const names[] = {"Idle", "Intro", "Playing", "Changing", "Won", "Lost"};
    return names[s];
}

// What a key asks for. Whether it happens also depends on the state, which the test works out
// itself.
enum class Does { Nothing, Move, Turn, Stamp };

// One key and its expected effect. The steps dx and dy matter only for Does::Move and stay 0
// otherwise; the name ends up in the test's name, so it must be unique in the table.
struct KeyRule {
    std::uint16_t key;
    const char* name;
    Does does;
    int dx = 0, dy = 0;
};

// The keypad's corner keys are listed as doing nothing, so a diagonal move would be caught. With
// 18 keys and six states the table makes 108 tests.
const KeyRule kKeys[] = {
    {37, "Left", Does::Move, -1, 0},
    {38, "Up", Does::Move, 0, -1},
    {39, "Right", Does::Move, 1, 0},
    {40, "Down", Does::Move, 0, 1},
    {100, "Numpad4", Does::Move, -1, 0},
    {104, "Numpad8", Does::Move, 0, -1},
    {102, "Numpad6", Does::Move, 1, 0},
    {98, "Numpad2", Does::Move, 0, 1},
    {17, "Ctrl", Does::Turn},
    {101, "Numpad5", Does::Turn},
    {13, "Enter", Does::Stamp},
    {16, "Shift", Does::Stamp},
    {97, "Numpad1", Does::Nothing},
    {99, "Numpad3", Does::Nothing},
    {103, "Numpad7", Does::Nothing},
    {105, "Numpad9", Does::Nothing},
    {32, "Space", Does::Nothing},
    {65, "A", Does::Nothing},
};

class KeysInEveryState : public InputFixture,
                         public ::testing::WithParamInterface<std::tuple<std::uint8_t, KeyRule>> {};

TEST_P(KeysInEveryState, KeyDoesWhatTheStateAllows) {
    const auto [state, rule] = GetParam();
    Enter(state);
    // Copied before the key goes down, so that where no stamp is due the flag can be compared with
    // its earlier value.
    const Cell before = Game->CellAt(5, 5);
    KeyTo(frmGame, rule.key);

    // At most one of the three is true, since a rule has a single action. Right while playing
    // gives a cursor of (5, 4) and one move cue; Right after a win leaves (4, 4) and plays
    // nothing.
    const bool moves = rule.does == Does::Move && Steers(state);
    const bool turns = rule.does == Does::Turn && Steers(state);
    const bool stamps = rule.does == Does::Stamp && state == gsPlaying;
    EXPECT_EQ(Game->CursorX, moves ? 4 + rule.dx : 4);
    EXPECT_EQ(Game->CursorY, moves ? 4 + rule.dy : 4);
    EXPECT_EQ(Game->Shape, turns ? 2 : 1);
    // An indicator shows picture 2 for the current piece and 1 for the others, so one turn from
    // piece 1 swaps the first two.
    EXPECT_EQ(frmGame->picCur1->WhichPic(), turns ? 1 : 2);
    EXPECT_EQ(frmGame->picCur2->WhichPic(), turns ? 2 : 1);
    EXPECT_EQ(Game->CellAt(5, 5).Changing, stamps ? 1 : before.Changing);
    std::vector<int> cues;
    if (moves) cues = {int(cueMove)};
    if (turns) cues = {int(cueRotate)};
    if (stamps) cues = {int(cueChange)};
    EXPECT_EQ(TakeCues(), cues);
}

INSTANTIATE_TEST_SUITE_P(Table, KeysInEveryState,
                         ::testing::Combine(::testing::Values(gsIdle, gsIntro, gsPlaying,
                                                              gsChanging, gsWon, gsLost),
                                            ::testing::ValuesIn(kKeys)),
                         [](const auto& info) {
                             return std::string(StateName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

struct ButtonRule {
    tk::HostButton button;
    const char* name;
};

class ButtonsInEveryState
    : public InputFixture,
      public ::testing::WithParamInterface<std::tuple<std::uint8_t, ButtonRule>> {};

// Right turns whenever the player steers; left stamps only while playing; middle does nothing.
TEST_P(ButtonsInEveryState, ReleaseOverTheBoardDoesWhatTheStateAllows) {
    const auto [state, rule] = GetParam();
    Enter(state);
    // Cells are 20 pixels wide, so 80 falls in cell 4. Clicking there keeps the pointer from
    // moving the cursor, and the click's own effect is all that shows.
    const tk::TPoint p = BoardPoint(80, 80); // the cursor's own cell (4, 4)
    ClickClient(frmGame, p.X, p.Y, rule.button);

    const bool turns = rule.button == tk::HostButton::Right && Steers(state);
    const bool stamps = rule.button == tk::HostButton::Left && state == gsPlaying;
    EXPECT_EQ(Game->Shape, turns ? 2 : 1);
    EXPECT_EQ(Game->State, stamps ? gsChanging : state);
    std::vector<int> cues;
    if (turns) cues = {int(cueRotate)};
    if (stamps) cues = {int(cueChange)};
    EXPECT_EQ(TakeCues(), cues);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonsInEveryState,
    ::testing::Combine(::testing::Values(gsIdle, gsIntro, gsPlaying, gsChanging, gsWon, gsLost),
                       ::testing::Values(ButtonRule{tk::HostButton::Left, "Left"},
                                         ButtonRule{tk::HostButton::Right, "Right"},
                                         ButtonRule{tk::HostButton::Middle, "Middle"})),
    [](const auto& info) {
        return std::string(StateName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

class PointerInEveryState : public InputFixture,
                            public ::testing::WithParamInterface<std::uint8_t> {};

// The pointer takes the cursor from (4, 4) straight to (6, 2), without a step for each cell
// between. Unlike the movement keys it is silent.
TEST_P(PointerInEveryState, CursorFollowsThePointerOnlyWhileThePlayerSteers) {
    Enter(GetParam());
    const tk::TPoint p = BoardPoint(20 * 6, 20 * 2);
    MoveClient(frmGame, p.X, p.Y);
    const bool follows = Steers(GetParam());
    EXPECT_EQ(Game->CursorX, follows ? 6 : 4);
    EXPECT_EQ(Game->CursorY, follows ? 2 : 4);
    EXPECT_TRUE(TakeCues().empty()) << "the pointer plays no cue";
}

INSTANTIATE_TEST_SUITE_P(Table, PointerInEveryState,
                         ::testing::Values(gsIdle, gsIntro, gsPlaying, gsChanging, gsWon, gsLost),
                         [](const auto& info) { return std::string(StateName(info.param)); });

using Input = InputFixture;

TEST_F(Input, MovementKeysAtTheEdgePlayTheCueAndLeaveTheCursor) {
    Enter(gsPlaying);
    struct Edge {
        int x, y;
        std::uint16_t key;
    };
    // The cursor is the top left of two by two cells, so it runs from 1 to 7, and at 7 it covers 7
    // and 8. Each edge is tried with the arrow and with its keypad twin.
    const Edge edges[] = {{1, 4, 37}, {1, 4, 100}, {4, 1, 38}, {4, 1, 104},
                          {7, 4, 39}, {7, 4, 102}, {4, 7, 40}, {4, 7, 98}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.key);
        Game->SetCursorX(e.x);
        Game->SetCursorY(e.y);
        KeyTo(frmGame, e.key);
        EXPECT_EQ(Game->CursorX, e.x);
        EXPECT_EQ(Game->CursorY, e.y);
        EXPECT_EQ(TakeCues(), std::vector<int>{int(cueMove)});
    }
}

TEST_F(Input, AHeldKeyRepeatsItsMove) {
    Enter(gsPlaying);
    host.KeyDown(Win(frmGame), 39);
    // The last argument marks a repeat of a key already down. The press and two repeats step from
    // column 4 to 5, 6 and 7, the last column, with a cue for each.
    host.KeyDown(Win(frmGame), 39, true);
    host.KeyDown(Win(frmGame), 39, true);
    host.KeyUp(Win(frmGame), 39);
    Pump();
    EXPECT_EQ(Game->CursorX, 7);
    EXPECT_EQ(TakeCues(), std::vector<int>(3, int(cueMove)));
}

TEST_F(Input, TurningWalksThroughTheFourPiecesAndTheIndicatorsFollow) {
    Enter(gsPlaying);
    TZeBitmap* pics[] = {frmGame->picCur1, frmGame->picCur2, frmGame->picCur3, frmGame->picCur4};
    // Five turns from piece 1: the fourth wraps from 4 back to 1, and the fifth shows that the
    // round goes on.
    const std::uint8_t order[] = {2, 3, 4, 1, 2};
    for (std::uint8_t want : order) {
        KeyTo(frmGame, 17);
        ASSERT_EQ(Game->Shape, want);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pics[i]->WhichPic(), i + 1 == want ? 2 : 1) << "piece " << int(want);
    }
    EXPECT_EQ(TakeCues(), std::vector<int>(5, int(cueRotate)));
}

// Keys 1 to 4 above the letters; the keypad's digits keep moving the cursor.
TEST_F(Input, NumberKeysChooseThatPieceWithTheTurnsCueOnlyWhenItChanges) {
    for (std::uint8_t state : {gsIntro, gsPlaying, gsChanging}) {
        SCOPED_TRACE(int(state));
        Enter(state);
        Game->Stock[3] = 0; // out of stock, and still chosen: turning allows it too
        TZeBitmap* pics[] = {frmGame->picCur1, frmGame->picCur2, frmGame->picCur3,
                             frmGame->picCur4};
        // The repeated 3 and the repeated 2 choose the piece already current. From piece 1, the
        // six keys therefore change it four times and play four cues.
        const std::uint16_t keys[] = {'3', '3', '1', '4', '2', '2'};
        const std::uint8_t shapes[] = {3, 3, 1, 4, 2, 2};
        std::vector<int> cues;
        std::uint8_t was = 1;
        for (int i = 0; i < 6; ++i) {
            KeyTo(frmGame, keys[i]);
            ASSERT_EQ(Game->Shape, shapes[i]) << "key " << char(keys[i]);
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(pics[p]->WhichPic(), p + 1 == shapes[i] ? 2 : 1);
            if (shapes[i] != was) cues.push_back(int(cueRotate));
            was = shapes[i];
        }
        EXPECT_EQ(TakeCues(), cues);
        EXPECT_EQ(Game->CursorX, 4) << "the cursor stays";
        EXPECT_EQ(Game->CursorY, 4);
        KeyTo(frmGame, '1'); // as the next state's start expects
    }
}

TEST_F(Input, NumberKeysDoNothingOutsideALevel) {
    for (std::uint8_t state : {gsIdle, gsWon, gsLost}) { // idle first, before any level
        Enter(state);
        KeyTo(frmGame, '3');
        EXPECT_EQ(Game->Shape, 1) << "state " << int(state);
        EXPECT_TRUE(TakeCues().empty());
    }
}

// One reason, or two together, for a stamp to be refused. An elbow of 0 is an empty cell, 3 a
// stone and 7 a block; the empty elbow comes with stock to spare, so that it alone is the cause.
struct Refusal {
    const char* name;
    std::uint8_t elbow; // value put in the elbow cell (5, 5)
    int stock;          // of piece 1
};

class StampRefused : public InputFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StampRefused, PlaysBadMoveAndChangesNothing) {
    Enter(gsPlaying);
    Game->CellAt(5, 5).Value = GetParam().elbow;
    Game->Stock[1] = GetParam().stock;
    // A copy of the whole game, so that the comparison covers the full board and not just the
    // cells under the piece.
    TGame before = *Game;
    KeyTo(frmGame, 13);
    EXPECT_EQ(TakeCues(), std::vector<int>{int(cueBadMove)});
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_EQ(Game->GetStock(1), GetParam().stock);
    EXPECT_EQ(std::memcmp(Game->Board, before.Board, sizeof before.Board), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StampRefused,
                         ::testing::Values(Refusal{"EmptyElbow", 0, 5}, Refusal{"NoStock", 3, 0},
                                           Refusal{"NoStockOnABlock", 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Blocks do not dissolve. The stamp is accepted because its elbow is not empty, so it costs one
// piece and plays the change cue, but with no stone beneath it nothing starts to change and the
// state stays gsPlaying.
TEST_F(Input, StampOnABlockWithEmptyNeighboursUsesStockAndChangesNothingElse) {
    Enter(gsPlaying);
    for (int dx = 0; dx <= 1; ++dx)
        for (int dy = 0; dy <= 1; ++dy)
            Game->CellAt(4 + dx, 4 + dy).Value = 0;
    Game->CellAt(5, 5).Value = 7; // the elbow
    Game->CellAt(5, 4).Value = 7;
    const int stock = Game->GetStock(1);
    TGame before = *Game;
    KeyTo(frmGame, 16);
    EXPECT_EQ(TakeCues(), std::vector<int>{int(cueChange)});
    EXPECT_EQ(Game->GetStock(1), stock - 1);
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_EQ(std::memcmp(Game->Board, before.Board, sizeof before.Board), 0);
}

// Level 1 has stones at columns and rows 3 to 6: every piece at (3, 3) covers three of them.
TEST_F(Input, StampMarksExactlyTheThreeCoveredCellsOfEachPiece) {
    for (std::uint8_t piece = 1; piece <= 4; ++piece) {
        SCOPED_TRACE(int(piece));
        PlayLevel(1);
        // Turns until the wanted piece comes up, whichever one the previous round left current.
        while (Game->Shape != piece)
            KeyTo(frmGame, 101);
        Game->SetCursorX(3);
        Game->SetCursorY(3);
        const int stock = Game->GetStock(piece);
        KeyTo(frmGame, 13);
        ASSERT_EQ(Game->State, gsChanging);
        // The mask runs down the columns: i = 0 to 3 stands for (3, 3), (3, 4), (4, 3) and (4, 4).
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Game->CellAt(3 + i / 2, 3 + i % 2).Changing, ShapeMask[piece][i])
                << "cell " << i;
        EXPECT_EQ(Game->GetStock(piece), stock - 1);
        // Nothing outside the cursor takes part.
        int changing = 0;
        for (auto& column : Game->Board)
            for (Cell& cell : column)
                changing += cell.Changing;
        EXPECT_EQ(changing, 3);
    }
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

// X repeats neither Ctrl nor Shift, but every held key repeats on the original platform: held
// for two seconds they turn and stamp exactly as keypad 5 and Enter held as long.
TEST_F(Input, HeldCtrlAndShiftRepeatLikeKeypad5AndEnter) {
    host.SetKeyRepeat({true, 300, 50});
    // Each key is paired with the one it must behave like: Ctrl with keypad 5 for turning, Shift
    // with Enter for stamping.
    const struct { std::uint16_t key, like; } pairs[] = {{17, 101}, {16, 13}};
    for (const auto& p : pairs) {
        std::vector<int> cues[2];
        TGame after[2];
        for (int i = 0; i < 2; ++i) {
            // A fresh program each time, so both keys start from the same moment of the level.
            ShutDown();
            StartUp();
            SoundOn = true;
            ShowMain();
            Enter(gsPlaying);
            // Taken before the key goes down, so the loop below handles messages for the whole two
            // seconds of the hold. The Pump after it deals with what is still waiting, such as the
            // release.
            const std::uint64_t up = host.NowMs() + 2000;
            host.HoldKey(Win(frmGame), i == 0 ? p.key : p.like, 2000);
            while (host.NowMs() < up)
                app->HandleMessage();
            Pump();
            cues[i] = TakeCues();
            // The result is copied out because the next round shuts this program down.
            after[i] = *Game;
        }
        EXPECT_EQ(cues[0], cues[1]) << p.key << " against " << p.like;
        EXPECT_EQ(after[0].Shape, after[1].Shape);
        EXPECT_EQ(std::memcmp(after[0].Board, after[1].Board, sizeof after[0].Board), 0);
        EXPECT_EQ(after[0].Stock[1], after[1].Stock[1]);
        // Two keys that both failed to repeat would also compare equal, so a minimum is asked for.
        // It is well below the number of presses because a stamp key plays no cue while an earlier
        // stamp is still dissolving.
        EXPECT_GE(cues[0].size(), 10u) << "the press and its repeats, not the press alone";
        if (p.key == 17) { // the press at 0, then 300, 350, ... 1950
            // One press and 34 repeats: (1950 - 300) / 50 + 1 = 34. Turning is allowed throughout,
            // so each of the 35 gives a cue.
            EXPECT_EQ(cues[0], std::vector<int>(35, int(cueRotate)));
        }
    }
}

} // namespace
} // namespace uitest
