#include "solver/hint.h"

#include "solver/cover.h"

TGame SettledPosition(const TGame& game) {
    TGame settled = game;
    while (settled.State == gsChanging || settled.State == gsIntro)
        settled.Animate();
    return settled;
}

HintAnswer AskHint(const TGame& game, uint64_t maxNodes, const std::atomic<bool>* cancel) {
    const TGame position = SettledPosition(game);
    HintAnswer answer;
    // Without slack, a board no multiset of stamps covers is lost, and that is shown far
    // faster than by the search; a cover found still needs an order the elbow rule allows.
    const CoverResult cover = FindCover(position, maxNodes, cancel);
    answer.nodes = cover.nodes;
    if (cover.Lost()) {
        answer.verdict = HintVerdict::Lost;
        return answer;
    }
    const SolveResult result = Solve(position, maxNodes - answer.nodes, cancel);
    answer.nodes += result.nodes;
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
