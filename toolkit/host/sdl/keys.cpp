/*
 * Translates SDL keyboard state into the toolkit's virtual-key codes and HostShift bits.
 * VirtualKey tries the keypad position first, then the symbol the layout gives, then the physical
 * place of the letter and digit keys, and returns 0 when nothing matches. ModsBeforeKey works out
 * the modifiers as they stood before a key event, in the KMOD form that ShiftBits takes.
 */
#include "toolkit/host/sdl/keys.h"

#include "toolkit/host/host.h"
#include "toolkit/host/virtual_keys.h"

namespace tk::sdl {

namespace {

// The keypad digits go by position, so NumLock off (where X reports End, Down, ...) still
// gives them, as the game's keypad controls expect.
std::uint16_t KeypadByScancode(SDL_Scancode sc) {
    // SDL numbers KP_1 to KP_9 in a row and puts KP_0 after them, so zero has its own case below.
    // KP_7 gives vkNumpad1 + 6.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return std::uint16_t(vkNumpad1 + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
    case SDL_SCANCODE_KP_0:
        return vkNumpad0;
    case SDL_SCANCODE_KP_ENTER:
        return vkReturn;
    case SDL_SCANCODE_KP_MULTIPLY:
        return vkMultiply;
    case SDL_SCANCODE_KP_PLUS:
        return vkAdd;
    case SDL_SCANCODE_KP_MINUS:
        return vkSubtract;
    case SDL_SCANCODE_KP_PERIOD:
        return vkDecimal;
    case SDL_SCANCODE_KP_DIVIDE:
        return vkDivide;
    default:
        return 0;
    }
}

// The one-sided KMOD bit that a modifier key controls itself. Any other key gives 0, so
// ModsBeforeKey then returns key.mod unchanged.
Uint16 ModOfKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_LSHIFT:
        return KMOD_LSHIFT;
    case SDLK_RSHIFT:
        return KMOD_RSHIFT;
    case SDLK_LCTRL:
        return KMOD_LCTRL;
    case SDLK_RCTRL:
        return KMOD_RCTRL;
    case SDLK_LALT:
        return KMOD_LALT;
    case SDLK_RALT:
        return KMOD_RALT;
    default:
        return 0;
    }
}

} // namespace

std::uint16_t VirtualKey(const SDL_Keysym& key) {
    // The switch below has no case for SDL's keypad symbols, so the keypad is recognised by this
    // call alone.
    if (std::uint16_t kp = KeypadByScancode(key.scancode)) return kp;
    const SDL_Keycode sym = key.sym;
    // Letters follow the layout, not the position: on AZERTY the key at SDL_SCANCODE_A has the
    // symbol SDLK_q and gives vkLetter('A') + 16.
    if (sym >= SDLK_a && sym <= SDLK_z) return std::uint16_t(vkLetter('A') + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return std::uint16_t(vkDigit(0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return std::uint16_t(vkF1 + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_BACKSPACE:
        return vkBack;
    case SDLK_TAB:
        return vkTab;
    case SDLK_RETURN:
        return vkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return vkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return vkControl;
    case SDLK_LALT:
    case SDLK_RALT:
        return vkAlt;
    case SDLK_PAUSE:
        return vkPause;
    case SDLK_CAPSLOCK:
        return vkCapsLock;
    case SDLK_ESCAPE:
        return vkEscape;
    case SDLK_SPACE:
        return vkSpace;
    case SDLK_PAGEUP:
        return vkPageUp;
    case SDLK_PAGEDOWN:
        return vkPageDown;
    case SDLK_END:
        return vkEnd;
    case SDLK_HOME:
        return vkHome;
    case SDLK_LEFT:
        return vkLeft;
    case SDLK_UP:
        return vkUp;
    case SDLK_RIGHT:
        return vkRight;
    case SDLK_DOWN:
        return vkDown;
    case SDLK_PRINTSCREEN:
        return vkPrintScreen;
    case SDLK_INSERT:
        return vkInsert;
    case SDLK_DELETE:
        return vkDelete;
    case SDLK_LGUI:
        return vkLeftSuper;
    case SDLK_RGUI:
        return vkRightSuper;
    case SDLK_APPLICATION:
        return vkApplication;
    case SDLK_NUMLOCKCLEAR:
        return vkNumLock;
    case SDLK_SCROLLLOCK:
        return vkScrollLock;
    case SDLK_SEMICOLON:
        return vkSemicolon;
    case SDLK_EQUALS:
        return vkEquals;
    case SDLK_PLUS: // its own key on some layouts
        return vkEquals;
    case SDLK_COMMA:
        return vkComma;
    case SDLK_MINUS:
        return vkMinus;
    case SDLK_PERIOD:
        return vkPeriod;
    case SDLK_SLASH:
        return vkSlash;
    case SDLK_BACKQUOTE:
        return vkBackquote;
    case SDLK_LEFTBRACKET:
        return vkLeftBracket;
    case SDLK_BACKSLASH:
        return vkBackslash;
    case SDLK_RIGHTBRACKET:
        return vkRightBracket;
    case SDLK_QUOTE:
        return vkQuote;
    default:
        // Only a symbol with no case gets this far, so the layout's own meaning wins over the
        // position. A key at SDL_SCANCODE_1 whose symbol is SDLK_AMPERSAND gives vkDigit(1).
        break;
    }
    // A layout without Latin letters still has the keys where A..Z and 0..9 are.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return std::uint16_t(vkLetter('A') + (key.scancode - SDL_SCANCODE_A));
    // Among scancodes 0 comes after 9, unlike the SDLK codes, so this range starts at 1 and zero
    // is tested apart.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return std::uint16_t(vkDigit(1) + (key.scancode - SDL_SCANCODE_1));
    if (key.scancode == SDL_SCANCODE_0) return vkDigit(0);
    return 0;
}

// Each KMOD mask here covers the left and right key, so either one sets the bit. Left Ctrl with
// the right button held gives 4 | 16 = 20; lock states such as Caps Lock are left out.
std::uint16_t ShiftBits(Uint16 mods, Uint32 buttons) {
    std::uint16_t s = 0;
    if (mods & KMOD_SHIFT) s |= hsShift;
    if (mods & KMOD_ALT) s |= hsAlt;
    if (mods & KMOD_CTRL) s |= hsCtrl;
    if (buttons & SDL_BUTTON_LMASK) s |= hsLeft;
    if (buttons & SDL_BUTTON_RMASK) s |= hsRight;
    if (buttons & SDL_BUTTON_MMASK) s |= hsMiddle;
    return s;
}

// SDL's key.mod already includes the effect of the key itself, so its bit is taken out on a press
// and put back on a release. Only that side's bit changes: pressing left Shift while right Shift
// is held leaves KMOD_RSHIFT, and ShiftBits still reports hsShift.
Uint16 ModsBeforeKey(const SDL_Keysym& key, bool down) {
    const Uint16 own = ModOfKey(key.sym);
    return down ? Uint16(key.mod & ~own) : Uint16(key.mod | own);
}

} // namespace tk::sdl
