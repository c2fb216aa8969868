// What the process writes to standard error while a capture lives is never
// lost and never shown twice, however the process ends meanwhile: by a
// signal sent from outside, a fault or a stack overflow, exit(), in a thread
// of its own while the capture is handed back or while another thread dies,
// with standard error a pipe that nobody reads, or with a child forked
// meanwhile. Each case runs in a process of its own; where threads race, a
// full pipe holds the dying thread in the middle of its copy, so that the
// interleaving is certain.

#include "framework/stderr_capture.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/process_end.h"
#include "tests/support/stderr_read.h"
#include "tests/support/trace_lines.h"

namespace {

constexpr std::string_view kMark = "-- the capture begins --\n";
constexpr std::string_view kHeld = "written while the capture lived\n";

// Under the sanitizers a crash ends the way their report ends it.
std::function<bool(int)> CrashedBy(int signal) {
#ifdef NERQ_TEST_SANITIZED
    (void)signal;
    return [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); };
#else
    return [signal](int status) { return KilledBy(status, signal); };
#endif
}

// A store into a page that may only be read: a real fault, which no
// sanitizer reports before it happens.
[[noreturn]] void Fault() {
    void* const page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
    std::abort();
}

// Each call takes a stack frame of a kilobyte; the depth never runs out
// before the stack does.
[[gnu::noinline]] int Recurse(volatile char* previous, unsigned long depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    frame[1023] = previous ? previous[0] : 0;
    if (depth == ~0UL) {
        return frame[0];
    }
    return Recurse(frame, depth + 1) + frame[1023];
}

// `shown` once, and nothing more of it: a copy shown twice would show it
// again on its own.
class ShowsOnce : public testing::MatcherInterface<const std::string&> {
  public:
    ShowsOnce(std::string before, std::string shown)
        : before_(std::move(before)), shown_(std::move(shown)) {}
    bool MatchAndExplain(const std::string& err, testing::MatchResultListener* out) const override {
        const std::size_t count = Occurrences(err, shown_);
        *out << "shown " << count << " times in " << err.size() << " bytes";
        return count == 1 && err.find(before_ + shown_) != std::string::npos;
    }
    void DescribeTo(std::ostream* os) const override {
        *os << "shows once, after\n"
            << before_ << "the " << shown_.size() << " bytes\n"
            << shown_.substr(0, 200);
    }

  private:
    std::string before_;
    std::string shown_;
};

// Standard error a pipe that nobody reads any more.
void StderrUnread() {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
}

struct Death {
    std::string what;
    std::function<void()> die;  // while the capture holds kHeld; where it returns, all goes on
    std::function<bool(int)> ends;
    bool unread = false;  // standard error a pipe that nobody reads
};

[[noreturn]] void DieWhileHeld(const Death& death) {
    WriteTo(STDERR_FILENO, kMark);
    if (death.unread) {
        StderrUnread();
    }
    fw::StderrCapture capture;
    WriteTo(STDERR_FILENO, kHeld);
    death.die();
    capture.HandBack();
    std::_Exit(0);
}

// A sent signal is handled in whichever thread takes it; this one waits.
std::function<void()> Sent(int signal) {
    return [signal] {
        kill(getpid(), signal);
        for (;;) {
            pause();
        }
    };
}

TEST(StderrCaptureDeathTest, ShowsWhatWasHeldOnceAndThenDiesAsItWouldHaveDied) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<Death> deaths;
    // Ctrl+C, a terminal hung up, kill, a launcher's timeout, abort() of
    // another process's making: each ends the process as its default does.
    for (const int signal :
         {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGUSR1, SIGALRM, SIGRTMIN + 3}) {
        deaths.push_back({"sent " + std::string(strsignal(signal)), Sent(signal),
                          [signal](int status) { return KilledBy(status, signal); }});
    }
    deaths.push_back({"a fault", Fault, CrashedBy(SIGSEGV)});
    deaths.push_back({"a stack overflow", [] { Recurse(nullptr, 0); }, CrashedBy(SIGSEGV)});
    deaths.push_back(
        {"exit() called by a library", [] { std::exit(4); }, testing::ExitedWithCode(4)});
    // Nothing can be shown; the copy's failed writes change nothing else.
    deaths.push_back(
        {"exit(), standard error unread", [] { std::exit(4); }, testing::ExitedWithCode(4), true});
    deaths.push_back({"sent SIGTERM, standard error unread", Sent(SIGTERM),
                      [](int status) { return KilledBy(status, SIGTERM); }, true});
    // The child's exit handlers run the child's copy of the capture, which
    // is not the child's to show.
    deaths.push_back({"a child forked meanwhile calls exit()",
                      [] {
                          const pid_t child = fork();
                          if (child == 0) {
                              std::exit(0);
                          }
                          int status = 0;
                          waitpid(child, &status, 0);
                      },
                      testing::ExitedWithCode(0)});
    // The child goes on to hand back its copy of the capture.
    deaths.push_back({"a child forked meanwhile goes on",
                      [] {
                          if (fork() == 0) {
                              return;
                          }
                          int status = 0;
                          wait(&status);
                      },
                      testing::ExitedWithCode(0)});
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.what);
        if (death.unread) {
            EXPECT_EXIT(DieWhileHeld(death), death.ends, std::string(kMark) + "$");
        } else {
            EXPECT_EXIT(
                DieWhileHeld(death), death.ends,
                testing::MakeMatcher(new ShowsOnce(std::string(kMark), std::string(kHeld))));
        }
    }
}

// More than a pipe takes at once, so that a copy into one that nobody reads
// yet stops in the middle.
std::string Block() {
    std::string block;
    for (int line = 0; block.size() < 1000000; ++line) {
        block += "line " + std::to_string(line) + " of what was held\n";
    }
    return block;
}

// A pipe from a child to this test, read only once the child says so: a
// copy into it stops when it is full. What comes through is read to its
// end, after the child has died. The child, which runs the test afresh,
// finds the pipe's ends in its environment.
class PipeFromAChild {
  public:
    PipeFromAChild() {
        if (const char* ends = std::getenv(kEnds)) {
            std::sscanf(ends, "%d %d %d", &data_[0], &data_[1], &go_[1]);
            return;
        }
        EXPECT_EQ(pipe(data_), 0);
        EXPECT_EQ(pipe(go_), 0);
        setenv(kEnds,
               (std::to_string(data_[0]) + " " + std::to_string(data_[1]) + " " +
                std::to_string(go_[1]))
                   .c_str(),
               1);
        reader_ = std::thread([this] {
            char go;
            [[maybe_unused]] const ssize_t told = read(go_[0], &go, 1);
            char buffer[65536];
            for (ssize_t got; (got = read(data_[0], buffer, sizeof buffer)) > 0;) {
                collected_.append(buffer, static_cast<std::size_t>(got));
            }
        });
    }
    ~PipeFromAChild() {
        if (reader_.joinable()) {
            Collected();
        }
    }

    // In the child.
    void BecomeStderr() const { dup2(data_[1], STDERR_FILENO); }
    // Until a copy into the pipe waits for its reader.
    void AwaitFull() const { AwaitFullPipe(data_[0]); }
    void Go() const { WriteTo(go_[1], "g"); }

    // In this test, once the child has ended.
    const std::string& Collected() {
        unsetenv(kEnds);
        close(data_[1]);
        close(go_[1]);
        reader_.join();
        close(data_[0]);
        close(go_[0]);
        return collected_;
    }

  private:
    static constexpr const char* kEnds = "NERQ_TEST_PIPE_FROM_A_CHILD";
    int data_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    std::thread reader_;
    std::string collected_;
};

void ExpectBlockOnce(const std::string& collected) {
    EXPECT_EQ(Occurrences(collected, Block()), 1u)
        << collected.size() << " bytes came through; " << Block().size() << " were held";
}

// The owner hands the capture back while a dying thread copies it out:
// the owner waits, closes nothing under the dying thread, and the process
// dies with everything shown.
TEST(StderrCaptureDeathTest, HandedBackWhileAThreadDiesShowsEverythingOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PipeFromAChild pipe;
    const auto handBackWhileAThreadDies = [&pipe] {
        pipe.BecomeStderr();
        fw::StderrCapture capture;
        WriteTo(STDERR_FILENO, Block());
        std::thread(Fault).detach();
        pipe.AwaitFull();
        std::atomic<bool> handedBack = false;
        std::thread([&] {
            for (int tries = 0; tries < 400 && !handedBack; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            pipe.Go();
        }).detach();
        capture.HandBack();
        handedBack = true;
        // Descriptors closed too early would be taken again here, and the
        // rest of the copy would go into them.
        for (int i = 0; i < 8; ++i) {
            open("/dev/null", O_WRONLY);
        }
        for (;;) {
            pause();
        }
    };
    EXPECT_EXIT(handBackWhileAThreadDies(), CrashedBy(SIGSEGV), "");
    ExpectBlockOnce(pipe.Collected());
}

// A second thread dies while the first copies out: it waits until the
// first has ended the process.
TEST(StderrCaptureDeathTest, TwoThreadsDyingAtOnceShowEverythingOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PipeFromAChild pipe;
    const auto twoThreadsDie = [&pipe] {
        pipe.BecomeStderr();
        const fw::StderrCapture capture;
        WriteTo(STDERR_FILENO, Block());
        std::thread(Fault).detach();
        pipe.AwaitFull();
        std::thread(Fault).detach();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        pipe.Go();
        for (;;) {
            pause();
        }
    };
    EXPECT_EXIT(twoThreadsDie(), CrashedBy(SIGSEGV), "");
    ExpectBlockOnce(pipe.Collected());
}

// A line that another thread writes once the hand-back has begun comes
// after all that was held, however long the hand-back takes: here it waits
// on a full pipe.
[[noreturn]] void WriteWhileTheHandBackWaits() {
    StderrRead stderrRead;
    const std::string late = "written once the hand-back had begun\n";
    {
        fw::StderrCapture capture;
        WriteTo(STDERR_FILENO, Block());
        std::thread handBack([&] { capture.HandBack(); });
        stderrRead.AwaitFull();
        std::atomic<bool> writing = false;
        std::thread writer([&] {
            writing = true;
            WriteTo(STDERR_FILENO, late);
        });
        while (!writing) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stderrRead.Read();
        handBack.join();
        writer.join();
    }
    const std::string read = stderrRead.End();
    const bool inOrder = read == Block() + late;
    WriteTo(STDERR_FILENO, inOrder ? "in order\n"
                                   : "out of order: the line came at byte " +
                                         std::to_string(read.find(late)) + " of " +
                                         std::to_string(read.size()) + "\n");
    std::_Exit(inOrder ? 0 : 1);
}

// Captures come and go while another thread writes numbered lines: each
// line comes out once and whole.
[[noreturn]] void WriteWhileCapturesComeAndGo() {
    StderrRead stderrRead;
    stderrRead.Read();
    std::atomic<bool> stop = false;
    long written = 0;
    std::thread writer([&] {
        for (; !stop; ++written) {
            WriteTo(STDERR_FILENO, "n " + std::to_string(written) + "\n");
        }
    });
    for (int round = 0; round < 500; ++round) {
        const fw::StderrCapture capture;
    }
    stop = true;
    writer.join();
    const std::string read = stderrRead.End();
    std::vector<int> seen(static_cast<std::size_t>(written), 0);
    long broken = 0;
    for (std::size_t at = 0; at < read.size();) {
        const std::size_t end = read.find('\n', at);
        long number = -1;
        if (read.compare(at, 2, "n ") == 0 && end != std::string::npos) {
            number = std::strtol(read.c_str() + at + 2, nullptr, 10);
        }
        if (number >= 0 && number < written) {
            ++seen[static_cast<std::size_t>(number)];
        } else {
            ++broken;
        }
        at = end == std::string::npos ? read.size() : end + 1;
    }
    const long once = std::count(seen.begin(), seen.end(), 1);
    const long lost = std::count(seen.begin(), seen.end(), 0);
    WriteTo(STDERR_FILENO, std::to_string(once) + " of " + std::to_string(written) +
                               " lines once, " + std::to_string(lost) + " lost, " +
                               std::to_string(written - once - lost) + " more than once, " +
                               std::to_string(broken) + " broken\n");
    std::_Exit(once == written && broken == 0 ? 0 : 1);
}

TEST(StderrCaptureDeathTest, WhatOtherThreadsWriteComesOutOnceWholeAndAfterWhatWasHeld) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WriteWhileTheHandBackWaits(), testing::ExitedWithCode(0), "in order\n");
    EXPECT_EXIT(WriteWhileCapturesComeAndGo(), testing::ExitedWithCode(0), " broken\n");
}

// A capture asks nothing of the loader while the loader holds its lock:
// another thread that loads a library meanwhile would wait for it, and it
// for that thread. A hang ends the child by its alarm.
[[noreturn]] void CaptureWhileAThreadLoads() {
    alarm(120);
    std::atomic<bool> stop = false;
    std::thread loader([&] {
        while (!stop) {
            if (void* const library = dlopen("libutil.so.1", RTLD_NOW)) {
                dlclose(library);
            }
        }
    });
    for (int round = 0; round < 200; ++round) {
        const fw::StderrCapture capture;
    }
    stop = true;
    loader.join();
    std::_Exit(0);
}

TEST(StderrCaptureDeathTest, BeginsAndEndsWhileAnotherThreadLoadsLibraries) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CaptureWhileAThreadLoads(), testing::ExitedWithCode(0), "");
}

}  // namespace
