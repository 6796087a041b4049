// The program: the command line, then the start-up sequence on the real display.
#include "app/startup.h"
#include "builtin_resources.h"
#include "profile/paths.h"
#include "toolkit/host/sdl/sdl_host.h"
#include "ui/formGame.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

#ifndef TESSIVO_VERSION
#error "TESSIVO_VERSION is set by the build"
#endif

namespace {

constexpr const char* Usage =
    "Usage: tessivo [OPTION]\n"
    "A puzzle game: stamp L-shaped pieces to wear down a board of lettered stones.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "The window opens on the display named by DISPLAY or WAYLAND_DISPLAY.\n"
    "How to play, the keys and the files: man 6 tessivo\n";

} // namespace

int main(int argc, char** argv) {
    // Answered before any display is touched, so they work anywhere.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::puts("tessivo " TESSIVO_VERSION);
            return 0;
        }
        if (!arg.empty() && arg[0] == '-')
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
    return RunTessivo(*host, {}, ProfilePathsFromEnvironment());
}
