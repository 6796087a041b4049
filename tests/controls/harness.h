// One shown form on the headless host, with the mouse driven through host events.
#pragma once

#include "toolkit/host/host.h"
#include "toolkit/windowing/forms.h"

#include <memory>
#include <string>

#include "toolkit/host/headless/headless_host.h"

class Harness {
  public:
    explicit Harness(int clientWidth = 320, int clientHeight = 240);
    ~Harness();

    tk::TApplication& App() { return *app_; }
    tk::TForm& Form() { return *form_; }
    tk::HeadlessHost& Host() { return *host_; }

    // Handles what is pending: input, queued paints, presents.
    void Pump();
    // The form's back buffer, client coordinates.
    tk::TColor Pixel(int x, int y);
    // Paints a marker straight into the buffer, to see whether a control draws over it.
    void Mark(const tk::TRect& r, tk::TColor c);
    bool AllAre(const tk::TRect& r, tk::TColor c);

    // Host mouse events in client pixels; each is handled at once.
    void Move(int x, int y);
    void Down(int x, int y, tk::HostButton b = tk::HostButton::Left, int clicks = 1);
    void Up(int x, int y, tk::HostButton b = tk::HostButton::Left);
    void Click(int x, int y, tk::HostButton b = tk::HostButton::Left) {
        Down(x, y, b);
        Up(x, y, b);
    }

    // The last picture the host was shown of the form, saved as PNG.
    void SavePng(const std::string& path);

  private:
    tk::WindowId window_ = 0;
    std::unique_ptr<tk::HeadlessHost> host_;
    std::unique_ptr<tk::TApplication> app_;
    tk::TForm* form_ = nullptr;
};
