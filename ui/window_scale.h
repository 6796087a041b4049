// The window's size on the desktop, chosen by the player: Ctrl+Plus and Ctrl+Minus in the main
// window, or --scale N on the command line, and remembered in the settings.
#pragma once

#include "toolkit/windowing/controls.h"

#include <cstdint>

// Ctrl+Plus or Ctrl+Minus (the main keys or the keypad's): one scale larger or smaller, kept
// within what the screen takes, and remembered. Nothing in full screen, which chooses its own
// scale. True when the key was one of them.
bool WindowScaleKey(std::uint16_t key, tk::TShiftState shift);
