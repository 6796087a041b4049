// Running a piece of a test in a child process: what it reports comes back as text ("" when
// all went well), so a failure in the child fails the test with its reason.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace profiletest {

class Child {
  public:
    // Starts `body` in a child; whatever it returns is its report.
    explicit Child(const std::function<std::string()>& body) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string report = body();
            std::size_t done = 0;
            while (done < report.size()) {
                const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
                if (n <= 0) break;
                done += std::size_t(n);
            }
            ::_exit(0); // no test framework, no leak check: the parent reports
        }
        ::close(fds[1]);
        report_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (report_ >= 0) ::close(report_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid_; }
    // Waits for the child's end: its report, or why there is none.
    std::string Report() {
        std::string text;
        char buf[512];
        ssize_t n;
        while ((n = ::read(report_, buf, sizeof buf)) > 0)
            text.append(buf, std::size_t(n));
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            text += " (the child ended with status " + std::to_string(status) + ")";
        return text;
    }

  private:
    pid_t pid_ = -1;
    int report_ = -1;
};

// A one-byte signal between processes: Post in one, Wait in the other.
class Signal {
  public:
    Signal() {
        if (::pipe(fds_) != 0) throw std::runtime_error("pipe failed");
    }
    ~Signal() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    void Post() const {
        const char c = 1;
        (void)!::write(fds_[1], &c, 1);
    }
    bool Wait() const {
        char c;
        return ::read(fds_[0], &c, 1) == 1;
    }

  private:
    int fds_[2];
};

} // namespace profiletest
