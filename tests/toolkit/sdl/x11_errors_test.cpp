// Which X errors the program outlives. A window manager restarting made SDL translate the
// coordinates of a frame that had just been destroyed, and Xlib's default handler ended the
// game with status 1.
#include "toolkit/host/x11/x11_errors.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

TEST(XErrors, RequestsAboutVanishedWindowsAreOutlived) {
    // The shared-memory extension's number is the server's choice; 130 is a typical one.
    constexpr int shm = 130;
    constexpr int put = tk::sdl::kShmPutImage;
    struct Case {
        int error, request, minor, shmRequest;
        bool harmless;
    } cases[] = {
        {BadWindow, X_TranslateCoords, 0, shm, true},
        {BadWindow, X_SendEvent, 0, shm, true},
        {BadWindow, X_ConfigureWindow, 0, shm, true},
        {BadWindow, X_GetWindowAttributes, 0, shm, true},
        {BadDrawable, X_PutImage, 0, shm, true},
        {BadDrawable, X_CopyArea, 0, shm, false},
        {BadAlloc, X_PutImage, 0, shm, false},
        {BadMatch, X_ConfigureWindow, 0, shm, false},
        // The focus asked for a window that is not viewable (on fluxbox, at the first show).
        {BadMatch, X_SetInputFocus, 0, shm, true},
        {BadValue, X_SetInputFocus, 0, shm, false},
        {BadAtom, X_ChangeProperty, 0, shm, false},
        // Full screen with the main window destroyed from outside: SDL's shared-memory put.
        {BadDrawable, shm, put, shm, true},
        {BadWindow, shm, put, shm, true},
        // The extension's other requests, another extension's put, or none known.
        {BadDrawable, shm, 1, shm, false},
        {BadDrawable, shm + 1, put, shm, false},
        {BadDrawable, shm, put, 0, false},
        {BadAlloc, shm, put, shm, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::sdl::IsHarmlessXError(c.error, c.request, c.minor, c.shmRequest), c.harmless)
            << "error " << c.error << ", request " << c.request << "." << c.minor;
}
