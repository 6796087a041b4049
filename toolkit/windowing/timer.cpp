#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    TApplication& app = CurrentApplication();
    WindowingAccess::App(app).timers.push_back(this);
    due_ = app.Now() + interval_;
}

TTimer::~TTimer() {
    if (Application) std::erase(WindowingAccess::App(*Application).timers, this);
}

// Setting the value a timer already has changes nothing: a running period goes on (the
// splash enables its timer again and still expects the first tick 2000 ms after creation).
void TTimer::SetInterval(std::uint32_t ms) {
    if (ms == interval_) return;
    interval_ = ms;
    due_ = CurrentApplication().Now() + interval_;
}

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (v) due_ = CurrentApplication().Now() + interval_;
}

} // namespace tk
