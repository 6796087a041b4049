// The settings and progress readers on arbitrary bytes: never a crash, and whatever they
// accept is written back into text they read as the same thing.
#include "profile/progress.h"
#include "profile/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto s = ParseSettings(text)) {
        const auto again = ParseSettings(FormatSettings(*s));
        if (!again || !(*again == *s)) std::abort();
    }
    if (const auto p = ParseProgress(text)) {
        const std::string written = FormatProgress(*p);
        const auto again = ParseProgress(written);
        if (!again || !(*again == *p)) std::abort();
        // What the game writes is written the same way again, so it is never rewritten.
        if (FormatProgress(*again) != written) std::abort();
        // A generated level's line is only ever there for a win.
        for (const auto& [entry, rp] : p->RandomLevels())
            if (rp.Wins < 1 || rp.BestTime < 0) std::abort();
    }
    return 0;
}
