#include "profile/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

bool TFileLock::Take(const std::string& path, std::chrono::milliseconds wait, std::string& why) {
    Release();
    // Read-only is enough for flock; a link put in its place is not followed. Readable by all
    // (it holds nothing), so a lock file another user made in this folder still locks.
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    // Polled rather than blocking, so a copy stopped while it holds the lock costs this one
    // the wait, never the game.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why = path + ": " + std::strerror(errno);
            break;
        }
        if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() >= deadline) {
            why = "another copy of the game holds " + path;
            break;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    ::close(fd);
    return false;
}

void TFileLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_); // closing the only descriptor of this open file drops its lock
    fd_ = -1;
}
