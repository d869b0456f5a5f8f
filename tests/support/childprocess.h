// A forked copy of the test program that runs one function and talks with the test through two
// pipes, one byte at a time: two real processes, as two workstations are.
#pragma once

#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvbtest {

class ChildChannel {
public:
    ChildChannel(int readEnd, int writeEnd) : read_(readEnd), write_(writeEnd) {}

    void send(char byte) const { (void)!::write(write_, &byte, 1); }

    // The next byte, or 0 when none came within the time (a stuck or dead peer).
    char receive(int timeoutMs = 10000) const
    {
        pollfd ready{read_, POLLIN, 0};
        char byte = 0;
        if (::poll(&ready, 1, timeoutMs) == 1 && ::read(read_, &byte, 1) == 1)
            return byte;
        return 0;
    }

private:
    int read_;
    int write_;
};

class ChildProcess {
public:
    // The child runs body with its end of the channel, then ends with body's answer as exit code.
    explicit ChildProcess(const std::function<int(const ChildChannel&)>& body)
    {
        int toChild[2], toParent[2];
        if (::pipe(toChild) != 0 || ::pipe(toParent) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toChild[1]);
            ::close(toParent[0]);
            int code = 99;
            try {
                code = body(ChildChannel(toChild[0], toParent[1]));
            } catch (...) {
            }
            ::_exit(code); // never back into the test framework
        }
        ::close(toChild[0]);
        ::close(toParent[1]);
        readEnd_ = toParent[0];
        writeEnd_ = toChild[1];
    }

    ~ChildProcess()
    {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        ::close(readEnd_);
        ::close(writeEnd_);
    }

    bool started() const { return pid_ > 0; }
    ChildChannel channel() const { return ChildChannel(readEnd_, writeEnd_); }

    // The child's exit code; -1 when it did not end normally.
    int wait()
    {
        int status = 0;
        waited_ = true;
        if (::waitpid(pid_, &status, 0) != pid_ || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
    int readEnd_ = -1;
    int writeEnd_ = -1;
};

} // namespace kvbtest
