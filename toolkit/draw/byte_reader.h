// Bounds-checked little-endian reads over a byte span, for the file decoders. Every read
// outside the data throws EResourceError naming the resource, so a decoder cannot overrun.
#pragma once

#include "toolkit/draw/resources.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tk {

class ByteReader {
  public:
    ByteReader(std::span<const std::uint8_t> data, const std::string& name)
        : data_(data), name_(name) {}

    std::size_t Size() const { return data_.size(); }
    const std::string& Name() const { return name_; }

    std::uint8_t U8(std::size_t at) const;
    std::uint16_t U16(std::size_t at) const;
    std::uint32_t U32(std::size_t at) const;
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
    // count bytes from at; throws unless all of them are inside the data.
    std::span<const std::uint8_t> Bytes(std::size_t at, std::size_t count) const;
    bool Has(std::size_t at, std::size_t count) const {
        return at <= data_.size() && count <= data_.size() - at;
    }

    [[noreturn]] void Fail(const std::string& why) const;

  private:
    std::span<const std::uint8_t> data_;
    std::string name_;
};

} // namespace tk
