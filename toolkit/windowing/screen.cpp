#include "toolkit/windowing/windowing_access.h"

namespace tk {

TScreen::TScreen(TApplication& app) : app_(app) {}

int TScreen::Width() const {
    return app_.GetHost().ScreenSize().X;
}

int TScreen::Height() const {
    return app_.GetHost().ScreenSize().Y;
}

void TScreen::SetCursor(int n, const TCursorImage& image) {
    if (n < 1 || image.Width <= 0 || image.Height <= 0) return;
    const std::size_t count = std::size_t(image.Width) * std::size_t(image.Height);
    if (image.Pixels.size() < count) return;
    TBitmap picture(image.Width, image.Height);
    std::copy(image.Pixels.begin(), image.Pixels.begin() + std::ptrdiff_t(count), picture.Pixels());
    std::vector<std::uint8_t> transparent = image.Transparent;
    transparent.resize(count, 0);
    auto& ai = WindowingAccess::App(app_);
    // 0 is a good answer: the display cannot make cursors and the arrow stays.
    ai.cursors[n] = app_.GetHost().CreateCursor(picture, transparent, image.HotX, image.HotY);
    // The control under the pointer may ask for this number already: show it now. The
    // pointer is over one form at most; the others have no control under it.
    ai.cursorKnown = false;
    for (TForm* f : ai.forms)
        FormRefreshCursor(*f, nullptr);
}

// In full screen the windows of no owner belong to the cover, so that a click on the black
// surround, which raises the cover, raises the game's windows with it and keeps them above.
bool TScreen::ChangeDisplayMode(int width, int height, int bpp) {
    Host& host = app_.GetHost();
    if (!host.EnterFullScreen(width, height, bpp)) return false;
    PolicyTellOwners(app_, host.CoverWindow());
    return true;
}

void TScreen::RestoreDisplayMode() {
    Host& host = app_.GetHost();
    if (host.CoverWindow()) PolicyTellOwners(app_, 0); // before the cover goes
    host.LeaveFullScreen();
}

int TScreen::WindowScale() const {
    return app_.GetHost().WindowScale();
}

int TScreen::WindowScaleLimit() const {
    return app_.GetHost().WindowScaleLimit();
}

void TScreen::SetWindowScale(int k) {
    app_.GetHost().SetWindowScale(k);
}

} // namespace tk
