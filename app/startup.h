// The program's start-up and shutdown: splash, game object, media, the four windows, the
// event loop, and what is torn down after it. Takes the host, so tests run it headless.
#pragma once

#include "model/unitLevels.h"
#include "profile/paths.h"

#include <cstdint>
#include <functional>

namespace tk {
class Host;
class TApplication;
} // namespace tk
class TProfileStore;

// Points of the sequence an observer is told about, in the order they are reached.
enum class StartupStep : std::uint8_t {
    SplashShown, // the splash is up and has been painted once
    GameCreated, // Game exists, idle, no level
    MediaLoaded, // the media bank is complete
    TitleSet,    // the application title is "Tessivo"
    GameFormCreated,
    NewFormCreated,
    AboutFormCreated,
    ConfigFormCreated,
    SplashDestroyed, // the minimum display time has passed and the splash is gone
    LoopEnded,       // the main window has closed; media still loaded
    MediaFreed,
};
// Tests watch (and may slow down) the sequence through this; the program passes none.
using StartupObserver = std::function<void(StartupStep)>;

// Creates the splash, Game, the media bank and the four windows, keeps the splash up for at
// least 2000 ms on the host clock and destroys it. On any failure the splash is destroyed
// before the exception leaves; the windows created so far stay with the application.
// With a profile store (read already) the windows take up the remembered settings and
// progress, and on the very first start "How to play" opens once the main window shows.
void Startup(tk::TApplication& app, const StartupObserver& observe = {},
             TProfileStore* profile = nullptr);
// Shows the main window and runs the loop until it has closed; the display is back in its
// normal mode afterwards, however the loop ended.
void RunEventLoop(tk::TApplication& app, const StartupObserver& observe = {});
// Frees the media bank, once the loop has ended and before the windows go.
void Shutdown(const StartupObserver& observe = {});

// The whole program on a host: 0 when the main window was closed, 1 when start-up failed
// (reported through Host::ShowFatalError once every window of the program is gone).
// The settings and progress live in `profile`'s folders; with none given nothing is read or
// written, and the game starts as it always did.
// windowScale: the window's size asked for on the command line (0: as remembered, else the
// default); a scale asked for is remembered.
// A level given (`--level CODE`) starts as soon as the main window is up, as New Game's OK
// would start it.
int RunTessivo(tk::Host& host, const StartupObserver& observe = {},
               const ProfilePaths& profile = {}, int windowScale = 0,
               const LevelRecord* startLevel = nullptr);
