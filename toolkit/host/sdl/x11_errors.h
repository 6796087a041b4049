// Keeps harmless asynchronous X errors from ending the program.
#pragma once

namespace tk::sdl {

// Call before SDL's video starts; harmless when the display is not X11.
void InstallXErrorFilter();

} // namespace tk::sdl
