/*
 * Checks how the shared bank of pictures is loaded, switched between two stone sets, and freed, by
 * comparing its pictures with cells cut from the resource sheets. LoadMedia fills the bank with
 * stone set 1, LoadStoneSet overwrites the stones in place, and FreeMedia empties every slot. The
 * failure tests hide or replace bitmaps in the resource registry and then look at what the bank
 * still holds: nothing after a failed first load, the former pictures after a failed reload or
 * switch. The registry outlives a single test, so these tests hold a guard that restores it.
 */
#include "tests/media/media_fixture.h"
#include "tests/support/pixel_check.h"

#include "builtin_resources.h"
#include "toolkit/draw/resources.h"

#include <string>
#include <vector>

using namespace mediatest;
using pixelcheck::SamePixels;

namespace {

// Un-hides and re-registers the game's resources however the test ends.
struct ResourcesRestored {
    // Registering the built-in resources again also replaces bitmaps a test put under their names,
    // which un-hiding alone would not do.
    ~ResourcesRestored() {
        tk::HideResourceForTesting(tk::TResourceKind::Bitmap, "");
        tessivo::RegisterBuiltinResources();
    }
};

// Holds copies and not pointers into the bank: a stone set switch overwrites the bank's pictures
// in place, and a pointer would then compare a picture with itself.
struct Snapshot {
    std::vector<std::unique_ptr<tk::TBitmap>> sprites, masks, minis;
};

Snapshot TakeSnapshot() {
    Snapshot s;
    for (auto& p : Sprites)
        s.sprites.push_back(Copy(*p));
    for (auto& p : Masks)
        s.masks.push_back(Copy(*p));
    for (auto& p : MiniSprites)
        s.minis.push_back(Copy(*p));
    return s;
}

// Compares all large and small stones of the bank with the sheets of set n; for n = 2 these are
// SPRITES2 and MINISPRITES2. Checking both sizes together also catches a bank that was only half
// switched.
void ExpectStoneSet(int n) {
    const auto sheet = Sheet("SPRITES" + std::to_string(n));
    const auto minis = Sheet("MINISPRITES" + std::to_string(n));
    for (int v = 0; v < StoneValues; ++v) {
        // StoneIndex takes the value first and SheetCell the frame first; swapping either pair
        // would compare different stones.
        for (int f = 0; f < StoneFrames; ++f)
            EXPECT_TRUE(SamePixels(*Sprites[StoneIndex(v, f)], *SheetCell(*sheet, f, v, 20, 20),
                                   "sprite" + std::to_string(n) + "_" + std::to_string(v) + "_" +
                                       std::to_string(f)));
        EXPECT_TRUE(SamePixels(*MiniSprites[v], *SheetCell(*minis, 0, v, 12, 12),
                               "mini" + std::to_string(n) + "_" + std::to_string(v)));
    }
}

// One filled slot is enough for false, so this finds pictures left behind by a load that stopped
// partway.
bool BankEmpty() {
    for (auto& p : Sprites)
        if (p) return false;
    for (auto& p : Masks)
        if (p) return false;
    for (auto& p : MiniSprites)
        if (p) return false;
    for (auto& p : PieceCursors)
        if (p) return false;
    for (auto& p : Banners)
        if (p) return false;
    return !Background && !BannerBuffer;
}

} // namespace

TEST_F(MediaTest, EveryCellIsCutFromItsPlaceInTheSheet) {
    const auto masks = Sheet("MASKS");
    const auto cursors = Sheet("CURSORS");
    for (int v = 0; v < StoneValues; ++v)
        for (int f = 0; f < StoneFrames; ++f)
            EXPECT_TRUE(SamePixels(*Masks[StoneIndex(v, f)], *SheetCell(*masks, f, v, 20, 20),
                                   "mask_" + std::to_string(v) + "_" + std::to_string(f)));
    ExpectStoneSet(1);
    for (int p = 0; p < 4; ++p)
        for (int look = 0; look < 2; ++look)
            EXPECT_TRUE(SamePixels(*PieceCursors[PieceCursorIndex(p, look)],
                                   *SheetCell(*cursors, look, p, 40, 40),
                                   "cursor_" + std::to_string(p) + "_" + std::to_string(look)));
    EXPECT_TRUE(SamePixels(*Background, *Sheet("BACKGROUND"), "background"));
    EXPECT_TRUE(SamePixels(*Banners[BannerGameOver], *Sheet("GAMEOVER"), "gameover"));
    EXPECT_TRUE(SamePixels(*Banners[BannerWellDone], *Sheet("WELLDONE"), "welldone"));
}

TEST_F(MediaTest, PicturesCarryTheirKeysAndFlags) {
    EXPECT_FALSE(Background->Transparent);
    for (int i = 0; i < StonePictures; ++i) {
        EXPECT_FALSE(Masks[i]->Transparent) << i;
        EXPECT_FALSE(Sprites[i]->Transparent) << i;
    }
    for (auto& p : MiniSprites) {
        EXPECT_TRUE(p->Transparent);
        EXPECT_EQ(p->TransparentMode, tk::TTransparentMode::Auto);
    }
    for (auto& p : PieceCursors) {
        EXPECT_TRUE(p->Transparent);
        EXPECT_EQ(p->TransparentMode, tk::TTransparentMode::Auto);
    }
    for (auto& p : Banners)
        EXPECT_FALSE(p->Transparent);
    EXPECT_EQ(BannerBuffer->Width(), BannerWidth);
    EXPECT_EQ(BannerBuffer->Height(), BannerHeight);
    // The buffer has red as its fixed key, unlike the small stones and cursors above, whose mode
    // is Auto. Untouched parts of the dissolve are red and have to stay see-through.
    EXPECT_EQ(BannerBuffer->TransparentMode, tk::TTransparentMode::Fixed);
    EXPECT_EQ(BannerBuffer->TransparentColor(), tk::clRed);
}

TEST_F(MediaTest, LoadMediaStartsSilent) {
    // Switched on first, so that the silence can only come from LoadMedia.
    SoundOn = true;
    LoadMedia();
    EXPECT_FALSE(SoundOn);
}

TEST_F(MediaTest, SecondStoneSetAndBackGiveTheLoadedPictures) {
    const Snapshot loaded = TakeSnapshot();
    // Kept only to compare addresses later; the bank still owns both pictures.
    const tk::TBitmap* firstSprite = Sprites[7].get();
    const tk::TBitmap* firstMini = MiniSprites[3].get();

    LoadStoneSet(2);
    ExpectStoneSet(2);
    EXPECT_EQ(Sprites[7].get(), firstSprite) << "overwritten in place, not re-created";
    EXPECT_EQ(MiniSprites[3].get(), firstMini);
    for (auto& p : MiniSprites) {
        EXPECT_TRUE(p->Transparent);
        EXPECT_EQ(p->TransparentMode, tk::TTransparentMode::Auto);
    }
    // Guards the test itself: if both sets looked alike, the switch there and back would prove
    // nothing.
    bool differs = false;
    for (int i = 0; i < StonePictures; ++i)
        for (int y = 0; y < 20 && !differs; ++y)
            for (int x = 0; x < 20; ++x)
                differs |= At(*Sprites[i], x, y) != At(*loaded.sprites[std::size_t(i)], x, y);
    EXPECT_TRUE(differs) << "stone set 2 looks exactly like set 1";

    // Set 1 must come back pixel for pixel, with the masks still matching it as well.
    LoadStoneSet(1);
    for (int i = 0; i < StonePictures; ++i) {
        EXPECT_TRUE(SamePixels(*Sprites[i], *loaded.sprites[std::size_t(i)],
                               "back_sprite" + std::to_string(i)));
        EXPECT_TRUE(
            SamePixels(*Masks[i], *loaded.masks[std::size_t(i)], "back_mask" + std::to_string(i)));
    }
    for (int v = 0; v < StoneValues; ++v)
        EXPECT_TRUE(SamePixels(*MiniSprites[v], *loaded.minis[std::size_t(v)],
                               "back_mini" + std::to_string(v)));
}

// Each picture the bank needs, hidden in turn, from an empty bank and over a loaded one.
TEST_F(MediaTest, MissingBitmapIsNamedAndLeavesNothingHalfBuilt) {
    ResourcesRestored restore;
    // Covers the pictures read early as well as those read late, so a load is interrupted at
    // different points.
    for (const char* name :
         {"BACKGROUND", "GAMEOVER", "WELLDONE", "MASKS", "CURSORS", "SPRITES1", "MINISPRITES1"}) {
        SCOPED_TRACE(name);
        tk::HideResourceForTesting(tk::TResourceKind::Bitmap, name);

        // Emptied first, so that whatever the bank holds after the failure was put there by the
        // failed load.
        FreeMedia();
        try {
            LoadMedia();
            ADD_FAILURE() << "LoadMedia did not throw";
        } catch (const tk::EResourceError& e) {
            EXPECT_EQ(e.Name(), name);
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
        }
        EXPECT_TRUE(BankEmpty());
        // Freeing must also work on the empty bank that a failed load leaves.
        FreeMedia();

        tk::HideResourceForTesting(tk::TResourceKind::Bitmap, "");
        // A complete load has to succeed before the name is hidden again, or the failing reload
        // would have no bank to keep.
        LoadMedia();
        const tk::TBitmap* background = Background.get();
        const tk::TBitmap* cursor = PieceCursors[5].get();
        tk::HideResourceForTesting(tk::TResourceKind::Bitmap, name);
        EXPECT_THROW(LoadMedia(), tk::EResourceError);
        // The same address means the slot was not refilled: the reload gave up before it replaced
        // any picture checked here.
        EXPECT_EQ(Background.get(), background) << "a failed reload keeps the bank it had";
        EXPECT_EQ(PieceCursors[5].get(), cursor);
        tk::HideResourceForTesting(tk::TResourceKind::Bitmap, "");
    }
    // The last successful load was of set 1, and the failed reload after it must not have touched
    // the stones.
    ExpectStoneSet(1);
}

TEST_F(MediaTest, DamagedBitmapIsNamed) {
    ResourcesRestored restore;
    // Begins like a BMP file but is only 11 bytes long, less than the 14 of a BMP file header, so
    // it cannot be decoded.
    static const std::uint8_t garbage[] = {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        const char* name;
        const char* standIn; // its bytes registered under name; null: garbage
    };
    for (const Case& c : {Case{"MASKS", nullptr}, Case{"SPRITES1", "BACKGROUND"},
                          Case{"CURSORS", "MASKS"}, Case{"WELLDONE", "BACKGROUND"}}) {
        SCOPED_TRACE(c.name);
        tessivo::RegisterBuiltinResources();
        if (c.standIn)
            tk::RegisterResource(tk::TResourceKind::Bitmap, c.name,
                                 tk::FindResource(tk::TResourceKind::Bitmap, c.standIn));
        else
            tk::RegisterResource(tk::TResourceKind::Bitmap, c.name, garbage);
        FreeMedia();
        try {
            LoadMedia();
            ADD_FAILURE() << "LoadMedia did not throw";
        } catch (const tk::EResourceError& e) {
            EXPECT_EQ(e.Name(), c.name);
        }
        EXPECT_TRUE(BankEmpty());
    }
}

TEST_F(MediaTest, FailedStoneSetSwitchKeepsTheActiveSetWhole) {
    ResourcesRestored restore;
    for (const char* name : {"SPRITES2", "MINISPRITES2"}) {
        SCOPED_TRACE(name);
        tk::HideResourceForTesting(tk::TResourceKind::Bitmap, name);
        EXPECT_THROW(LoadStoneSet(2), tk::EResourceError);
        // With MINISPRITES2 missing the large stones of set 2 can still be read, so this fails if
        // they were written to the bank before the small ones were known to be good.
        ExpectStoneSet(1);
    }
}

TEST_F(MediaTest, LoadingAgainReplacesTheBankAndFreeingTwiceIsHarmless) {
    // Set 2, sound on and a running banner are all left over from an earlier run; the reload has
    // to clear each of them.
    LoadStoneSet(2);
    SoundOn = true;
    ResetBanner(); // as a level start does: a run that ended during a level
    LoadMedia();
    ExpectStoneSet(1);
    EXPECT_FALSE(SoundOn);
    EXPECT_EQ(BannerCount, 0) << "the next run would start with the last one's banner";
    FreeMedia();
    EXPECT_TRUE(BankEmpty());
    FreeMedia();
    // Switching sets writes into pictures that already exist, so it needs a loaded bank. Calling
    // it after FreeMedia is reported as a logic error, not as a resource failure.
    EXPECT_THROW(LoadStoneSet(1), std::logic_error);
}
