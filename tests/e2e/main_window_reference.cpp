// Writes the picture the main window shows right after start-up, rendered on the headless
// host, as a PNG: what the real binary must show on the display, pixel for pixel.
//   main_window_reference OUT.png [SCALE]
// At a scale above 1 the picture is the one a display at that scale shows (text drawn at it).
#include "app/startup.h"
#include "builtin_resources.h"
#include "toolkit/host/headless/headless_host.h"
#include "ui/formGame.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
    if ((argc != 2 && argc != 3) || scale < 1) {
        std::fprintf(stderr, "usage: %s OUT.png [SCALE]\n", argv[0]);
        return 2;
    }
    tessivo::RegisterBuiltinResources();
    tk::HeadlessHost host(1024, 768);
    host.SetDeviceScale(scale);
    tk::HostEvent quit;
    quit.type = tk::HostEventType::Quit;
    host.PushAt(3000, quit);
    bool saved = false;
    const int status = RunTessivo(host, [&](StartupStep step) {
        // The window is hidden by now but its last picture is still the one it showed.
        if (step == StartupStep::LoopEnded)
            saved = host.SaveDevicePicture(frmGame->WindowHandle(), argv[1]);
    });
    if (status != 0 || !saved) {
        std::fprintf(stderr, "%s: no picture (status %d)\n", argv[0], status);
        return 1;
    }
    return 0;
}
