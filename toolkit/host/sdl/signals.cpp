#include "toolkit/host/sdl/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace tk::sdl {

namespace {
volatile std::sig_atomic_t g_quitRequested = 0;
volatile std::sig_atomic_t g_signal = 0; // the first that came
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[3];
// The watchdog's wake-up: a byte per signal, and a 'q' when the program ends in time.
int g_pipe[2] = {-1, -1};

extern "C" void OnQuitSignal(int sig) {
    const int saved = errno;
    g_quitRequested = 1;
    if (g_signal == 0) g_signal = sig;
    if (g_pipe[1] >= 0) {
        const char b = 's';
        (void)!write(g_pipe[1], &b, 1);
    }
    errno = saved;
}

// Sleeps until a signal; then gives the program kGraceMs to end. If it has not, says so in one
// line and ends it by the signal, as if no handler had been there.
void Watch(int fd) {
    using Clock = std::chrono::steady_clock;
    bool armed = false;
    Clock::time_point deadline{};
    for (;;) {
        int timeout = -1;
        if (armed) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            timeout = left > 0 ? int(left) : 0;
        }
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, timeout);
        if (r < 0 && errno == EINTR) continue;
        if (r > 0) {
            char b = 0;
            const ssize_t n = read(fd, &b, 1);
            if (n == 1 && b == 'q') return;
            if (n == 1 && !armed) {
                armed = true;
                deadline = Clock::now() + std::chrono::milliseconds(QuitSignals::kGraceMs);
            }
            if (n == 0) return;
            continue;
        }
        if (r == 0 && armed) {
            const int sig = g_signal ? int(g_signal) : SIGTERM;
            char line[160];
            const int len =
                std::snprintf(line, sizeof line, "%s: not ended %d ms after the signal (%s)\n",
                              program_invocation_short_name, QuitSignals::kGraceMs, strsignal(sig));
            if (len > 0) (void)!write(STDERR_FILENO, line, std::size_t(len));
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            sigemptyset(&dfl.sa_mask);
            sigaction(sig, &dfl, nullptr);
            sigset_t only;
            sigemptyset(&only);
            sigaddset(&only, sig);
            pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
            raise(sig);
            _exit(128 + sig); // a signal the process ignores after all
        }
    }
}
} // namespace

QuitSignals::QuitSignals() {
    g_quitRequested = 0;
    g_signal = 0;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    if (g_pipe[0] >= 0) {
        // The read end blocks in poll only; reads come after poll said there is a byte.
        // The watchdog takes none of the signals itself, so that they interrupt the wait of
        // the thread that runs the program.
        sigset_t all, old;
        sigemptyset(&all);
        for (int s : kSignals)
            sigaddset(&all, s);
        pthread_sigmask(SIG_BLOCK, &all, &old);
        try {
            watchdog_ = std::thread(Watch, g_pipe[0]);
        } catch (...) {
            // No thread: the signals still end the program through the event wait.
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }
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
    if (watchdog_.joinable()) {
        const char b = 'q';
        // The pipe holds 64 KiB: the 'q' always fits after the signals' bytes.
        (void)!write(g_pipe[1], &b, 1);
        watchdog_.join();
    }
    for (int& fd : g_pipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

bool QuitSignals::Take() {
    if (!g_quitRequested) return false;
    // Arrivals are not counted: SIGINT and SIGTERM between two calls give one true, then false.
    g_quitRequested = 0;
    return true;
}

} // namespace tk::sdl
