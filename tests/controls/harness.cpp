/*
 * Sets up a headless application with one shown form, then lets tests send it mouse events and
 * examine what it painted. Callers give client pixels, which are shifted by the form's client
 * origin on the way to the host or the back buffer. Each mouse method pumps messages before it
 * returns; Pixel, AllAre and Mark do not, so they work on the buffer as last painted.
 */
#include "tests/controls/harness.h"

Harness::Harness(int clientWidth, int clientHeight)
    : host_(std::make_unique<tk::HeadlessHost>()),
      app_(std::make_unique<tk::TApplication>(*host_)) {
    app_->Initialize();
    form_ = app_->CreateForm<tk::TForm>();
    form_->SetClientSize(clientWidth, clientHeight);
    form_->Show();
    app_->ProcessMessages();
    window_ = host_->Windows().back();
}

// Members are destroyed in reverse order of declaration, so app_ goes before the host_ it was
// built on.
Harness::~Harness() = default;

void Harness::Pump() {
    app_->ProcessMessages();
}

tk::TColor Harness::Pixel(int x, int y) {
    const tk::TPoint o = form_->ClientOrigin();
    tk::TBitmap& b = form_->Buffer();
    x += o.X;
    y += o.Y;
    // A point outside the buffer yields clNone instead of reading past a scan line.
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return tk::clNone;
    return tk::PixelToColor(b.ScanLine(y)[x]);
}

void Harness::Mark(const tk::TRect& r, tk::TColor c) {
    const tk::TPoint o = form_->ClientOrigin();
    tk::TCanvas canvas(&form_->Buffer());
    canvas.Brush.Color = c;
    canvas.FillRect(r.Offset(o.X, o.Y));
}

// An empty rectangle passes, since no pixel is compared.
bool Harness::AllAre(const tk::TRect& r, tk::TColor c) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (Pixel(x, y) != c) return false;
    return true;
}

void Harness::Move(int x, int y) {
    const tk::TPoint o = form_->ClientOrigin();
    host_->MoveTo(window_, x + o.X, y + o.Y);
    Pump();
}

void Harness::Down(int x, int y, tk::HostButton b, int clicks) {
    const tk::TPoint o = form_->ClientOrigin();
    host_->Press(window_, x + o.X, y + o.Y, b, clicks);
    Pump();
}

void Harness::Up(int x, int y, tk::HostButton b) {
    const tk::TPoint o = form_->ClientOrigin();
    host_->Release(window_, x + o.X, y + o.Y, b);
    Pump();
}

void Harness::SavePng(const std::string& path) {
    Pump();
    host_->SavePicture(window_, path);
}
