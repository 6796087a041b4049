// The whole program on the headless host, played at random until the budget is spent:
//   soak --seed N|date [--events N] [--seconds S]
// Status 0 when no rule broke; otherwise 1 and a line that replays the run.
#include "app/startup.h"
#include "builtin_resources.h"
#include "model/unitGame.h"
#include "tests/soak/soak_host.h"
#include "tests/soak/soak_options.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Null until main has built the host. The crash handlers are installed before that, so OnCrash has
// to test it.
soak::SoakHost* running = nullptr;
std::uint64_t seed = 0;

// A crash must still say how to replay it. Only async-signal-safe calls here.
void WriteNumber(std::uint64_t n) {
    // Digits fill the buffer from its end, and a 64-bit number needs at most 20. For 407 the
    // digits 7, 0 and 4 land at 23, 22 and 21, and the write starts at 21 with length 3. The
    // do-while lets 0 still print one digit.
    char digits[24];
    int i = 24;
    do
        digits[--i] = char('0' + n % 10);
    while ((n /= 10) != 0);
    (void)!write(STDOUT_FILENO, digits + i, std::size_t(24 - i));
}

void OnCrash(int sig) {
    const char head[] = "\nsoak: crashed; replay: soak --seed ";
    (void)!write(STDOUT_FILENO, head, sizeof head - 1);
    WriteNumber(seed);
    const char mid[] = " --events ";
    (void)!write(STDOUT_FILENO, mid, sizeof mid - 1);
    WriteNumber(running ? running->Steps() : 0);
    (void)!write(STDOUT_FILENO, "\n", 1);
    // With the default action back, the raised signal ends the process under its own signal status
    // instead of entering this handler again.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Prints the fault with its replay line and returns 1 for main to pass on as the exit status. The
// steps taken so far become the event limit, but at least 1, since ParseOptions reads 0 as no
// limit.
int Fail(const soak::SoakHost& host, const std::string& why) {
    std::printf("soak: FAULT after %llu events: %s\nreplay: soak --seed %llu --events %llu\n",
                static_cast<unsigned long long>(host.Steps()), why.c_str(),
                static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(host.Steps() ? host.Steps() : 1));
    std::fflush(stdout);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string why;
    const auto options = soak::ParseOptions(argc, argv, why);
    if (!options) {
        std::fprintf(stderr, "soak: %s\nusage: soak --seed N|date [--events N] [--seconds S]\n",
                     why.c_str());
        // Status 2 keeps a bad command line apart from a fault, which gives 1.
        return 2;
    }
    seed = options->seed;
    std::printf("soak: seed %llu\n", static_cast<unsigned long long>(seed));
    // Flushed now because OnCrash writes straight to the descriptor, and text still in the stdio
    // buffer would be lost in a crash.
    std::fflush(stdout);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(sig, OnCrash);

    tessivo::RegisterBuiltinResources();
    soak::SoakHost host(seed, {options->events, options->seconds});
    running = &host;
    int runs = 0;
    // One host serves all the runs, so its step count and fatal errors carry over from run to run.
    // That is why the error count is taken before each run and only growth counts as a fault.
    while (!host.Exhausted()) {
        host.NewRun();
        ++runs;
        const std::size_t fatalBefore = host.FatalErrors().size();
        const int status = RunTessivo(host);
        if (host.Fault()) return Fail(host, *host.Fault());
        if (host.FatalErrors().size() != fatalBefore)
            return Fail(host, "the program reported: " + host.FatalErrors().back());
        if (status != 0)
            return Fail(host, "the program ended with status " + std::to_string(status));
        // A run that returned 0 must also leave nothing behind: no full screen, no window, no game
        // object.
        if (host.InFullScreen()) return Fail(host, "the program ended in full screen");
        if (!host.Windows().empty())
            return Fail(host,
                        std::to_string(host.Windows().size()) + " window(s) left after the end");
        if (Game) return Fail(host, "the game object outlived the program");
    }
    std::printf("soak: %llu events in %d runs of the program, %d levels loaded, %d full-screen "
                "requests, %d minimises, %llu ms of game time, no fault\n",
                static_cast<unsigned long long>(host.Steps()), runs, host.Checker().LoadsSeen(),
                host.FullScreenRequests(), host.MinimizeCount(),
                static_cast<unsigned long long>(host.NowMs()));
    const std::uint64_t* seen = host.Checker().StatesSeen();
    std::printf(
        "soak: checks per state: idle %llu, intro %llu, playing %llu, changing %llu, won %llu, "
        "lost %llu\n",
        static_cast<unsigned long long>(seen[0]), static_cast<unsigned long long>(seen[1]),
        static_cast<unsigned long long>(seen[2]), static_cast<unsigned long long>(seen[3]),
        static_cast<unsigned long long>(seen[4]), static_cast<unsigned long long>(seen[5]));
    return 0;
}
