// The last-resort font compiled into the toolkit: Liberation Sans Regular and Bold (SIL Open
// Font License, toolkit/fonts/OFL.txt), metric-compatible with the Arial the layouts are made
// for. Text falls back to it when fontconfig resolves no font file for a family.
#pragma once

#include <cstdint>
#include <span>

namespace tk {

// The TrueType file of the regular or the bold face.
std::span<const std::uint8_t> FallbackFontFace(bool bold);

} // namespace tk
