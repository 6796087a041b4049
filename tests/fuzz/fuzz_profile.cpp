// The settings and progress readers on arbitrary bytes: never a crash, and whatever they
// accept is written back into text they read as the same thing.
#include "profile/progress.h"
#include "profile/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto s = ParseSettings(text)) {
        const auto again = ParseSettings(FormatSettings(*s));
        if (!again || !(*again == *s)) std::abort();
    }
    if (const auto p = ParseProgress(text)) {
        const auto again = ParseProgress(FormatProgress(*p));
        if (!again || !(*again == *p)) std::abort();
    }
    return 0;
}
