/*
 * Handler and Take() share one file-wide flag and one set of saved handlers, so this serves a
 * single QuitSignals at a time.
 */
#include "signals.h"

#include <csignal>

namespace tk::sdl {

namespace {
volatile std::sig_atomic_t g_quitRequested = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[3];

extern "C" void OnQuitSignal(int) {
    g_quitRequested = 1;
}
} // namespace

QuitSignals::QuitSignals() {
    g_quitRequested = 0;
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: a blocking poll returns early and the wait looks again
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &sa, &g_previous[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
}

bool QuitSignals::Take() {
    if (!g_quitRequested) return false;
    // Arrivals are not counted: SIGINT and SIGTERM between two calls give one true, then false.
    g_quitRequested = 0;
    return true;
}

} // namespace tk::sdl
