// The program: the command line, then the start-up sequence on the real display.
#include "app/startup.h"
#include "builtin_resources.h"
#include "model/level_code.h"
#include "profile/paths.h"
#include "profile/settings.h"
#include "toolkit/host/sdl/sdl_host.h"
#include "ui/formGame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#ifndef TESSIVO_VERSION
#error "TESSIVO_VERSION is set by the build"
#endif

namespace {

// Reads the command line in a single left-to-right pass, then hands the display and the parsed
// choices to RunTessivo. Help and version are answered through Answer and end the program there,
// before a host exists. A bad option or value ends it with status 2, and a display that cannot be
// opened or an answer that cannot be written with status 1. Otherwise the status is the one
// RunTessivo returns.
constexpr const char* Usage =
    "Usage: tessivo [OPTION]\n"
    "A puzzle game: stamp L-shaped pieces to wear down a board of lettered stones.\n"
    "\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "      --scale N      open the window N times its size (1 to 16; remembered)\n"
    "      --level CODE   start with the level of that code (New Game shows each level's)\n"
    "\n"
    "The window opens on the display named by DISPLAY or WAYLAND_DISPLAY, at a size that fits\n"
    "the screen; Ctrl+Plus and Ctrl+Minus change it.\n"
    "How to play, the keys and the files: man 6 tessivo\n";

// Writes the text and makes sure it reached its destination (a full disk, a closed pipe):
// a help nobody could read is a failure, said in one line.
int Answer(const char* text, const char* what) {
    // fputs may only fill the stdio buffer, so a full disk can first show up at the flush; all
    // three checks must pass for status 0.
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // Saved at once, because the fprintf below may itself change errno.
    const int err = errno;
    std::fprintf(stderr, "tessivo: cannot write the %s: %s\n", what, std::strerror(err));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before any display is touched, so they work anywhere.
    bool options = true; // until "--"
    // 0 stands for no --scale given, which RunTessivo takes as leave to use the remembered size.
    int windowScale = 0;
    std::optional<LevelRecord> startLevel;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            // From here each further argument, even a second "--", falls through to the
            // "unexpected argument" message, since the program takes no positional arguments.
            options = false;
            continue;
        }
        if (options && (arg == "--scale" || arg.starts_with("--scale="))) {
            // "--scale" has 7 characters, so a longer match is the "=" form and its value starts
            // at index 8: "--scale=3" gives "3". The separate form takes the next argument and
            // advances i past it, so the loop does not read it again.
            const bool joined = arg.size() > 7;
            const char* value = joined ? argv[i] + 8 : (i + 1 < argc ? argv[++i] : "");
            const std::optional<int> k = WindowScaleOf(value);
            if (!k) {
                std::fprintf(stderr, "tessivo: --scale takes a whole number from 1 to %d\n",
                             kMaxWindowScale);
                return 2;
            }
            windowScale = *k;
            continue;
        }
        if (options && (arg == "--level" || arg.starts_with("--level="))) {
            const bool joined = arg.size() > 7;
            const char* value = joined ? argv[i] + 8 : (i + 1 < argc ? argv[++i] : "");
            startLevel = ParseLevelCode(value);
            if (!startLevel) {
                std::fprintf(stderr, "tessivo: '%s' is not a level code\n", value);
                return 2;
            }
            continue;
        }
        // Arguments before this one have already been handled, so "--scale 99 --help" stops with
        // the scale error and never prints the help.
        if (options && (arg == "--help" || arg == "-h")) return Answer(Usage, "help");
        if (options && arg == "--version")
            return Answer("tessivo " TESSIVO_VERSION "\n", "version");
        // The empty check comes first because arg[0] on an empty string_view is undefined.
        if (options && !arg.empty() && arg[0] == '-')
            std::fprintf(stderr, "tessivo: unknown option '%s' (see tessivo --help)\n", argv[i]);
        else
            std::fprintf(stderr, "tessivo: unexpected argument '%s' (see tessivo --help)\n",
                         argv[i]);
        return 2;
    }

    tessivo::RegisterBuiltinResources();
    std::unique_ptr<tk::SdlHost> host;
    try {
        host = std::make_unique<tk::SdlHost>(kGameWidth, kGameHeight);
    } catch (const std::exception& e) {
        // No display, so no message box: one line says why.
        std::fprintf(stderr, "tessivo: %s\n", e.what());
        return 1;
    }
    const int status = RunTessivo(*host, {}, ProfilePathsFromEnvironment(), windowScale,
                                  startLevel ? &*startLevel : nullptr);
    // Destroyed by hand so that the question below is asked after the host's teardown, not before
    // it.
    host.reset();
    if (tk::SdlHost::SoundLeftBehind()) {
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit skips static destructors and atexit handlers and need not flush stdio, hence the
        // two flushes above.
        std::_Exit(status);
    }
    return status;
}
