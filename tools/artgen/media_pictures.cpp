/*
 * Runs the makers one after another and gathers their pictures; the two stone sets share the same
 * makers, and one MASKS sheet serves both because the dissolve pattern does not depend on the set.
 */
#include "tools/artgen/media.h"

namespace artgen {

std::vector<Picture> MediaPictures() {
    std::vector<Picture> out;
    out.push_back(MakeBackground());
    out.push_back(MakeSprites("SPRITES1", kStoneSet1));
    out.push_back(MakeSprites("SPRITES2", kStoneSet2));
    out.push_back(MakeMasks());
    out.push_back(MakeMiniSprites("MINISPRITES1", kStoneSet1));
    out.push_back(MakeMiniSprites("MINISPRITES2", kStoneSet2));
    out.push_back(MakeCursors());
    out.push_back(MakeBanner("GAMEOVER", "GAME", "OVER"));
    out.push_back(MakeBanner("WELLDONE", "WELL", "DONE"));
    return out;
}

} // namespace artgen
