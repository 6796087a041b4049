#include "solver/cover_program.h"

#include <glpk.h>

#include <climits>
#include <cmath>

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

struct Stop {
    const ProgramLimits* limits;
};

void Callback(glp_tree* tree, void* info) {
    const ProgramLimits& l = *static_cast<Stop*>(info)->limits;
    if ((l.cancel != nullptr && l.cancel->load(std::memory_order_relaxed)) ||
        (l.expired != nullptr && (*l.expired)()))
        glp_ios_terminate(tree);
}

// 1 a solution, 0 none, -1 not known in the time. forWin: every stone lowered at least as
// often as its value, and more often only where no stamp used has its elbow (then any order of
// the stamps is allowed and wins); otherwise at least as often, with the elbow counts.
int Run(const TGame& g, const Model& m, bool forWin, const ProgramLimits& limits,
        std::vector<Stamp>* stamps) {
    glp_prob* lp = glp_create_prob();
    const int n = m.stoneRows;
    glp_add_rows(lp, forWin ? 3 * n + 5 : 2 * n + 5);
    const int columns = static_cast<int>(m.stamps.size());
    // GLPK takes no empty additions (it aborts the process on a bad argument).
    if (const int added = forWin ? columns + n : columns; added > 0) glp_add_cols(lp, added);
    std::vector<int> ia = m.ia, ja = m.ja;
    std::vector<double> ar = m.ar;
    if (forWin)
        for (size_t k = 1; k < m.ia.size(); ++k)
            if (m.ia[k] <= n) { // the stone's row again, for its upper bound
                ia.push_back(2 * n + 5 + m.ia[k]);
                ja.push_back(m.ja[k]);
                ar.push_back(1);
            }
    // Over-covering a stone needs more stamps than the stock holds at most.
    const double most = g.GetStock(1) + g.GetStock(2) + g.GetStock(3) + g.GetStock(4);
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (const int row = m.row[c][r]; row != 0) {
                const double v = g.CellAt(c, r).Value;
                glp_set_row_bnds(lp, row, GLP_LO, v, v);
                glp_set_row_bnds(lp, n + 5 + row, GLP_UP, 0, v);
                if (!forWin) continue;
                // z: the stone may be over-covered, and then is the elbow of no stamp.
                const int z = columns + row;
                glp_set_col_kind(lp, z, GLP_BV);
                ia.push_back(n + 5 + row);
                ja.push_back(z);
                ar.push_back(v);
                glp_set_row_bnds(lp, 2 * n + 5 + row, GLP_UP, 0, v);
                ia.push_back(2 * n + 5 + row);
                ja.push_back(z);
                ar.push_back(-most);
            }
    for (int p = 1; p <= 4; ++p)
        glp_set_row_bnds(lp, n + p, GLP_UP, 0, g.GetStock(p));
    const int room = limits.maxStamps;
    if (room == INT32_MAX)
        glp_set_row_bnds(lp, n + 5, GLP_FR, 0, 0);
    else
        glp_set_row_bnds(lp, n + 5, GLP_UP, 0, room);
    for (int j = 1; j <= columns; ++j) {
        glp_set_col_bnds(lp, j, GLP_LO, 0, 0);
        glp_set_col_kind(lp, j, GLP_IV);
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    Stop stop{&limits};
    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.presolve = GLP_ON;
    parm.msg_lev = GLP_MSG_OFF;
    parm.cb_func = Callback;
    parm.cb_info = &stop;
    // Measured on the positions the search leaves: Gomory cuts, and branching on the most
    // fractional count, settle some twice as many within the time as GLPK's defaults.
    parm.gmi_cuts = GLP_ON;
    parm.br_tech = GLP_BR_MFV;
    const int ret = glp_intopt(lp, &parm);
    const int status = glp_mip_status(lp);
    int found = -1;
    if (ret == GLP_ENOPFS || ret == GLP_ENODFS || (ret == 0 && status == GLP_NOFEAS))
        found = 0;
    else if (status == GLP_OPT || status == GLP_FEAS)
        found = 1;
    if (found == 1 && stamps != nullptr)
        for (int j = 1; j <= columns; ++j) {
            const long times = std::lround(glp_mip_col_val(lp, j));
            stamps->insert(stamps->end(), static_cast<size_t>(std::max(0L, times)),
                           m.stamps[static_cast<size_t>(j - 1)]);
        }
    glp_delete_prob(lp);
    return found;
}

} // namespace

ProgramResult SolveByProgram(const TGame& game, const ProgramLimits& limits) {
    glp_term_out(GLP_OFF);
    ProgramResult result;
    const Model model = Build(game);
    std::vector<Stamp> stamps;
    const int exact = Run(game, model, true, limits, &stamps);
    // Checked by the game's own rules, so a rounding of the solver's can never pass for a win.
    if (exact == 1 && Replay(game, stamps)) {
        result.verdict = ProgramVerdict::Won;
        result.stamps = std::move(stamps);
    } else if (exact != -1 && Run(game, model, false, limits, nullptr) == 0) {
        result.verdict = ProgramVerdict::Lost;
    }
    glp_free_env();
    return result;
}
