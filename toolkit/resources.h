// Resources compiled into the program, found by kind and name.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

enum class TResourceKind : std::uint8_t { Bitmap, Wave, Cursor, Icon };

// A resource that is missing or cannot be decoded. what() names the resource.
class EResourceError : public std::runtime_error {
  public:
    EResourceError(const std::string& name, const std::string& why)
        : std::runtime_error("resource " + name + ": " + why), name_(name) {}
    const std::string& Name() const { return name_; }

  private:
    std::string name_;
};

// The bytes of a resource, as stored in resources/ (BMP file, RIFF WAVE, .cur, .ico).
// Throws EResourceError when there is no such resource.
std::span<const std::uint8_t> FindResource(TResourceKind kind, const std::string& name);
bool HasResource(TResourceKind kind, const std::string& name);

// Tests can hide a resource, to see how a missing one is handled. Empty name: hide none.
void HideResourceForTesting(TResourceKind kind, const std::string& name);

} // namespace tk
