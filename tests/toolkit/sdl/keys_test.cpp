// The SDL key translation as a table: the virtual-key codes the game's handlers compare
// against, written as plain numbers, without a display.
#include "toolkit/host/sdl/keys.h"

#include "toolkit/host/host.h"

#include <gtest/gtest.h>

namespace {

// Builds the key part of an SDL event. The braces zero the fields that aren't set here.
SDL_Keysym Key(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.scancode = sc;
    k.sym = sym;
    k.mod = mod;
    return k;
}

// Left and right Shift, and left and right Ctrl, must share one code each. Where the layout gives
// no usable symbol, the key's position decides: scancode H still yields 72, the code of the letter
// H.
TEST(SdlKeys, VirtualKeys) {
    struct Case {
        const char* what;
        SDL_Keysym key;
        std::uint16_t want;
    } cases[] = {
        {"Enter", Key(SDL_SCANCODE_RETURN, SDLK_RETURN), 13},
        {"left Shift", Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 16},
        {"right Shift", Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), 16},
        {"left Ctrl", Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL), 17},
        {"right Ctrl", Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL), 17},
        {"Escape", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 27},
        {"Left", Key(SDL_SCANCODE_LEFT, SDLK_LEFT), 37},
        {"Up", Key(SDL_SCANCODE_UP, SDLK_UP), 38},
        {"Right", Key(SDL_SCANCODE_RIGHT, SDLK_RIGHT), 39},
        {"Down", Key(SDL_SCANCODE_DOWN, SDLK_DOWN), 40},
        {"F1", Key(SDL_SCANCODE_F1, SDLK_F1), 112},
        {"F2", Key(SDL_SCANCODE_F2, SDLK_F2), 113},
        {"H", Key(SDL_SCANCODE_H, SDLK_h), 72},
        {"H on a layout without Latin letters", Key(SDL_SCANCODE_H, SDLK_UNKNOWN), 72},
        {"Tab", Key(SDL_SCANCODE_TAB, SDLK_TAB), 9},
        {"Space", Key(SDL_SCANCODE_SPACE, SDLK_SPACE), 32},
        {"a key without a code", Key(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::sdl::VirtualKey(c.key), c.want) << c.what;
}

// The keypad goes by position: with NumLock off X reports End, Down, Begin and so on, and the
// game's keypad keys must still be 96..105.
TEST(SdlKeys, KeypadDigitsByScancodeWithAndWithoutNumLock) {
    // Each row has one scancode with the two symbols it can arrive with. Keypad 2 without NumLock
    // carries the Down symbol, yet must give 98 and not the arrow key's 40.
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode numLockOn, numLockOff;
        std::uint16_t want;
    } cases[] = {
        {SDL_SCANCODE_KP_0, SDLK_KP_0, SDLK_INSERT, 96},
        {SDL_SCANCODE_KP_1, SDLK_KP_1, SDLK_END, 97},
        {SDL_SCANCODE_KP_2, SDLK_KP_2, SDLK_DOWN, 98},
        {SDL_SCANCODE_KP_3, SDLK_KP_3, SDLK_PAGEDOWN, 99},
        {SDL_SCANCODE_KP_4, SDLK_KP_4, SDLK_LEFT, 100},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, SDLK_UNKNOWN, 101},
        {SDL_SCANCODE_KP_6, SDLK_KP_6, SDLK_RIGHT, 102},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, SDLK_HOME, 103},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, SDLK_UP, 104},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, SDLK_PAGEUP, 105},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, SDLK_KP_ENTER, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tk::sdl::VirtualKey(Key(c.sc, c.numLockOn, KMOD_NUM)), c.want)
            << "NumLock on, " << c.want;
        // Key leaves the modifiers at KMOD_NONE here, so both the symbol and the NumLock bit
        // differ from the call above.
        EXPECT_EQ(tk::sdl::VirtualKey(Key(c.sc, c.numLockOff)), c.want)
            << "NumLock off, " << c.want;
    }
}

TEST(SdlKeys, ModifiersBeforeTheKeyAndShiftBits) {
    // SDL reports a modifier key's event with its own change applied already.
    EXPECT_EQ(tk::sdl::ModsBeforeKey(Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), true),
              KMOD_NONE);
    // On release the event no longer lists the key, so it has to be put back: Ctrl was still held
    // just before it went up. A press works the other way round, and the key's own bit is taken
    // out.
    EXPECT_EQ(tk::sdl::ModsBeforeKey(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE), false),
              KMOD_LCTRL);
    // A key that is no modifier changes nothing, so the held Shift passes through as it is.
    EXPECT_EQ(tk::sdl::ModsBeforeKey(Key(SDL_SCANCODE_A, SDLK_a, KMOD_RSHIFT), true), KMOD_RSHIFT);
    // Keyboard modifiers and mouse buttons end up in one set of bits, and the side of the modifier
    // is dropped: right Shift gives the plain hsShift.
    EXPECT_EQ(tk::sdl::ShiftBits(KMOD_RSHIFT | KMOD_LCTRL, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK),
              tk::hsShift | tk::hsCtrl | tk::hsLeft | tk::hsRight);
    EXPECT_EQ(tk::sdl::ShiftBits(KMOD_LALT, SDL_BUTTON_MMASK), tk::hsAlt | tk::hsMiddle);
    // NumLock and CapsLock are lock states with no bit in the result, so they must not leak into
    // it.
    EXPECT_EQ(tk::sdl::ShiftBits(KMOD_NUM | KMOD_CAPS, 0), 0);
}

} // namespace
