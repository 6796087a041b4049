/*
 * Byte arrays are registered under a kind and a name, then looked up, hidden and removed. The
 * registry outlives a single test, so each test unregisters what it added.
 */
#include "toolkit/draw/resources.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(Resources, FoundByKindAndName) {
    static const std::uint8_t a[] = {1, 2, 3};
    static const std::uint8_t b[] = {9};
    // One name under two kinds, with different lengths: a lookup that ignored the kind would give
    // the wrong size or byte.
    const TResourceEntry entries[] = {{TResourceKind::Bitmap, "SAME", a, 3},
                                      {TResourceKind::Wave, "SAME", b, 1}};
    RegisterResources(entries);
    EXPECT_EQ(FindResource(TResourceKind::Bitmap, "SAME").size(), 3u);
    EXPECT_EQ(FindResource(TResourceKind::Wave, "SAME")[0], 9);
    EXPECT_FALSE(HasResource(TResourceKind::Cursor, "SAME"));
    EXPECT_FALSE(HasResource(TResourceKind::Bitmap, "same")); // names are exact
    UnregisterResource(TResourceKind::Bitmap, "SAME");
    UnregisterResource(TResourceKind::Wave, "SAME");
}

TEST(Resources, MissingOrHiddenThrowsNamingIt) {
    static const std::uint8_t a[] = {1};
    RegisterResource(TResourceKind::Wave, "START", a);
    HideResourceForTesting(TResourceKind::Wave, "START");
    EXPECT_FALSE(HasResource(TResourceKind::Wave, "START"));
    try {
        FindResource(TResourceKind::Wave, "START");
        ADD_FAILURE() << "a hidden resource was found";
    } catch (const EResourceError& e) {
        EXPECT_EQ(e.Name(), "START");
        EXPECT_NE(std::string(e.what()).find("START"), std::string::npos);
    }
    // The resource is found again after this call without being registered anew, so hiding it had
    // not removed it.
    HideResourceForTesting(TResourceKind::Wave, "");
    EXPECT_TRUE(HasResource(TResourceKind::Wave, "START"));
    UnregisterResource(TResourceKind::Wave, "START");
    EXPECT_THROW(FindResource(TResourceKind::Wave, "START"), EResourceError);
}
