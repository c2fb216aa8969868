#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

// Until a write into the pipe waits for its reader: the pipe holds all it
// can. Where nothing comes, after ten seconds at the most.
inline void AwaitFullPipe(int readEnd) {
    const int capacity = fcntl(readEnd, F_GETPIPE_SZ);
    int buffered = 0;
    for (int tries = 0; tries < 10000 && buffered < capacity; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ioctl(readEnd, FIONREAD, &buffered);
    }
}

// Standard error a pipe that a thread of this process reads to its end.
class StderrRead {
  public:
    StderrRead() {
        EXPECT_EQ(pipe(ends_), 0);
        real_ = dup(STDERR_FILENO);
        dup2(ends_[1], STDERR_FILENO);
        close(ends_[1]);
    }
    // Until what is written waits for the reader, which has not begun.
    void AwaitFull() const { AwaitFullPipe(ends_[0]); }
    // Begins to read.
    void Read() {
        reader_ = std::thread([this] {
            char buffer[65536];
            for (ssize_t got; (got = read(ends_[0], buffer, sizeof buffer)) > 0;) {
                read_.append(buffer, static_cast<std::size_t>(got));
            }
        });
    }
    // Puts standard error back and gives all that came through.
    std::string End() {
        dup2(real_, STDERR_FILENO);
        close(real_);
        if (!reader_.joinable()) {
            Read();
        }
        reader_.join();
        close(ends_[0]);
        return read_;
    }

  private:
    int ends_[2] = {-1, -1};
    int real_ = -1;
    std::thread reader_;
    std::string read_;
};
