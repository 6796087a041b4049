// Which window each held key belongs to. A key acts only in the window it went down in: held
// while a dialog closes or opens, its repeats and its release reach the other window as nothing,
// until it is released and pressed there again; a repeat of a press we never saw acts nowhere.
// Plain state; the application asks it about every key event from the host before routing it.
#pragma once

#include "toolkit/host/host.h"

#include <cstdint>
#include <map>

namespace tk {

class KeyOwners {
  public:
    // Whether the key event may reach the window it came for. A press (not a repeat) makes that
    // window the key's owner; a release ends the ownership wherever it comes.
    // A window that is gone keeps its keys: they act nowhere until pressed again.
    bool Admit(const HostEvent& ev);

  private:
    std::map<std::uint16_t, WindowId> owner_;
};

} // namespace tk
