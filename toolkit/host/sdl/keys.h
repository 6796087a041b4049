// SDL keys to the virtual-key codes the toolkit speaks, and modifier state to HostShift bits.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace tk::sdl {

// 0 for a key that has no code.
std::uint16_t VirtualKey(const SDL_Keysym& key);

// HostShift bits for the modifier state mods and the SDL button mask buttons.
std::uint16_t ShiftBits(Uint16 mods, Uint32 buttons);

// The modifier state just before a key event: SDL reports it with the key's own change applied.
Uint16 ModsBeforeKey(const SDL_Keysym& key, bool down);

} // namespace tk::sdl
