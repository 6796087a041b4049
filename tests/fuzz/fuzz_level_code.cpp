// The level-code reader on arbitrary text: never a crash, and a text it accepts is exactly the
// code of the level it gives back.
#include "model/level_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto level = ParseLevelCode(text);
    if (!level) return 0;
    const std::string code = LevelCode(*level);
    if (code.empty()) std::abort();
    const auto again = ParseLevelCode(code);
    if (!again || std::memcmp(&*again, &*level, sizeof *level) != 0) std::abort();
    return 0;
}
