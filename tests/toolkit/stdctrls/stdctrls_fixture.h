// A borderless form on the headless host, driven by host events; its client pixels are the
// window's pixels. Controls under test are put on it and looked at after each pass.
#pragma once

#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/forms.h"

#include <gtest/gtest.h>

#include <memory>

namespace stdctrls_test {

// A parent pattern that a see-through control must let show: a 2-by-2 checker of two
// colours no control draws with.
constexpr tk::TColor kPatternA = tk::RGB(40, 120, 60);
constexpr tk::TColor kPatternB = tk::RGB(200, 90, 160);
inline tk::TColor PatternAt(int x, int y) {
    return ((x / 2 + y / 2) & 1) ? kPatternB : kPatternA;
}

class FormTest : public ::testing::Test {
  protected:
    FormTest() : app(std::make_unique<tk::TApplication>(host)) {
        form = app->CreateForm<tk::TForm>();
        form->SetBounds(100, 100, 240, 200);
    }
    ~FormTest() override { app.reset(); }

    // Shows the form and runs a pass, so it is painted, presented and has the focus.
    void Show() {
        form->Show();
        Pump();
        win = host.Windows().front();
    }
    void Pump() { app->ProcessMessages(); }

    tk::TColor Pixel(int x, int y) {
        Pump();
        return host.PixelAt(win, x, y);
    }
    void Click(int x, int y, tk::HostButton b = tk::HostButton::Left) {
        host.Click(win, x, y, b);
        Pump();
    }
    void Press(int x, int y) {
        host.MoveTo(win, x, y);
        host.Press(win, x, y);
        Pump();
    }
    void MoveTo(int x, int y) {
        host.MoveTo(win, x, y);
        Pump();
    }
    void Release(int x, int y) {
        host.Release(win, x, y);
        Pump();
    }
    void Key(std::uint16_t code) {
        host.Key(win, code);
        Pump();
    }
    void Wheel(int x, int y, int notches) {
        host.MoveTo(win, x, y);
        host.Wheel(win, x, y, notches);
        Pump();
    }
    void Wait(std::uint64_t ms) {
        host.Advance(ms);
        Pump();
    }

    tk::HeadlessHost host{1024, 768};
    std::unique_ptr<tk::TApplication> app;
    tk::TForm* form = nullptr;
    tk::WindowId win = 0;
};

} // namespace stdctrls_test
