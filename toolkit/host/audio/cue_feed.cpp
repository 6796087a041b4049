/*
 * Copies the current cue out buffer by buffer and counts the silence that follows it.
 */
#include "toolkit/host/audio/cue_feed.h"

#include <algorithm>
#include <cstring>

namespace tk::sdl {

void CueFeed::Start(std::vector<std::uint8_t>& samples) {
    cue_.swap(samples);
    pos_ = 0;
    silent_ = 0;
    told_ = false;
}

bool CueFeed::Fill(std::span<std::uint8_t> out, std::uint8_t silence) {
    // pos_ never passes the cue's size, so this cannot wrap; 100 samples left for a 128-byte
    // buffer leave 28 silent.
    const std::size_t n = std::min(out.size(), cue_.size() - pos_);
    if (n > 0) std::memcpy(out.data(), cue_.data() + pos_, n);
    std::memset(out.data() + n, silence, out.size() - n);
    pos_ += n;
    silent_ += out.size() - n;
    clock_ += out.size();
    if (told_ || silent_ < quietAfter_) return false;
    told_ = true;
    return true;
}

} // namespace tk::sdl
