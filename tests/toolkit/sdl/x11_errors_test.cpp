// Which X errors the program outlives. A window manager restarting made SDL translate the
// coordinates of a frame that had just been destroyed, and Xlib's default handler ended the
// game with status 1.
#include "x11_errors.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

TEST(XErrors, RequestsAboutVanishedWindowsAreOutlived) {
    struct Case {
        int error, request;
        bool harmless;
    } cases[] = {
        {BadWindow, X_TranslateCoords, true}, {BadWindow, X_SendEvent, true},
        {BadWindow, X_ConfigureWindow, true}, {BadWindow, X_GetWindowAttributes, true},
        {BadDrawable, X_PutImage, true},      {BadDrawable, X_CopyArea, false},
        {BadAlloc, X_PutImage, false},        {BadMatch, X_ConfigureWindow, false},
        {BadAtom, X_ChangeProperty, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::sdl::IsHarmlessXError(c.error, c.request), c.harmless)
            << "error " << c.error << ", request " << c.request;
}
