#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/unitGame.h"
#include "solver/solver.h"

// The board as an integer program over how often each stamp is played, solved with GLPK.
// Only stamps whose elbow holds a stone or a block now can ever be played (cells never refill).
// - Each stone lowered exactly as often as its value by such stamps: every order of them is
//   then allowed (a stamp's elbow is a block, or a stone that only reaches zero under the last
//   stamp on it) and clears the board, so a solution is a win.
// - At least as often: the stamps commute once the elbow is left aside, so no solution proves
//   that no sequence of stamps clears the board.

enum class ProgramVerdict : uint8_t { Won, Lost, Unknown };

struct ProgramResult {
    ProgramVerdict verdict = ProgramVerdict::Unknown;
    std::vector<Stamp> stamps; // a win in the order found, when Won
};

struct ProgramLimits {
    int maxStamps = INT32_MAX; // the room the clock leaves
    const std::atomic<bool>* cancel = nullptr;
    const std::function<bool()>* expired = nullptr; // asked at each step of the search
};

// game: a position at rest (gsPlaying). Runs on any thread; GLPK's state is the thread's own and
// is released before it returns. An error inside GLPK is no answer (Unknown), never an abort.
ProgramResult SolveByProgram(const TGame& game, const ProgramLimits& limits);

// Runs glpk(data) with GLPK's error hook set: an error inside GLPK, which would abort the
// process, instead releases all of GLPK's state on this thread and returns false. glpk is left
// by longjmp then, so it must hold nothing that needs destroying. Every program here runs so.
bool RunGuarded(void (*glpk)(void*), void* data);
