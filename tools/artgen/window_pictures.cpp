/*
 * Calls the producers in the order listed and moves their pictures, one by one, into a single list
 * that keeps that order.
 */
#include "tools/artgen/window_parts.h"

namespace artgen {

std::vector<Picture> WindowPictures() {
    std::vector<Picture> all;
    for (auto make : {win::DigitPictures, win::FramePictures, win::GameBackPictures,
                      win::HudPictures, win::CommandButtonPictures, win::SplashPictures,
                      win::DialogPictures, win::StoneSamplePictures})
        for (Picture& p : make())
            all.push_back(std::move(p));
    return all;
}

} // namespace artgen
