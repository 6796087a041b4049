// What the window manager is told on X11 beyond what SDL tells it, or tells it through a cached
// flag: which window a window belongs to, the stay-on-top and task-bar states on every mapping,
// and who holds the keyboard focus. On any other video driver every call does nothing.
#pragma once

#include <SDL.h>

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tk::sdl {

// The window manager keeps `w` above `owner`, raises and minimises it with it; null: on its own.
void SetOwner(SDL_Window* w, SDL_Window* owner);

// Adds or drops the stay-on-top state and keeps the window out of the task bar if asked. A
// window manager forgets the states of a window that is unmapped, so an unmapped window gets
// them written for its next mapping; a mapped one is told through the window manager.
void TellState(SDL_Window* w, bool mapped, bool onTop, bool skipTaskbar);

// The layers of the older desktop hints that IceWM and fluxbox keep, and order windows by
// before anything else: in full screen the cover lies above their task bars and panels (the
// dock layer, above their stay-on-top one) and the game's windows in the layer above that, so
// no raise they might ignore is needed to keep the game above the cover. Other window managers
// ignore the hint.
enum class Layer : long { Normal = 4, AboveDock = 10, AboveCover = 12 };
void TellLayer(SDL_Window* w, bool mapped, Layer layer);

// The desktop's Xft.dpi from the X resources of the display named by DISPLAY; 0 when unset or
// there is no X display.
int XftDpi();

// The name the running window manager gives itself (_NET_WM_NAME of its check window), empty
// when it gives none.
std::string WindowManagerName(SDL_Window* any);

// Activates the window as a direct request of the user (the window manager's focus-stealing
// rules would otherwise refuse an old timestamp): the game hands the focus between its own
// windows only in answer to the player's clicks.
void Activate(SDL_Window* w);

// The X window of an SDL window, 0 when it has none.
unsigned long XWindowOf(SDL_Window* w);

// Asks for the root window's property changes, so that StackingChanged can see them.
void WatchStacking(SDL_Window* any);
// For SDL's raw window-system messages: the window manager has changed the stacking (or has
// taken a window into its frame, as when it starts again).
bool StackingChanged(const SDL_SysWMmsg* msg);
// The managed windows bottom to top, as the window manager publishes them.
std::vector<unsigned long> Stacking(SDL_Window* any);
// Asks the window manager to raise the window to the top of its layer, as the user would.
void Restack(SDL_Window* w);

// X's own key events, from SDL's raw messages, tell a held key's repeat from a new press (SDL
// asks for detectable auto-repeat: a repeat is a press with no release before it). SDL cannot
// tell once it has let go of the keys for a moment without focus, as while a dialog closes, and
// then takes the next repeat for a press.
class XKeyRepeats {
  public:
    // For every raw message: a key press answers whether it repeats, anything else nothing.
    std::optional<bool> Seen(const SDL_SysWMmsg* msg);

  private:
    std::bitset<256> down_; // by X key code
};

enum class FocusHolder { Ours, Nobody, Another };
// Who has the keyboard focus right now: one of `ours`, nobody (no window, the root, or the
// window manager's own, as while it restarts), or another program.
FocusHolder WhoHasFocus(std::span<SDL_Window* const> ours);

} // namespace tk::sdl
