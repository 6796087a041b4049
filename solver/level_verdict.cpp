#include "solver/level_verdict.h"

#include "solver/cover.h"
#include "solver/generator.h"
#include "solver/pace.h"

namespace {

// Steps the search for a person's quickest order may take: as many as the generator's.
constexpr uint64_t kOrderSteps = 20000;

bool Stone(uint8_t value) {
    return value >= 1 && value <= 6;
}

// A stone no allowed stamp can ever cover: every 2 by 2 square around it either has an empty
// elbow for each piece that covers the stone, or that piece is out of stock. Cells never
// refill, so what is empty at the start stays empty.
bool Unreachable(const TGame& game, int column, int row) {
    for (int x = std::max(1, column - 1); x <= std::min(BoardSize - 1, column); ++x) {
        for (int y = std::max(1, row - 1); y <= std::min(BoardSize - 1, row); ++y) {
            const int dx = column - x, dy = row - y;
            for (int piece = 1; piece <= 4; ++piece) {
                if (!ShapeMask[piece][2 * dx + dy] || game.GetStock(piece) == 0) continue;
                const Cell& elbow = game.CellAt(x + ShapeElbow[piece][0], y + ShapeElbow[piece][1]);
                if (elbow.Value != ValueEmpty) return false;
            }
        }
    }
    return true;
}

} // namespace

std::string CellName(int column, int row) {
    return std::string(1, char('A' + column - 1)) + std::to_string(row);
}

LevelVerdict JudgeLevel(const LevelRecord& record, uint64_t maxNodes,
                        const std::atomic<bool>* cancel) {
    const TGame start = StartRecord(record);
    LevelVerdict verdict;
    int points = 0, stock = 0;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (Stone(start.CellAt(c, r).Value)) points += start.CellAt(c, r).Value;
    for (int piece = 1; piece <= 4; ++piece)
        stock += start.GetStock(piece);
    if (points == 0) {
        verdict.kind = LevelVerdictKind::Lost;
        verdict.why = "there is no stone to clear";
        return verdict;
    }
    for (int c = 1; c <= BoardSize; ++c) {
        for (int r = 1; r <= BoardSize; ++r) {
            if (Stone(start.CellAt(c, r).Value) && Unreachable(start, c, r)) {
                verdict.kind = LevelVerdictKind::Lost;
                verdict.why = "no stamp can lower " + CellName(c, r);
                verdict.column = c;
                verdict.row = r;
                return verdict;
            }
        }
    }
    if (3 * stock < points) {
        verdict.kind = LevelVerdictKind::Lost;
        verdict.why = "the pieces lower " + std::to_string(3 * stock) + " points at most, the " +
                      "stones hold " + std::to_string(points);
        return verdict;
    }
    // Each stamp lowers three points at most and holds the board for its dissolve; a board
    // cleared on the tick the time runs out still wins.
    const int fewest = (points + 2) / 3;
    if (kDissolveTicks * fewest > record.time) {
        verdict.kind = LevelVerdictKind::Lost;
        verdict.why = "it needs " + std::to_string(fewest) + " stamps at least, more than the " +
                      "time holds";
        return verdict;
    }
    const CoverResult cover = FindCover(start, maxNodes, cancel);
    verdict.nodes = cover.nodes;
    if (cover.Lost()) {
        verdict.kind = LevelVerdictKind::Lost;
        verdict.why = "every piece is needed, and no set of stamps covers the stones exactly";
        return verdict;
    }
    const SolveResult result =
        Solve(start, maxNodes > verdict.nodes ? maxNodes - verdict.nodes : 0, cancel);
    verdict.nodes += result.nodes;
    if (result.solved) {
        verdict.kind = LevelVerdictKind::Winnable;
        const PacedLine paced = QuickestOrder(start, result.stamps, {}, kOrderSteps);
        verdict.line = paced.stamps;
        verdict.paceTicks = paced.ticks;
        verdict.suggestedTime = BudgetTicks(paced.ticks, Difficulty::Normal);
    } else if (!result.cutShort) {
        verdict.kind = LevelVerdictKind::Lost;
    }
    return verdict;
}
