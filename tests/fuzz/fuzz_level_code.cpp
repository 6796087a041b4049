// The level-code and level-file readers on arbitrary text: never a crash; a text the code
// reader accepts is exactly the code of the level it gives back, and a level file it accepts
// is written into a file that reads as the same level.
#include "model/level_code.h"
#include "profile/level_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto made = ParseLevelFile(text)) {
        const auto again = ParseLevelFile(FormatLevelFile(*made));
        if (!again || again->Name != made->Name ||
            std::memcmp(&again->Record, &made->Record, sizeof made->Record) != 0)
            std::abort();
    }
    const auto level = ParseLevelCode(text);
    if (!level) return 0;
    const std::string code = LevelCode(*level);
    if (code.empty()) std::abort();
    const auto again = ParseLevelCode(code);
    if (!again || std::memcmp(&*again, &*level, sizeof *level) != 0) std::abort();
    return 0;
}
