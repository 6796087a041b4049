#include "solver/cover_program.h"

#include <glpk.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <unordered_set>

namespace {

bool IsStone(uint8_t v) {
    return v != ValueEmpty && v != ValueBlock;
}

struct Model {
    std::vector<Stamp> stamps; // one column each, in order
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0};
    int stoneRows = 0;
    int row[BoardSize + 1][BoardSize + 1] = {}; // 1-based row of each stone, 0 elsewhere
};

Model Build(const TGame& g) {
    Model m;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (IsStone(g.CellAt(c, r).Value)) m.row[c][r] = ++m.stoneRows;
    for (int x = 1; x < BoardSize; ++x)
        for (int y = 1; y < BoardSize; ++y)
            for (int p = 1; p <= 4; ++p) {
                if (g.GetStock(p) <= 0) continue;
                if (g.CellAt(x + ShapeElbow[p][0], y + ShapeElbow[p][1]).Value == ValueEmpty)
                    continue;
                const int column = static_cast<int>(m.stamps.size()) + 1;
                int covered = 0;
                for (int dx = 0; dx <= 1; ++dx)
                    for (int dy = 0; dy <= 1; ++dy)
                        if (ShapeMask[p][2 * dx + dy] && m.row[x + dx][y + dy] != 0) {
                            m.ia.push_back(m.row[x + dx][y + dy]);
                            m.ja.push_back(column);
                            m.ar.push_back(1);
                            ++covered;
                        }
                if (covered == 0) continue; // lowers nothing

                m.ia.push_back(m.stoneRows + p); // the piece's stock
                m.ja.push_back(column);
                m.ar.push_back(1);
                m.ia.push_back(m.stoneRows + 5); // every stamp: the clock's room
                m.ja.push_back(column);
                m.ar.push_back(1);
                // Each stamp with its elbow on a stone lowers that stone, which must still
                // stand: a stone is the elbow of at most as many stamps as its value.
                if (const int elbow = m.row[x + ShapeElbow[p][0]][y + ShapeElbow[p][1]]) {
                    m.ia.push_back(m.stoneRows + 5 + elbow);
                    m.ja.push_back(column);
                    m.ar.push_back(1);
                }
                m.stamps.push_back({p, x, y});
            }
    return m;
}

// Which program: each stone lowered at least its value, more only where no stamp used has its
// elbow; or at least its value, with the elbow counts (the relaxation).
enum class Kind : uint8_t { AnyOrder, Relaxed };

// Steps of branch and cut for the first solution of the relaxation (half as many again whenever
// they run out: short tries with other objectives find a solution sooner than one long one),
// solutions tried for an order, and positions of each order's search.
constexpr long kFirstSteps = 500;
constexpr int kOrderTries = 4;
constexpr uint64_t kOrderNodes = 4096;

// GLPK's error routine calls this instead of aborting the process; it must not return.
void OnGlpkError(void* info) {
    std::longjmp(*static_cast<std::jmp_buf*>(info), 1);
}

struct Stop {
    const ProgramLimits* limits;
    // Steps of branch and cut this program may take; the rest of the time is another's.
    long steps;
};

void Callback(glp_tree* tree, void* info) {
    Stop& stop = *static_cast<Stop*>(info);
    const ProgramLimits& l = *stop.limits;
    if (--stop.steps < 0 || (l.cancel != nullptr && l.cancel->load(std::memory_order_relaxed)) ||
        (l.expired != nullptr && (*l.expired)()))
        glp_ios_terminate(tree);
}

// One program as GLPK takes it, built beforehand so that the part run behind the error hook
// holds nothing that needs destroying.
struct Job {
    int rows = 0;
    int columns = 0; // all of them, the over-cover flags included
    std::vector<int> rowType;
    std::vector<double> rowLo, rowUp;
    std::vector<int> colKind;
    std::vector<double> objective;
    std::vector<int> ia, ja;
    std::vector<double> ar;
    Stop stop{};
    // Out: 1 a solution, 0 none, -1 not known; the solution's values, 1-based.
    int found = -1;
    std::vector<double> values;
};

void RunJob(void* data) {
    Job& job = *static_cast<Job*>(data);
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    glp_add_rows(lp, job.rows);
    // GLPK takes no empty additions.
    if (job.columns > 0) glp_add_cols(lp, job.columns);
    for (int i = 1; i <= job.rows; ++i)
        glp_set_row_bnds(lp, i, job.rowType[static_cast<size_t>(i)],
                         job.rowLo[static_cast<size_t>(i)], job.rowUp[static_cast<size_t>(i)]);
    for (int j = 1; j <= job.columns; ++j) {
        glp_set_col_bnds(lp, j, GLP_LO, 0, 0);
        glp_set_col_kind(lp, j, job.colKind[static_cast<size_t>(j)]);
        glp_set_obj_coef(lp, j, job.objective[static_cast<size_t>(j)]);
    }
    glp_load_matrix(lp, static_cast<int>(job.ia.size()) - 1, job.ia.data(), job.ja.data(),
                    job.ar.data());
    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.presolve = GLP_ON;
    parm.msg_lev = GLP_MSG_OFF;
    parm.cb_func = Callback;
    parm.cb_info = &job.stop;
    // Measured on the positions the search leaves: Gomory cuts, and branching on the most
    // fractional count, settle some twice as many within the time as GLPK's defaults.
    parm.gmi_cuts = GLP_ON;
    parm.br_tech = GLP_BR_MFV;
    // Any solution will do: the first one ends the search, whatever the objective.
    parm.mip_gap = 1e9;
    const int ret = glp_intopt(lp, &parm);
    const int status = glp_mip_status(lp);
    if (ret == GLP_ENOPFS || ret == GLP_ENODFS || (ret == 0 && status == GLP_NOFEAS))
        job.found = 0;
    else if (status == GLP_OPT || status == GLP_FEAS)
        job.found = 1;
    if (job.found == 1)
        for (int j = 1; j <= job.columns; ++j)
            job.values[static_cast<size_t>(j)] = glp_mip_col_val(lp, j);
    glp_delete_prob(lp);
}

// 1 a solution, 0 none, -1 not known in the time or the steps, -2 GLPK failed. AnyOrder's
// solutions play in any order (a stamp's elbow is a block, a stone that reaches zero only
// under the last stamp on it, or an over-covered stone, which is no elbow). seed: 0 for no
// objective, else the seed of a random one, which leads the search to another solution.
int Run(const TGame& g, const Model& m, Kind kind, long steps, const ProgramLimits& limits,
        std::vector<Stamp>* stamps, uint64_t seed = 0) {
    const bool anyOrder = kind == Kind::AnyOrder;
    const int n = m.stoneRows;
    const int columns = static_cast<int>(m.stamps.size());
    Job job;
    job.rows = anyOrder ? 3 * n + 5 : 2 * n + 5;
    job.columns = anyOrder ? columns + n : columns;
    job.rowType.assign(static_cast<size_t>(job.rows) + 1, GLP_FR);
    job.rowLo.assign(static_cast<size_t>(job.rows) + 1, 0);
    job.rowUp.assign(static_cast<size_t>(job.rows) + 1, 0);
    job.colKind.assign(static_cast<size_t>(job.columns) + 1, GLP_IV);
    job.objective.assign(static_cast<size_t>(job.columns) + 1, 0);
    job.values.assign(static_cast<size_t>(job.columns) + 1, 0);
    const auto bound = [&](int row, int type, double lo, double up) {
        job.rowType[static_cast<size_t>(row)] = type;
        job.rowLo[static_cast<size_t>(row)] = lo;
        job.rowUp[static_cast<size_t>(row)] = up;
    };
    job.ia = m.ia;
    job.ja = m.ja;
    job.ar = m.ar;
    const auto entry = [&](int row, int column, double value) {
        job.ia.push_back(row);
        job.ja.push_back(column);
        job.ar.push_back(value);
    };
    if (anyOrder)
        for (size_t k = 1; k < m.ia.size(); ++k)
            if (m.ia[k] <= n) entry(2 * n + 5 + m.ia[k], m.ja[k], 1); // for its upper bound
    // Over-covering a stone needs more stamps than the stock holds at most.
    const double most = g.GetStock(1) + g.GetStock(2) + g.GetStock(3) + g.GetStock(4);
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (const int row = m.row[c][r]; row != 0) {
                const double v = g.CellAt(c, r).Value;
                bound(row, GLP_LO, v, v);
                bound(n + 5 + row, GLP_UP, 0, v);
                if (!anyOrder) continue;
                // z: the stone may be over-covered, and then is the elbow of no stamp.
                const int z = columns + row;
                job.colKind[static_cast<size_t>(z)] = GLP_BV;
                entry(n + 5 + row, z, v);
                bound(2 * n + 5 + row, GLP_UP, 0, v);
                entry(2 * n + 5 + row, z, -most);
            }
    for (int p = 1; p <= 4; ++p)
        bound(n + p, GLP_UP, 0, g.GetStock(p));
    if (limits.maxStamps != INT32_MAX) bound(n + 5, GLP_UP, 0, limits.maxStamps);
    if (seed != 0)
        for (int j = 1; j <= columns; ++j) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            job.objective[static_cast<size_t>(j)] = static_cast<double>(seed >> 40) / (1 << 24);
        }
    job.stop = Stop{&limits, steps};
    if (!RunGuarded(RunJob, &job)) return -2;
    if (job.found == 1 && stamps != nullptr)
        for (int j = 1; j <= columns; ++j) {
            const long times = std::lround(job.values[static_cast<size_t>(j)]);
            stamps->insert(stamps->end(), static_cast<size_t>(std::max(0L, times)),
                           m.stamps[static_cast<size_t>(j - 1)]);
        }
    return job.found;
}

bool Stopped(const ProgramLimits& l) {
    return (l.cancel != nullptr && l.cancel->load(std::memory_order_relaxed)) ||
           (l.expired != nullptr && (*l.expired)());
}

// An order of some of the given stamps that the rules allow and that clears the board, found by
// a bounded search: stamps whose elbow stone still has other stamps' elbows on it are played
// before the stamps that would empty it. The multiset lowers each stone at least its value.
class OrderSearch {
  public:
    OrderSearch(const TGame& g, const std::vector<Stamp>& stamps, uint64_t budget)
        : budget_(budget) {
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                value_[c][r] = g.CellAt(c, r).Value;
        for (const Stamp& s : stamps) {
            size_t i = 0;
            while (i < kinds_.size() && !(kinds_[i] == s))
                ++i;
            if (i == kinds_.size()) {
                kinds_.push_back(s);
                left_.push_back(0);
            }
            ++left_[i];
            ++elbowUses_[s.column + ShapeElbow[s.piece][0]][s.row + ShapeElbow[s.piece][1]];
        }
    }

    bool Run() { return Down(); }
    std::vector<Stamp> order;
    uint64_t nodes = 0;

  private:
    bool Cleared() const {
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                if (IsStone(value_[c][r])) return false;
        return true;
    }
    uint8_t& Elbow(const Stamp& s) {
        return value_[s.column + ShapeElbow[s.piece][0]][s.row + ShapeElbow[s.piece][1]];
    }
    int& ElbowUses(const Stamp& s) {
        return elbowUses_[s.column + ShapeElbow[s.piece][0]][s.row + ShapeElbow[s.piece][1]];
    }
    uint64_t Hash() const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const int n : left_) {
            h ^= static_cast<uint64_t>(n);
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        return h;
    }
    // Stones under the stamp that it would empty while another stamp still needs one of them
    // as its elbow.
    bool Strands(const Stamp& s) {
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) {
                if (!ShapeMask[s.piece][2 * dx + dy]) continue;
                const int c = s.column + dx, r = s.row + dy;
                if (value_[c][r] != 1) continue;
                const bool own =
                    c == s.column + ShapeElbow[s.piece][0] && r == s.row + ShapeElbow[s.piece][1];
                if (elbowUses_[c][r] - (own ? 1 : 0) > 0) return true;
            }
        return false;
    }
    // Every stone can still be lowered to zero by the stamps left that may still be played.
    bool Coverable() {
        int cover[BoardSize + 2][BoardSize + 2] = {};
        for (size_t i = 0; i < kinds_.size(); ++i) {
            const Stamp& s = kinds_[i];
            if (left_[i] == 0 || Elbow(s) == ValueEmpty) continue;
            for (int dx = 0; dx <= 1; ++dx)
                for (int dy = 0; dy <= 1; ++dy)
                    if (ShapeMask[s.piece][2 * dx + dy])
                        cover[s.column + dx][s.row + dy] += left_[i];
        }
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                if (IsStone(value_[c][r]) && cover[c][r] < value_[c][r]) return false;
        return true;
    }
    void Play(size_t i, int dir) {
        const Stamp& s = kinds_[i];
        left_[i] -= dir;
        ElbowUses(s) -= dir;
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) {
                if (!ShapeMask[s.piece][2 * dx + dy]) continue;
                uint8_t& v = value_[s.column + dx][s.row + dy];
                if (dir > 0) {
                    if (IsStone(v)) {
                        --v;
                        lowered_.push_back(1);
                    } else {
                        lowered_.push_back(0);
                    }
                }
            }
        if (dir < 0)
            for (int dx = 1; dx >= 0; --dx)
                for (int dy = 1; dy >= 0; --dy) {
                    if (!ShapeMask[s.piece][2 * dx + dy]) continue;
                    if (lowered_.back()) ++value_[s.column + dx][s.row + dy];
                    lowered_.pop_back();
                }
    }
    bool Down() {
        if (Cleared()) return true;
        if (++nodes > budget_) return false;
        const uint64_t h = Hash();
        if (failed_.contains(h) || !Coverable()) return false;
        // Safe stamps first; among them those whose elbow stone is needed most urgently.
        size_t candidates[256];
        int rank[256];
        int count = 0;
        for (size_t i = 0; i < kinds_.size() && count < 256; ++i) {
            const Stamp& s = kinds_[i];
            if (left_[i] == 0 || Elbow(s) == ValueEmpty) continue;
            int key = Strands(s) ? 1000 : 0;
            if (IsStone(Elbow(s)))
                key += Elbow(s) - ElbowUses(s);
            else
                key += 100;
            int j = count++;
            for (; j > 0 && rank[j - 1] > key; --j) {
                rank[j] = rank[j - 1];
                candidates[j] = candidates[j - 1];
            }
            rank[j] = key;
            candidates[j] = i;
        }
        for (int k = 0; k < count; ++k) {
            const size_t i = candidates[k];
            Play(i, 1);
            order.push_back(kinds_[i]);
            if (Down()) return true;
            order.pop_back();
            Play(i, -1);
            if (nodes > budget_) return false;
        }
        failed_.insert(h);
        return false;
    }

    uint8_t value_[BoardSize + 2][BoardSize + 2] = {};
    int elbowUses_[BoardSize + 2][BoardSize + 2] = {};
    std::vector<Stamp> kinds_;
    std::vector<int> left_;
    std::vector<uint8_t> lowered_;
    std::unordered_set<uint64_t> failed_;
    uint64_t budget_;
};

} // namespace

bool RunGuarded(void (*glpk)(void*), void* data) {
    std::jmp_buf failed;
    if (setjmp(failed) != 0) {
        // GLPK's state after its error is undefined: all of it goes, the hook with it.
        glp_free_env();
        return false;
    }
    glp_error_hook(OnGlpkError, &failed);
    glpk(data);
    glp_error_hook(nullptr, nullptr);
    return true;
}

ProgramResult SolveByProgram(const TGame& game, const ProgramLimits& limits) {
    ProgramResult result;
    const Model model = Build(game);
    // The relaxation first: no solution proves the loss, and a solution is a set of stamps
    // lowering every stone enough, which an order by the rules mostly exists for and is found
    // at once. Where none is found, other solutions (the same program with another objective,
    // more steps where the last ran out) are tried, then a cover that plays in any order.
    long steps = kFirstSteps;
    int unordered = 0;
    for (int attempt = 0; unordered < kOrderTries && !Stopped(limits); ++attempt) {
        std::vector<Stamp> stamps;
        const uint64_t seed =
            attempt == 0 ? 0 : 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(attempt);
        const int found = Run(game, model, Kind::Relaxed, steps, limits, &stamps, seed);
        if (found == 0) {
            result.verdict = ProgramVerdict::Lost;
            break;
        }
        if (found == -2) break; // no answer from the programs: the search goes on without
        if (found == -1) {
            steps = std::min(steps + steps / 2, LONG_MAX / 2);
            continue;
        }
        OrderSearch order(game, stamps, kOrderNodes);
        // Checked by the game's own rules, so a rounding of the solver's can never pass for a win.
        if (order.Run() && Replay(game, order.order)) {
            result.verdict = ProgramVerdict::Won;
            result.stamps = std::move(order.order);
            break;
        }
        ++unordered;
    }
    if (result.verdict == ProgramVerdict::Unknown && unordered == kOrderTries && !Stopped(limits)) {
        std::vector<Stamp> stamps;
        if (Run(game, model, Kind::AnyOrder, LONG_MAX, limits, &stamps) == 1 &&
            Replay(game, stamps)) {
            result.verdict = ProgramVerdict::Won;
            result.stamps = std::move(stamps);
        }
    }
    glp_free_env();
    return result;
}
