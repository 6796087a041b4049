#include "key_owner.h"

namespace tk {

bool KeyOwners::Admit(const HostEvent& ev) {
    const auto it = owner_.find(ev.key);
    if (ev.type == HostEventType::KeyDown && !ev.repeat) {
        owner_[ev.key] = ev.window;
        return true;
    }
    // A key we never saw go down (held before the program started, or pressed in another
    // program) has no owner, and acts as it always did.
    const bool admitted = it == owner_.end() || it->second == ev.window;
    if (ev.type == HostEventType::KeyUp && it != owner_.end()) owner_.erase(it);
    return admitted;
}

} // namespace tk
