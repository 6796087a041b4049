// An advisory lock that lets one copy of the game at a time read, merge and write a file.
//
// flock(2) on a lock file beside the file it guards, never removed (removing it would let two
// copies lock two different files). flock rather than fcntl's record locks: a flock belongs to
// the open file, so two stores in one process exclude each other as two processes do, and
// closing some other descriptor of the file never drops it, as it drops every fcntl lock of the
// process; on Linux it also reaches NFS, as byte-range locks there.
#pragma once

#include <chrono>
#include <string>

class TFileLock {
  public:
    TFileLock() = default;
    ~TFileLock() { Release(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Opens (making it if need be) the lock file and takes the lock, waiting for another
    // holder at most `wait`; zero only tries. On failure `why` says what happened.
    bool Take(const std::string& path, std::chrono::milliseconds wait, std::string& why);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};
