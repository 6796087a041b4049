// Hover and press rule shared by the picture button and the push button.
#pragma once

#include <cstdint>

// Which look a pressable control shows; Pressed wins over Hover.
enum class TPressLook : std::uint8_t { Normal, Hover, Pressed };

// Plain state driven by the toolkit's enter/leave/down/up notices. Neither control takes the
// mouse capture, so leaving must also drop the press: a release elsewhere never reaches us.
struct TPressState {
    bool Hover = false;
    bool Pressed = false;

    void Enter() { Hover = true; }
    void Leave() {
        Hover = false;
        Pressed = false;
    }
    void Down() { Pressed = true; }
    // The click follows every release that reaches the control, whatever went before: a press
    // on a neighbouring non-capturing control released here counts as well.
    void Up() { Pressed = false; }

    TPressLook Look() const {
        if (Pressed) return TPressLook::Pressed;
        if (Hover) return TPressLook::Hover;
        return TPressLook::Normal;
    }
};
