/*
 * Keeps a process-wide table from kind and name to resource bytes. Registration stores spans, and
 * lookup passes through HasResource, where one hidden entry can be masked without being removed.
 * The table is built on first use.
 */
#include "toolkit/draw/resources.h"

#include <map>
#include <utility>

namespace tk {

namespace {

struct Registry {
    std::map<std::pair<TResourceKind, std::string>, std::span<const std::uint8_t>> entries;
    // An empty name means that nothing is hidden.
    std::pair<TResourceKind, std::string> hidden{TResourceKind::Bitmap, ""};
};

// Function-local so that generated tables registering from static constructors in other
// translation units find it built, whatever the order of initialisation.
Registry& TheRegistry() {
    static Registry r;
    return r;
}

const char* KindName(TResourceKind k) {
    switch (k) {
    case TResourceKind::Bitmap:
        return "bitmap";
    case TResourceKind::Wave:
        return "wave";
    case TResourceKind::Cursor:
        return "cursor";
    case TResourceKind::Icon:
        return "icon";
    }
    return "resource";
}

} // namespace

void RegisterResources(std::span<const TResourceEntry> entries) {
    for (const TResourceEntry& e : entries)
        RegisterResource(e.Kind, e.Name, std::span<const std::uint8_t>(e.Data, e.Size));
}

void RegisterResource(TResourceKind kind, const std::string& name,
                      std::span<const std::uint8_t> bytes) {
    // Assigning through the index replaces an earlier span under the same key; a plain insert
    // would keep the old one.
    TheRegistry().entries[{kind, name}] = bytes;
}

void UnregisterResource(TResourceKind kind, const std::string& name) {
    TheRegistry().entries.erase({kind, name});
}

bool HasResource(TResourceKind kind, const std::string& name) {
    const Registry& r = TheRegistry();
    if (!r.hidden.second.empty() && r.hidden == std::make_pair(kind, name)) return false;
    return r.entries.count({kind, name}) != 0;
}

std::span<const std::uint8_t> FindResource(TResourceKind kind, const std::string& name) {
    // Asking HasResource makes a hidden resource fail exactly like an absent one, and guarantees
    // that at() below finds its key.
    if (!HasResource(kind, name))
        throw EResourceError(name, std::string("no such ") + KindName(kind) + " resource");
    return TheRegistry().entries.at({kind, name});
}

void HideResourceForTesting(TResourceKind kind, const std::string& name) {
    // There is one slot, so hiding a second resource reveals the first.
    TheRegistry().hidden = {kind, name};
}

} // namespace tk
