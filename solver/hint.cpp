#include "solver/hint.h"

#include <algorithm>

#include "solver/cover.h"
#include "solver/cover_program.h"

namespace {

// Ticks of a stamp's dissolve, each of which counts on the clock.
constexpr int kStampTicks = 9;

bool IsStone(uint8_t v) {
    return v != ValueEmpty && v != ValueBlock;
}

// Ticks still to come of the running animation in which the clock counts: every one of a
// stamp's; of the intro's only the last, on which play starts.
int TicksToSettle(const TGame& game) {
    if (game.State == gsChanging) return std::max(0, game.AnimTick - 1);
    if (game.State == gsIntro) return game.AnimTick >= 2 ? 1 : 0;
    return 0;
}

bool Stopped(const HintLimits& limits) {
    return (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed)) ||
           (limits.expired && limits.expired());
}

} // namespace

TGame SettledPosition(const TGame& game) {
    TGame settled = game;
    while (settled.State == gsChanging || settled.State == gsIntro)
        settled.Animate();
    return settled;
}

int StampsInTime(const TGame& game, ClockMode clock) {
    const int perCount = TicksPerCount(clock);
    if (perCount == 0) return INT_MAX;
    const int settle = TicksToSettle(game);
    // Over n ticks the clock counts at least n / perCount times (rounded down: the phase most
    // in the player's favour). After every stamp but the last, time must be left: the ticks
    // up to then, settle + 9 j, must count fewer than TimeLeft, so stay below perCount times it.
    const int most = perCount * game.TimeLeft - 1 - settle;
    if (most < 0) return 0;
    return most / kStampTicks + 1;
}

int StampsNeeded(const TGame& game) {
    int sum = 0;
    int classSum[4] = {};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r) {
            const uint8_t v = game.CellAt(c, r).Value;
            if (!IsStone(v)) continue;
            sum += v;
            classSum[(c & 1) * 2 + (r & 1)] += v;
        }
    return std::max((sum + 2) / 3, *std::max_element(classSum, classSum + 4));
}

HintAnswer AskHint(const TGame& game, uint64_t maxNodes, const std::atomic<bool>* cancel) {
    HintLimits limits;
    limits.maxNodes = maxNodes;
    limits.cancel = cancel;
    return AskHint(game, limits);
}

HintAnswer AskHint(const TGame& game, const HintLimits& limits) {
    const TGame position = SettledPosition(game);
    HintAnswer answer;
    if (position.BoardCleared()) {
        answer.verdict = HintVerdict::Winnable;
        return answer;
    }
    const int inTime = StampsInTime(game, limits.clock);
    if (StampsNeeded(position) > inTime) {
        answer.verdict = HintVerdict::Lost;
        answer.outOfTime = true;
        return answer;
    }
    // Without slack, a board no multiset of stamps covers is lost, and that is shown far
    // faster than by the search; a cover found still needs an order the elbow rule allows.
    CoverLimits coverLimits;
    coverLimits.maxNodes = limits.maxNodes;
    coverLimits.cancel = limits.cancel;
    coverLimits.expired = limits.expired ? &limits.expired : nullptr;
    coverLimits.maxRemembered = HintRemembered;
    const CoverResult cover = FindCover(position, coverLimits);
    answer.nodes = cover.nodes;
    if (cover.Lost()) {
        answer.verdict = HintVerdict::Lost;
        return answer;
    }
    if (cover.cutShort) return answer;
    SolveOptions options;
    options.maxNodes = limits.maxNodes - std::min(limits.maxNodes, answer.nodes);
    options.cancel = limits.cancel;
    options.expired = limits.expired;
    options.maxStamps = inTime;
    options.strong = true;
    options.maxRemembered = HintRemembered;
    // A quick search finds most wins; the integer program settles most of what it leaves, in
    // either direction; the search's proof has the rest of the time.
    options.passes = SolveOptions::Passes::QuickOnly;
    SolveResult result = Solve(position, options);
    answer.nodes += result.nodes;
    if (result.cutShort && !Stopped(limits)) {
        ProgramLimits programLimits;
        programLimits.maxStamps = inTime;
        programLimits.cancel = limits.cancel;
        programLimits.expired = limits.expired ? &limits.expired : nullptr;
        const ProgramResult program = SolveByProgram(position, programLimits);
        ++answer.nodes;
        if (program.verdict == ProgramVerdict::Won) {
            result.solved = true;
            result.cutShort = false;
            result.stamps = program.stamps;
        } else if (program.verdict == ProgramVerdict::Lost) {
            result.cutShort = false;
        } else {
            options.passes = SolveOptions::Passes::ProofOnly;
            options.maxNodes -= std::min(options.maxNodes, answer.nodes);
            result = Solve(position, options);
            answer.nodes += result.nodes;
        }
    }
    if (result.solved) {
        answer.verdict = HintVerdict::Winnable;
        answer.hasStamp = !result.stamps.empty();
        if (answer.hasStamp) answer.next = result.stamps.front();
    } else if (result.cutShort) {
        answer.verdict = HintVerdict::Unknown;
    } else {
        answer.verdict = HintVerdict::Lost;
    }
    return answer;
}

PositionKey KeyOf(const TGame& game) {
    PositionKey key{};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            key.values[(c - 1) * BoardSize + (r - 1)] = game.CellAt(c, r).Value;
    for (int p = 1; p <= 4; ++p)
        key.stock[p - 1] = game.GetStock(p);
    return key;
}
