// The sound device for the cues: opened at a cue in the cues' own format with a short buffer,
// fed one cue at a time, and closed again after a second of silence so that neither the game's
// audio thread nor the sound server has anything to do while the game is quiet.
#pragma once

#include "cue_feed.h"
#include "retry_gate.h"

#include <cstdint>
#include <span>

union SDL_Event;

namespace tk::sdl {

struct AudioState {
    bool open = false;
    std::uint64_t clock = 0; // samples handed to the device since it opened
    int bufferSamples = 0;   // what the device takes at a time
    int opens = 0;           // devices opened so far
};

class AudioCue {
  public:
    // The cues' format: 8-bit unsigned mono at 11,025 Hz; SDL converts for the hardware.
    static constexpr int kRate = 11025;
    // 11.6 ms: the most a new cue waits for the callback and a cut cue sounds on. A driver
    // that keeps two such buffers queued (ALSA without a sound server) still starts a cue
    // within 30 ms.
    static constexpr int kBufferSamples = 128;
    static constexpr int kQuietSamples = kRate; // silence before the device closes

    AudioCue() = default;
    ~AudioCue();
    AudioCue(const AudioCue&) = delete;
    AudioCue& operator=(const AudioCue&) = delete;

    // Never blocks on the sound and never throws; a clip that cannot play is silent. Without a
    // device the next cue asks again, at most once every few seconds; each loss of sound is
    // one line on stderr, however often the device is asked for again.
    void Play(std::span<const std::uint8_t> wave);
    // Takes the events meant for the sound (the device fell quiet, or went away); true if e
    // was one of them.
    bool Handle(const SDL_Event& e);

    AudioState State();

  private:
    bool Open();
    void Close();
    void Fill(std::uint8_t* out, int len);
    void Report(const char* what, const char* why);

    std::uint32_t device_ = 0;
    std::uint32_t quietEvent_ = 0; // SDL event type, registered on first use
    std::uint8_t silence_ = 0x80;
    int bufferSamples_ = 0;
    int opens_ = 0;
    CueFeed feed_{kQuietSamples};
    RetryGate retry_;
    bool subsystem_ = false;
    bool reported_ = false;
};

} // namespace tk::sdl
