#include "keys.h"

#include "../host.h"

namespace tk::sdl {

namespace {

// The keypad digits go by position, so NumLock off (where X reports End, Down, ...) still
// gives 96..105, as the game's keypad controls expect.
std::uint16_t KeypadByScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return std::uint16_t(97 + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
    case SDL_SCANCODE_KP_0:
        return 96;
    case SDL_SCANCODE_KP_ENTER:
        return 13;
    case SDL_SCANCODE_KP_MULTIPLY:
        return 106;
    case SDL_SCANCODE_KP_PLUS:
        return 107;
    case SDL_SCANCODE_KP_MINUS:
        return 109;
    case SDL_SCANCODE_KP_PERIOD:
        return 110;
    case SDL_SCANCODE_KP_DIVIDE:
        return 111;
    default:
        return 0;
    }
}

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
    if (std::uint16_t kp = KeypadByScancode(key.scancode)) return kp;
    const SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) return std::uint16_t('A' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return std::uint16_t('0' + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return std::uint16_t(112 + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
        return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_PAUSE:
        return 19;
    case SDLK_CAPSLOCK:
        return 20;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_SPACE:
        return 32;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    case SDLK_PRINTSCREEN:
        return 44;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_LGUI:
        return 91;
    case SDLK_RGUI:
        return 92;
    case SDLK_APPLICATION:
        return 93;
    case SDLK_NUMLOCKCLEAR:
        return 144;
    case SDLK_SCROLLLOCK:
        return 145;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
    case SDLK_PLUS: // its own key on some layouts
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        break;
    }
    // A layout without Latin letters still has the keys where A..Z and 0..9 are.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return std::uint16_t('A' + (key.scancode - SDL_SCANCODE_A));
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return std::uint16_t('1' + (key.scancode - SDL_SCANCODE_1));
    if (key.scancode == SDL_SCANCODE_0) return '0';
    return 0;
}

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

Uint16 ModsBeforeKey(const SDL_Keysym& key, bool down) {
    const Uint16 own = ModOfKey(key.sym);
    return down ? Uint16(key.mod & ~own) : Uint16(key.mod | own);
}

} // namespace tk::sdl
