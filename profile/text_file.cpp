#include "profile/text_file.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Error(int err) {
    return std::strerror(err);
}

// Closes its descriptor on every way out of a function; -1 means it holds none. It must not be
// copied, or the same descriptor would be closed twice.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A rename changes the folder's entries rather than the file's data, so the folder needs an fsync
// of its own.
bool SyncFolder(const std::string& dir) {
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return d.fd >= 0 && ::fsync(d.fd) == 0;
}

} // namespace

ReadResult ReadTextFile(const std::string& path, std::size_t limit) {
    ReadResult r;
    // Non-blocking, so a pipe put in the file's place cannot hang the start.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (f.fd < 0) {
        // A file where a folder of the path should be: there is no file of ours to read.
        if (errno == ENOENT || errno == ENOTDIR) return r; // Missing
        // A link loop, or a socket or device without its driver, is in the file's place; any
        // other error (no permission, no descriptors, no memory) is about this moment.
        r.Status = errno == ELOOP || errno == ENXIO ? ReadStatus::Unusable : ReadStatus::Unreadable;
        r.Why = Error(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        r.Status = ReadStatus::Unreadable;
        r.Why = Error(errno);
        return r;
    }
    r.Status = ReadStatus::Unusable;
    if (S_ISDIR(st.st_mode)) {
        r.Why = "a folder is in its place";
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.Why = "not a regular file";
        return r;
    }
    if (std::size_t(st.st_size) > limit) {
        r.Why = "too large";
        return r;
    }
    // The size is read again as it comes: the file may grow while it is read.
    std::vector<char> buf(limit + 1);
    std::size_t got = 0;
    while (got < buf.size()) {
        const ssize_t n = ::read(f.fd, buf.data() + got, buf.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.Status = ReadStatus::Unreadable;
            r.Why = Error(errno);
            return r;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    if (got > limit) {
        r.Why = "too large";
        return r;
    }
    if (got == 0) {
        r.Why = "empty";
        return r;
    }
    r.Status = ReadStatus::Ok;
    r.Text.assign(buf.data(), got);
    return r;
}

bool MakeFolders(const std::string& dir, std::string& why) {
    if (dir.empty() || dir.front() != '/') {
        why = "no folder";
        return false;
    }
    // The end of the string counts as a slash: "/a/b" makes "/a" at 2, then "/a/b" at 4.
    for (std::size_t at = 1; at <= dir.size(); ++at) {
        if (at != dir.size() && dir[at] != '/') continue;
        const std::string part = dir.substr(0, at);
        if (::mkdir(part.c_str(), 0700) == 0 || errno == EEXIST) continue;
        why = part + ": " + Error(errno);
        return false;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the last part is
    // checked here.
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why = dir + ": not a folder";
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::string& dir, const std::string& name, const std::string& text,
                         std::string& why) {
    if (!MakeFolders(dir, why)) return false;
    std::string temp = dir + "/." + name + ".XXXXXX";
    // mkstemp writes the chosen name into temp, which the rename and the cleanup then use.
    Fd f{::mkstemp(temp.data())};
    if (f.fd < 0) {
        why = dir + ": " + Error(errno);
        return false;
    }
    // The error comes in as a value because unlink may change errno.
    const auto fail = [&](int err) {
        why = Error(err);
        ::unlink(temp.c_str());
        return false;
    };
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(f.fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        // A write may take only part of the text; the loop goes on from there.
        done += std::size_t(n);
    }
    // On the disk before the rename makes it the file: never a renamed empty file.
    if (::fsync(f.fd) != 0) return fail(errno);
    const int closed = ::close(f.fd);
    // Cleared even if close failed, or the destructor would close that number again, perhaps after
    // it was given to another file.
    f.fd = -1;
    if (closed != 0) return fail(errno);
    const std::string path = dir + "/" + name;
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    SyncFolder(dir); // the rename itself survives a power loss
    return true;
}

namespace {

// ".NAME." and the six letters or digits mkstemp put in place of "XXXXXX".
bool IsTemporaryOf(std::string_view file, const std::string& name) {
    const std::string head = "." + name + ".";
    if (file.size() != head.size() + 6 || file.substr(0, head.size()) != head) return false;
    for (char c : file.substr(head.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace

std::vector<std::string> LeftoverTemporaries(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    DIR* list = ::opendir(dir.c_str());
    if (!list) return found;
    while (const dirent* e = ::readdir(list)) {
        struct stat st {};
        if (IsTemporaryOf(e->d_name, name) &&
            ::fstatat(::dirfd(list), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            found.emplace_back(dir + "/" + e->d_name);
    }
    ::closedir(list);
    return found;
}

void RemoveLeftoverTemporaries(const std::string& dir, const std::string& name) {
    for (const std::string& path : LeftoverTemporaries(dir, name))
        ::unlink(path.c_str());
}

bool PutAside(const std::string& path, std::string& aside, std::string& why) {
    for (int n = 1; n <= 99; ++n) {
        const std::string candidate = path + ".damaged-" + std::to_string(n);
        struct stat st {};
        // Rename would replace an existing copy, so taken numbers are skipped: with damaged-1
        // present, damaged-2 is used. lstat also sees a symbolic link whose target is gone.
        if (::lstat(candidate.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            why = Error(errno);
            return false;
        }
        aside = candidate;
        return true;
    }
    why = "too many damaged copies kept already";
    return false;
}
