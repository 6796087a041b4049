#include "toolkit/windowing/key_owner.h"

namespace tk {

bool KeyOwners::Admit(const HostEvent& ev) {
    const auto it = owner_.find(ev.key);
    if (ev.type == HostEventType::KeyDown && !ev.repeat) {
        owner_[ev.key] = ev.window;
        return true;
    }
    // A repeat acts only where its key went down. A release we can take without an owner (a
    // key held before the program started): it does nothing a press has not begun.
    const bool owned = it != owner_.end() && it->second == ev.window;
    if (ev.type == HostEventType::KeyUp) {
        const bool admitted = it == owner_.end() || owned;
        if (it != owner_.end()) owner_.erase(it);
        return admitted;
    }
    return owned;
}

} // namespace tk
