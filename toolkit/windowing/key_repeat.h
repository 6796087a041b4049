// Auto-repeat for the keys the host does not repeat itself (X never repeats the modifiers):
// the last key pressed repeats, as every held key does on the original platform, after the
// desktop's delay and at its rate, until it is released, another key is pressed or the window
// loses the keyboard. Plain state on the host's clock; the application asks it when to wake.
#pragma once

#include "toolkit/host/host.h"

#include <cstdint>
#include <optional>

namespace tk {

class KeyRepeater {
  public:
    // A key event from the host, before it is routed. Asks the host about the key only when
    // a key goes down.
    void Seen(Host& host, const HostEvent& ev, std::uint64_t now);
    // The keyboard left our windows: nothing held reaches us any more.
    void FocusLost() { held_.reset(); }

    // When the next repeat is due; none while no key repeats, so an idle program sleeps.
    std::optional<std::uint64_t> Due() const;
    // The next repeat owed by now, flagged as a repeat as the host would; false when none is.
    bool Take(std::uint64_t now, HostEvent& ev);

  private:
    // Longer behind than this (the process stopped), the owed repeats are dropped, not sent in one
    // burst.
    static constexpr std::uint64_t kMaxLagMs = 1000;

    std::optional<HostEvent> held_; // the repeat to send: the press, flagged
    std::uint64_t due_ = 0;
    std::uint32_t interval_ = 0;
};

} // namespace tk
