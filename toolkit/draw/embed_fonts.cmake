# Script mode: cmake -DREGULAR=<ttf> -DBOLD=<ttf> -DOUTPUT=<generated .cpp> -P embed_fonts.cmake
# Writes the last-resort font's two faces as byte arrays (see fallback_font.h).
cmake_minimum_required(VERSION 3.25)

function(bytes_of path out)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

bytes_of("${REGULAR}" regular)
bytes_of("${BOLD}" bold)
file(SIZE "${REGULAR}" regular_size)
file(SIZE "${BOLD}" bold_size)
file(WRITE "${OUTPUT}.tmp" "// Generated from toolkit/draw/fonts/; do not edit.
#include \"toolkit/draw/fallback_font.h\"

namespace tk {

namespace {
const std::uint8_t kRegular[] = {
    ${regular}};
const std::uint8_t kBold[] = {
    ${bold}};
} // namespace

std::span<const std::uint8_t> FallbackFontFace(bool bold) {
    return bold ? std::span<const std::uint8_t>(kBold, ${bold_size})
                : std::span<const std::uint8_t>(kRegular, ${regular_size});
}

} // namespace tk
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
