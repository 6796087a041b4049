#include "media/unitMultimedia.h"

#include "toolkit/draw/resources.h"
#include "toolkit/windowing/forms.h"

bool SoundOn = false;

namespace {

const char* CueName(unsigned n) {
    switch (n) {
    case cueMove:
        return "MOVE";
    case cueChange:
        return "CHANGE";
    case cueBadMove:
        return "BADMOVE";
    case cueRotate:
        return "ROTATE";
    case cueStart:
        return "START";
    default:
        return nullptr;
    }
}

} // namespace

void PlayCue(unsigned n) {
    if (!SoundOn) return;
    const char* name = CueName(n);
    if (!name) return;
    // Cues come from input handlers in the middle of play: a clip that cannot be found must
    // not end the game, it is silence like a missing sound device.
    try {
        tk::PlayWave(tk::FindResource(tk::TResourceKind::Wave, name));
    } catch (const tk::EResourceError&) {
    }
}
