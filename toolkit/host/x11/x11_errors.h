// Keeps harmless asynchronous X errors from ending the program.
#pragma once

struct SDL_Window;

namespace tk::sdl {

// Call before SDL's video starts; harmless when the display is not X11.
void InstallXErrorFilter();
// Tells the filter the shared-memory extension's request number on the window's connection, so
// that SDL's picture put through it is known too. Call before the window's first present.
void NoteSharedMemoryRequest(SDL_Window* window);

// The shared-memory extension's picture put, by its minor request number.
constexpr int kShmPutImage = 3;

// Whether an X error is one the program outlives: a request about a window (or the drawable of
// one) that was destroyed before the server got to it. shmRequest is the shared-memory
// extension's major request number, 0 when it is not there.
bool IsHarmlessXError(int errorCode, int requestCode, int minorCode, int shmRequest);

} // namespace tk::sdl
