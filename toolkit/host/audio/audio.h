// The sound device for the cues: opened at a cue in the cues' own format with a short buffer,
// fed one cue at a time, and closed again after a second of silence so that neither the game's
// audio thread nor the sound server has anything to do while the game is quiet.
//
// The device is opened, checked and closed on a thread of its own: a sound server that hangs,
// or a device whose open or writes block, costs the event loop nothing. The loop only decodes
// a cue and swaps it into the feed under a lock the audio callback holds for a copy.
#pragma once

#include "toolkit/host/audio/cue_feed.h"
#include "toolkit/host/audio/retry_gate.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

union SDL_Event;
struct SDL_Thread;

namespace tk::sdl {

struct AudioState {
    bool open = false;
    std::uint64_t clock = 0; // samples handed to the device since it opened
    int bufferSamples = 0;   // what the device takes at a time
    int opens = 0;           // devices opened so far
    bool busy = false;       // a request to the device is not served yet (an open under way)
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
    // A cue that has not begun this long after it was asked for (a device slow to open) is
    // dropped: a late sound is worse than none.
    static constexpr int kStaleMs = 250;
    // The longest the program's end waits for the device to close; a device that does not
    // close by then is left to the end of the process.
    static constexpr int kCloseWaitMs = 500;

    AudioCue();
    ~AudioCue();
    AudioCue(const AudioCue&) = delete;
    AudioCue& operator=(const AudioCue&) = delete;

    // Never blocks on the sound and never throws; a clip that cannot play is silent. Without a
    // device the next cue asks again, at most once every few seconds; each loss of sound is
    // one line on stderr, however often the device is asked for again.
    void Play(std::span<const std::uint8_t> wave);
    // Takes the events meant for the sound (the device went away); true if e was one of them.
    bool Handle(const SDL_Event& e);

    AudioState State();

    // True once an AudioCue has given up waiting for its device at the end: SDL's audio must
    // then not be shut down (it would wait on the same device).
    static bool Abandoned();

    struct Shared; // what the device thread and the callback share with the loop

  private:
    std::shared_ptr<Shared> s_;
    // SDL's own thread: SDL keeps per-thread state (its error text) that only its threads free.
    SDL_Thread* worker_ = nullptr;
};

} // namespace tk::sdl
