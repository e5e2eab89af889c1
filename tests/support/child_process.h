#pragma once
// A forked child that tells the test how far it got through a pipe, then is killed (or
// kills itself) and waited for. The tests that kill a game mid-save or mid-purchase share it.
#include <csignal>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class ReportingChild {
public:
    // Runs `body(writeEnd)` in a child process; the child never comes back into the test.
    explicit ReportingChild(const std::function<void(int report)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        report_ = fds[0];
    }
    ~ReportingChild() {
        if (pid_ > 0 && !reaped_) kill();
        if (report_ >= 0) ::close(report_);
    }
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    bool started() const { return pid_ > 0 && report_ >= 0; }
    // The read end of the child's reports.
    int report() const { return report_; }
    // Kills the child and waits for it; the wait status.
    int kill() {
        ::kill(pid_, SIGKILL);
        return wait();
    }
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

private:
    pid_t pid_ = -1;
    int report_ = -1;
    bool reaped_ = false;
};
