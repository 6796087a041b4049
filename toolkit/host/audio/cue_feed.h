// What the audio callback plays: one cue at a time, byte for sample (8-bit mono), then silence.
// A new cue replaces the one sounding at the next buffer the device asks for, so a cut is never
// later than one buffer. Plain data without SDL: the device lock is the caller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tk::sdl {

class CueFeed {
  public:
    // After quietAfter samples of silence following a cue, Fill says so once.
    explicit CueFeed(std::size_t quietAfter) : quietAfter_(quietAfter) {}

    // The cue to play from its first sample on; the previous one comes back in samples, so it
    // can be freed outside the device lock.
    void Start(std::vector<std::uint8_t>& samples);
    // Fills one device buffer. True on the call in which the silence after the last cue
    // reached quietAfter: the device can close.
    bool Fill(std::span<std::uint8_t> out, std::uint8_t silence);

    bool Sounding() const { return pos_ < cue_.size(); }
    bool Quiet() const { return !Sounding() && silent_ >= quietAfter_; }
    // Samples handed to the device so far: the device's own clock.
    std::uint64_t Clock() const { return clock_; }
    // A new device: its clock starts at nought; the cue waiting for it is kept.
    void RestartClock() { clock_ = 0; }

  private:
    std::size_t quietAfter_;
    std::vector<std::uint8_t> cue_;
    std::size_t pos_ = 0;
    std::size_t silent_ = 0;
    std::uint64_t clock_ = 0;
    bool told_ = true; // nothing played yet: nothing to tell
};

} // namespace tk::sdl
