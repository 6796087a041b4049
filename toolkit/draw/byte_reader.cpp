/*
 * Implements the checked reads: U8, U16 and U32 all slice through Bytes, which asks Has first and
 * ends in Fail, an exception, when the range does not fit.
 */
#include "toolkit/draw/byte_reader.h"

namespace tk {

void ByteReader::Fail(const std::string& why) const {
    throw EResourceError(name_, why);
}

std::span<const std::uint8_t> ByteReader::Bytes(std::size_t at, std::size_t count) const {
    if (!Has(at, count)) Fail("truncated");
    return data_.subspan(at, count);
}

std::uint8_t ByteReader::U8(std::size_t at) const {
    return Bytes(at, 1)[0];
}

std::uint16_t ByteReader::U16(std::size_t at) const {
    const auto b = Bytes(at, 2);
    return std::uint16_t(b[0] | (b[1] << 8));
}

std::uint32_t ByteReader::U32(std::size_t at) const {
    const auto b = Bytes(at, 4);
    // Widened before shifting: a byte of 0x80 or more, promoted to int, would reach the sign bit
    // at 24.
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}

} // namespace tk
