// The program: the start-up sequence on the real display.
#include "app/startup.h"
#include "builtin_resources.h"
#include "profile/paths.h"
#include "toolkit/host/sdl/sdl_host.h"

#include <cstdio>
#include <exception>
#include <memory>

int main() {
    tessivo::RegisterBuiltinResources();
    std::unique_ptr<tk::SdlHost> host;
    try {
        host = std::make_unique<tk::SdlHost>();
    } catch (const std::exception& e) {
        // No display, so no message box: one line says why.
        std::fprintf(stderr, "tessivo: %s\n", e.what());
        return 1;
    }
    return RunTessivo(*host, {}, ProfilePathsFromEnvironment());
}
