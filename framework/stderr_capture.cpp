#include "framework/stderr_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "framework/ending_signals.h"
#include "framework/sanitizer_death_callbacks.h"

namespace fw {
namespace {

// Who has the capture. Only the thread that moves it out of kCapturing
// touches its descriptors, and they are closed only after that, so a dying
// thread never writes to a descriptor that has been closed and reused.
enum State : int {
    kIdle,
    kStarting,
    kCapturing,
    kHandingBack,  // its owner ends it
    kCopyingOut,   // a dying thread, or exit(), shows it
    kCopiedOut,    // shown; its owner has only to close it
};

// Shared with the handlers of a dying process, which may run in any thread
// at any moment: everything they touch is an atomic or is set before the
// capture becomes kCapturing, and they call async-signal-safe functions
// alone.
std::atomic<int> state{kIdle};
std::atomic<pthread_t> busyThread{};
std::atomic<pid_t> owner{0};
int memory = -1;      // the in-memory file that stands in for descriptor 2
int realStderr = -1;  // what descriptor 2 was before

class SignalsBlocked {
  public:
    SignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

  private:
    sigset_t before_;
};

void PauseBriefly() {
    const timespec moment{0, 100000};
    nanosleep(&moment, nullptr);
}

// False where it could not write everything.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            if (poll(&ready, 1, -1) < 0 && errno != EINTR) {
                return false;
            }
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Where the writes to the in-memory file end that are whole: a write holds
// the file's position until it has ended, and so does asking for it.
off_t WholeWritesEnd() {
    return lseek(memory, 0, SEEK_CUR);
}

// Hands what the in-memory file holds from `offset` to `end` to `use`, a
// piece at a time.
template <typename Use>
void ReadHeld(off_t offset, off_t end, Use&& use) {
    char buffer[4096];
    while (offset < end) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(end - offset, sizeof buffer));
        const ssize_t got = pread(memory, buffer, wanted, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        use(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

void CopyHeld(off_t offset, off_t end, int to, bool& failed) {
    ReadHeld(offset, end, [&](const char* piece, std::size_t size) {
        failed = !WriteAll(to, piece, size) || failed;
    });
}

// Opened once more by its path, the file's writes hold its position while
// they last, as a regular file's do, which a file made by memfd_create()
// alone does not: so the hand-back can wait for a write in flight.
int MakeInMemoryFile() {
    const int made = memfd_create("stderr", MFD_CLOEXEC);
    if (made < 0) {
        return made;
    }
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", made);
    const int reopened = open(path, O_RDWR | O_CLOEXEC);
    if (reopened < 0) {
        return made;
    }
    close(made);
    return reopened;
}

bool SigpipePending() {
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

// Ignoring a signal discards it where it is pending.
void DiscardPendingSigpipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    if (sigaction(SIGPIPE, &ignore, &before) == 0) {
        sigaction(SIGPIPE, &before, nullptr);
    }
}

// Makes the calling thread the one that ends the capture, as `how`
// (kHandingBack or kCopyingOut), where it is still kCapturing. Where another
// thread is handing it back or copying it out, it waits for that thread: a
// dying thread that copies out ends the process, and then this wait with
// it. False where there is nothing left to end; a capture that is still
// starting has taken nothing yet.
bool Take(int how) {
    for (;;) {
        int expected = kCapturing;
        if (state.compare_exchange_strong(expected, how)) {
            busyThread = pthread_self();
            return true;
        }
        const bool busy = expected == kHandingBack || expected == kCopyingOut;
        // The same thread, dying while it is busy with the capture itself
        // (a sanitizer's report), would wait for itself.
        if (!busy || pthread_equal(busyThread.load(), pthread_self())) {
            return false;
        }
        PauseBriefly();
    }
}

// Writes `shown`, then what was taken past `replaced`, to the real standard
// error, and puts it back as descriptor 2; then what reached the in-memory
// file as that happened. A write that another thread begins after that
// comes after it all. The caller has taken the capture and blocked every
// signal.
void Emit(const char* shown, std::size_t shownSize, std::size_t replaced) {
    const bool sigpipeWasPending = SigpipePending();
    bool failed = !WriteAll(realStderr, shown, shownSize);
    // Until little is left: what reaches the in-memory file after the switch
    // is copied in among what other threads then write straight out, where
    // only a short piece goes out in one piece.
    off_t at = static_cast<off_t>(replaced);
    for (int round = 0; round < 8; ++round) {
        const off_t whole = WholeWritesEnd();
        if (whole - at < 512) {
            break;
        }
        CopyHeld(at, whole, realStderr, failed);
        at = whole;
    }
    dup2(realStderr, STDERR_FILENO);
    const off_t end = WholeWritesEnd();
    CopyHeld(at, end, realStderr, failed);
    // A thread that found the file as descriptor 2 just before the switch
    // may not have begun its write yet; it ends there a moment later.
    PauseBriefly();
    CopyHeld(end, WholeWritesEnd(), realStderr, failed);
    // A standard error that nobody reads must not decide how the process
    // ends.
    if (failed && !sigpipeWasPending) {
        DiscardPendingSigpipe();
    }
}

// Async-signal-safe: the handler of every death while a capture is active.
void CopyOutForDeath() {
    if (getpid() != owner.load()) {
        return;
    }
    const int savedErrno = errno;
    // A signal handler has them blocked already; exit() and a sanitizer's
    // report do not.
    const SignalsBlocked blocked;
    if (Take(kCopyingOut)) {
        Emit(nullptr, 0, 0);
        busyThread = pthread_t{};
        state = kCopiedOut;
    }
    errno = savedErrno;
}

}  // namespace

StderrCapture::StderrCapture() {
    int expected = kIdle;
    if (!state.compare_exchange_strong(expected, kStarting)) {
        return;
    }
    std::fflush(stderr);
    const SignalsBlocked blocked;
    const int real = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int inMemory = real >= 0 ? MakeInMemoryFile() : -1;
    if (inMemory >= 0) {
        memory = inMemory;
        realStderr = real;
        owner = getpid();
        // A library that calls exit() while a capture is active.
        [[maybe_unused]] static const int atExit = std::atexit(&CopyOutForDeath);
        SetSanitizerDeathCallbacks(&CopyOutForDeath);
        WatchEndingSignals(&CopyOutForDeath);
        active_ = dup2(inMemory, STDERR_FILENO) >= 0;
    }
    if (!active_) {
        if (inMemory >= 0) {
            StopWatchingEndingSignals();
            SetSanitizerDeathCallbacks(nullptr);
        }
        for (const int fd : {inMemory, real}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        memory = realStderr = -1;
    }
    state = active_ ? kCapturing : kIdle;
}

StderrCapture::~StderrCapture() {
    HandBack();
}

std::string StderrCapture::Held() const {
    std::string bytes;
    if (active_) {
        ReadHeld(0, WholeWritesEnd(),
                 [&](const char* piece, std::size_t size) { bytes.append(piece, size); });
    }
    return bytes;
}

std::size_t StderrCapture::Taken() {
    const off_t end = state.load() == kCapturing ? WholeWritesEnd() : 0;
    return end > 0 ? static_cast<std::size_t>(end) : 0;
}

void StderrCapture::HandBack(std::string_view shown, std::size_t replaced) {
    if (!active_) {
        return;
    }
    active_ = false;
    std::fflush(stderr);
    const SignalsBlocked blocked;
    // Where a dying thread has shown it all already and let the process go
    // on (a handler of the program's own that returned), only the closing
    // is left. A child forked meanwhile has standard error put back, and
    // shows nothing of its parent's.
    if (getpid() != owner.load()) {
        dup2(realStderr, STDERR_FILENO);
    } else if (Take(kHandingBack)) {
        Emit(shown.data(), shown.size(), replaced);
    }
    SetSanitizerDeathCallbacks(nullptr);
    StopWatchingEndingSignals();
    close(memory);
    close(realStderr);
    memory = realStderr = -1;
    busyThread = pthread_t{};
    state = kIdle;
}

void StderrCapture::Write(std::string_view bytes) {
    std::fflush(stderr);
    WriteAll(STDERR_FILENO, bytes.data(), bytes.size());
}

}  // namespace fw
