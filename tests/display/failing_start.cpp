// The game as shipped, except that one picture resource is missing, so that start-up fails
// the way a damaged build would: on the real display, through the real fatal-error path.
//   failing_start RESOURCE
#include "app/startup.h"
#include "builtin_resources.h"
#include "toolkit/draw/resources.h"
#include "toolkit/host/sdl/sdl_host.h"
#include "ui/formGame.h"

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: failing_start BITMAP_RESOURCE\n");
        return 2;
    }
    tessivo::RegisterBuiltinResources();
    tk::HideResourceForTesting(tk::TResourceKind::Bitmap, argv[1]);
    std::unique_ptr<tk::SdlHost> host;
    try {
        host = std::make_unique<tk::SdlHost>(kGameWidth, kGameHeight);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failing_start: %s\n", e.what());
        return 3;
    }
    return RunTessivo(*host);
}
