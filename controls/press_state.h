// Hover and press rule shared by the picture button and the push button.
#pragma once

#include "toolkit/windowing/controls.h"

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

// The four mouse handlers of a pressable control, written once. Base is the toolkit class the
// control stands on; the control draws its look in DrawLook.
template <class Base> class TPressable : public Base {
  public:
    using Base::Base;

    TPressLook Look() const { return press_.Look(); }

    void MouseEnter() override {
        Base::MouseEnter();
        press_.Enter();
        DrawLook();
    }
    void MouseLeave() override {
        Base::MouseLeave();
        press_.Leave();
        DrawLook();
    }
    void MouseDown(tk::TMouseButton b, tk::TShiftState s, int x, int y) override {
        Base::MouseDown(b, s, x, y);
        press_.Down();
        DrawLook();
    }
    // Not the base handling: it raises the toolkit's own click on a left release, and these
    // controls raise their click on every release over themselves. Only the mouse-up event is
    // kept. The press was ours (it holds the mouse), so a release elsewhere still lands here.
    void MouseUp(tk::TMouseButton b, tk::TShiftState s, int x, int y) override {
        const bool over = this->ClientRect().Contains(x, y);
        if (this->OnMouseUp) this->OnMouseUp(this, b, s, x, y);
        press_.Up();
        DrawLook();
        if (!over) return;
        // A copy: the handler may reassign OnClick while it runs.
        if (tk::TNotifyEvent click = this->OnClick) click(this);
    }

  protected:
    virtual void DrawLook() = 0;

  private:
    TPressState press_;
};
