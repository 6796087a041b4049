// Keeps harmless asynchronous X errors from ending the program.
#pragma once

namespace tk::sdl {

// Call before SDL's video starts; harmless when the display is not X11.
void InstallXErrorFilter();

// Whether an X error is one the program outlives: a request about a window (or the drawable of
// one) that was destroyed before the server got to it.
bool IsHarmlessXError(int errorCode, int requestCode);

} // namespace tk::sdl
