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

// One resource compiled into the program. The bytes are not copied: they must stay valid
// for as long as the resource may be looked up (the generated tables are static arrays).
struct TResourceEntry {
    TResourceKind Kind;
    const char* Name; // upper-case, without extension
    const std::uint8_t* Data;
    std::size_t Size;
};
// Adds resources to the registry FindResource searches; an entry of the same kind and name
// replaces the earlier one. The program's own table registers itself through
// tessivo::RegisterBuiltinResources (resources/); tests register fixtures of their own.
void RegisterResources(std::span<const TResourceEntry> entries);
void RegisterResource(TResourceKind kind, const std::string& name,
                      std::span<const std::uint8_t> bytes);
// Drops a registered resource (tests that register fixtures clean up with it).
void UnregisterResource(TResourceKind kind, const std::string& name);

// Tests can hide a resource, to see how a missing one is handled. Empty name: hide none.
void HideResourceForTesting(TResourceKind kind, const std::string& name);

} // namespace tk
