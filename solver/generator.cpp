#include "solver/generator.h"

#include <algorithm>
#include <bit>

#include "model/unitRandom.h"
#include "solver/pace.h"

namespace {

// A count drawn at random from least to most, both included.
struct Span {
    int least;
    int most;
};

// How each difficulty builds its boards and times them.
struct Recipe {
    Span stamps;   // stamps laid down to build the board
    int maxValue;  // highest stone allowed
    Span blocks;   // fixed blocks on the board
    Span spare;    // pieces given beyond those the board was built with
    int minRaised; // stones each stamp must raise: 3 leaves the stock no slack
    int floor;     // the fewest stamps a win may take: more stones than floor - 1 stamps lower
    // The budget: a person's time for the proven line times this margin, in tenths.
    int marginTenths;
};

constexpr Recipe kRecipes[] = {
    {.stamps = {7, 10},
     .maxValue = 2,
     .blocks = {0, 0},
     .spare = {3, 5},
     .minRaised = 2,
     .floor = 6,
     .marginTenths = 25},
    {.stamps = {14, 18},
     .maxValue = 4,
     .blocks = {1, 3},
     .spare = {1, 2},
     .minRaised = 2,
     .floor = 12,
     .marginTenths = 18},
    {.stamps = {20, 26},
     .maxValue = 6,
     .blocks = {2, 5},
     .spare = {0, 0},
     .minRaised = 3,
     .floor = 18,
     .marginTenths = 13},
};

const Recipe& RecipeFor(Difficulty difficulty) {
    return kRecipes[static_cast<int>(difficulty)];
}

// Enough for every level these recipes make, most within a few thousand; a board that needs
// more is drawn again rather than left to chance.
constexpr uint64_t kProofBound = 40000;
// Orders of the proven line weighed for the quickest one a person can play.
constexpr uint64_t kOrderBound = 20000;
// Boards drawn before the generator settles for the first proven one it had: a rule that can
// never be met gives a level that breaks it (which the tests catch), never a loop without end.
constexpr int kAttempts = 64;

int Between(TRandomStream& rng, int low, int high) {
    return low + rng.Random(high - low + 1);
}

int Draw(TRandomStream& rng, Span span) {
    return Between(rng, span.least, span.most);
}

struct Board {
    uint8_t value[BoardSize + 1][BoardSize + 1] = {}; // [column][row], 1-based
    int used[5] = {};
    std::vector<Stamp> laid; // in the order they were laid down
};

// Lays stamps down in reverse: each raises the stones under it. Played back in the opposite
// order every stamp then finds its elbow raised (or a block) and lowers what it raised, so the
// board can be won with exactly these pieces.
Board Build(TRandomStream& rng, const Recipe& recipe) {
    Board b;
    const int blocks = Draw(rng, recipe.blocks);
    for (int i = 0; i < blocks; ++i)
        b.value[Between(rng, 2, BoardSize - 1)][Between(rng, 2, BoardSize - 1)] = ValueBlock;
    const int stamps = Draw(rng, recipe.stamps);
    int laid = 0;
    for (int tries = 0; laid < stamps && tries < stamps * 40; ++tries) {
        // The first stamp near the middle, so the figure has room to grow on every side.
        const int x = laid == 0 ? Between(rng, 3, 5) : Between(rng, 1, BoardSize - 1);
        const int y = laid == 0 ? Between(rng, 3, 5) : Between(rng, 1, BoardSize - 1);
        const int p = Between(rng, 1, 4);
        int raised = 0;
        int touching = 0;
        bool fits = true;
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) {
                if (!ShapeMask[p][2 * dx + dy]) continue;
                const uint8_t v = b.value[x + dx][y + dy];
                if (v == ValueBlock) continue;
                if (v >= recipe.maxValue) fits = false;
                if (v != ValueEmpty) ++touching;
                ++raised;
            }
        // Every stamp lowers at least two stones, and after the first each one joins the
        // stones already there, so the board is one figure rather than scattered crumbs.
        if (!fits || raised < recipe.minRaised || (laid > 0 && touching == 0)) continue;
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (ShapeMask[p][2 * dx + dy] && b.value[x + dx][y + dy] != ValueBlock)
                    ++b.value[x + dx][y + dy];
        ++b.used[p];
        b.laid.push_back({p, x, y});
        ++laid;
    }
    return b;
}

LevelRecord ToRecord(const Board& b, const int stock[5]) {
    LevelRecord record{};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            record.grid[(r - 1) * BoardSize + (c - 1)] = b.value[c][r];
    for (int p = 1; p <= 4; ++p)
        record.stock[p - 1] = static_cast<uint16_t>(stock[p]);
    return record;
}

int StoneTotal(const LevelRecord& record) {
    int sum = 0;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (record.CellValue(c, r) != ValueBlock) sum += record.CellValue(c, r);
    return sum;
}

Hardness Measure(const LevelRecord& record, const SolveResult& proof) {
    Hardness h;
    h.stamps = static_cast<int>(proof.stamps.size());
    int sum = 0;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r) {
            const int v = record.CellValue(c, r);
            if (v == ValueBlock) {
                ++h.blocks;
            } else {
                sum += v;
                h.depth = std::max(h.depth, v);
            }
        }
    int pieces = 0;
    for (int p = 1; p <= 4; ++p)
        pieces += record.Stock(p);
    h.slack = 3 * pieces - sum;
    // The root and the positions along the winning line are not failures.
    h.failed = proof.nodes - std::min<uint64_t>(proof.nodes, proof.stamps.size() + 1);
    return h;
}

} // namespace

int Hardness::Score() const {
    // Failed branches count by their order of magnitude: a few hundred already make a board
    // feel deep, and the figure should not be ruled by one lucky or unlucky search.
    const int failedBits = std::bit_width(failed);
    return 3 * stamps + 5 * depth + 2 * blocks + 4 * failedBits - std::min(slack, 30);
}

int BudgetTicks(int paceTicks, Difficulty difficulty) {
    const int tenths = RecipeFor(difficulty).marginTenths;
    const int ticks = (paceTicks * tenths + 9) / 10;
    return (ticks + 49) / 50 * 50;
}

bool MostlyOneStamp(const std::vector<Stamp>& line) {
    for (const Stamp& s : line)
        if (2 * std::count(line.begin(), line.end(), s) > static_cast<std::ptrdiff_t>(line.size()))
            return true;
    return false;
}

TGame StartRecord(const LevelRecord& record) {
    TGame game;
    game.Aim({1, 1, 1});
    game.LoadLevelRecord(record);
    while (game.State == gsIntro)
        game.Animate();
    return game;
}

GeneratedLevel GenerateLevel(uint64_t seed, Difficulty difficulty) {
    const Recipe& recipe = RecipeFor(difficulty);
    TRandomStream rng(seed);
    GeneratedLevel level;
    bool have = false; // a level to fall back on, should no board keep every rule
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const Board board = Build(rng, recipe);
        int stock[5] = {0, board.used[1], board.used[2], board.used[3], board.used[4]};
        const int spare = Draw(rng, recipe.spare);
        for (int i = 0; i < spare; ++i)
            ++stock[Between(rng, 1, 4)];
        LevelRecord record = ToRecord(board, stock);
        // Too few stones for the floor: even the shortest win would be a trivial one.
        const bool enoughStones = StoneTotal(record) > 3 * (recipe.floor - 1);
        if (!enoughStones && have) continue;
        const TGame start = StartRecord(record);
        SolveResult proof = Solve(start, kProofBound);
        const bool proved = proof.solved && Replay(start, proof.stamps);
        if (!proved) {
            if (have) continue;
            // The board was built from a winning line: played back through the game's rules
            // it proves the level as well, only without the solver's measure of its depth.
            proof.stamps.assign(board.laid.rbegin(), board.laid.rend());
            if (!Replay(start, proof.stamps)) continue; // cannot happen: each elbow is raised
        }
        const bool good = enoughStones && proved && !MostlyOneStamp(proof.stamps);
        if (!good && have) continue;
        const PacedLine paced = QuickestOrder(start, proof.stamps, Hand{}, kOrderBound);
        record.time = static_cast<uint16_t>(BudgetTicks(paced.ticks, difficulty));
        level.record = record;
        level.hardness = Measure(record, proof);
        level.solution = paced.stamps;
        level.paceTicks = paced.ticks;
        level.attempts = attempt;
        have = true;
        if (good) break;
    }
    return level;
}
