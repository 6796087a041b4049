// Hover and press rule shared by the picture button and the push button.
#pragma once

#include <cstdint>

// Which look a pressable control shows; Pressed wins over Hover.
enum class TPressLook : std::uint8_t { Normal, Hover, Pressed };

// Plain state driven by the toolkit's enter/leave/down/up notices. The control that took the
// press holds the mouse, but leaving still drops the press: coming back shows the hover look,
// and a release elsewhere raises no click.
struct TPressState {
    bool Hover = false;
    bool Pressed = false;

    void Enter() { Hover = true; }
    void Leave() {
        Hover = false;
        Pressed = false;
    }
    void Down() { Pressed = true; }
    void Up() { Pressed = false; }

    TPressLook Look() const {
        if (Pressed) return TPressLook::Pressed;
        if (Hover) return TPressLook::Hover;
        return TPressLook::Normal;
    }
};
