// The integer programs on their own: a set of stamps that needs its order, and an error inside
// GLPK, which must be no answer rather than the end of the game.
#include <glpk.h>
#include <gtest/gtest.h>

#include <thread>

#include "solver/cover_program.h"
#include "solver/hint.h"
#include "tests/solver/play_by_rules.h"

namespace {

// Two piece-1 stamps are the only win: (1, 1) lowers its elbow (2, 2) with (1, 2) and (2, 1),
// and (2, 1) covers (2, 2) again with (3, 1) and (3, 2). Played the other way round, the
// first empties the elbow of the second. No set of stamps that plays in any order wins.
TGame OrderedWin() {
    return solvertest::Board({{1, 2, 1}, {2, 1, 1}, {2, 2, 1}, {3, 1, 1}, {3, 2, 1}}, {2, 0, 0, 0});
}

void AddNoRows(void*) {
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    glp_add_rows(lp, 0); // GLPK's own check fails: without the hook, an abort
    glp_delete_prob(lp);
}

void AddOneRow(void* rows) {
    glp_prob* lp = glp_create_prob();
    *static_cast<int*>(rows) = glp_add_rows(lp, 1);
    glp_delete_prob(lp);
}

} // namespace

TEST(CoverProgram, FindsTheOneOrderTheRulesAllow) {
    const TGame g = OrderedWin();
    ASSERT_TRUE(solvertest::WinnableByRules(g));
    ASSERT_FALSE(solvertest::WinsWithinStock(g, {{1, 2, 1}, {1, 1, 1}}));
    const ProgramResult program = SolveByProgram(g, {});
    ASSERT_EQ(program.verdict, ProgramVerdict::Won);
    EXPECT_EQ(program.stamps, (std::vector<Stamp>{{1, 1, 1}, {1, 2, 1}}));
    EXPECT_TRUE(solvertest::WinsWithinStock(g, program.stamps));
    const HintAnswer a = AskHint(g);
    ASSERT_EQ(a.verdict, HintVerdict::Winnable);
    EXPECT_EQ(a.next, (Stamp{1, 1, 1}));
}

TEST(CoverProgram, AnErrorInsideGlpkIsNoAnswerNotAnAbort) {
    // On this thread and on another (the hint's): each has GLPK's state of its own.
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "on a thread of its own" : "on the test's thread");
        const auto check = [] {
            EXPECT_FALSE(RunGuarded(AddNoRows, nullptr));
            // GLPK starts again afresh: calls succeed, and the programs answer as before.
            int first = 0;
            EXPECT_TRUE(RunGuarded(AddOneRow, &first));
            EXPECT_EQ(first, 1);
            EXPECT_EQ(SolveByProgram(OrderedWin(), {}).verdict, ProgramVerdict::Won);
            EXPECT_FALSE(RunGuarded(AddNoRows, nullptr));
        };
        if (apart)
            std::thread(check).join();
        else
            check();
    }
}
