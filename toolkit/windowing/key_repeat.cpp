#include "toolkit/windowing/key_repeat.h"

#include <algorithm>

namespace tk {

void KeyRepeater::Seen(Host& host, const HostEvent& ev, std::uint64_t now) {
    if (ev.type == HostEventType::KeyUp) {
        if (held_ && held_->key == ev.key) held_.reset();
        return;
    }
    if (ev.type != HostEventType::KeyDown) return;
    if (ev.repeat) {
        // The host repeats this key after all (a desktop set to repeat the modifiers): ours
        // would double it.
        if (held_ && held_->key == ev.key) held_.reset();
        return;
    }
    // The newest key owns the repeat.
    held_.reset();
    if (host.RepeatsKey(ev.key)) return;
    const KeyRepeatTiming t = host.KeyRepeat();
    if (!t.enabled) return;
    held_ = ev;
    held_->repeat = true;
    due_ = now + std::uint64_t(std::max(t.delayMs, 1));
    interval_ = std::uint32_t(std::max(t.intervalMs, 1));
}

std::optional<std::uint64_t> KeyRepeater::Due() const {
    if (!held_) return std::nullopt;
    return due_;
}

bool KeyRepeater::Take(std::uint64_t now, HostEvent& ev) {
    if (!held_ || now < due_) return false;
    ev = *held_;
    // Repeats owed after a short stall all come, as the server's would from its queue.
    due_ = now - due_ > kMaxLagMs ? now + interval_ : due_ + interval_;
    return true;
}

} // namespace tk
