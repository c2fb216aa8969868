#include "framework/ending_signals.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>

namespace fw {
namespace {

std::atomic<void (*)()> runBefore{nullptr};
std::array<struct sigaction, NSIG> previous;
std::array<std::atomic<bool>, NSIG> replaced;

// The alternate stack given to the thread that began the watch.
void* givenStack = nullptr;
std::size_t givenSize = 0;
pid_t givenTo = 0;

bool IsCrash(int signal) {
    switch (signal) {
        case SIGSEGV:
        case SIGBUS:
        case SIGFPE:
        case SIGILL:
        case SIGABRT:
        case SIGTRAP:
        case SIGSYS:
            return true;
        default:
            return false;
    }
}

// Signals 32 and 33 are the C library's own; from SIGRTMIN on, the default
// of every real-time signal ends the process.
bool EndsByDefault(int signal) {
    switch (signal) {
        case SIGKILL:  // cannot be caught
        case SIGSTOP:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
        case SIGCONT:
        case SIGCHLD:
        case SIGURG:
        case SIGWINCH:
            return false;
        default:
            return signal < 32 || (signal >= SIGRTMIN && signal <= SIGRTMAX);
    }
}

// A fault runs its instruction again once the handler returns, and faults
// again.
bool IsFault(int signal, const siginfo_t* info) {
    const bool faults =
        signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    return faults && info && info->si_code > 0;
}

void OnEndingSignal(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    if (void (*const run)() = runBefore.load()) {
        run();
    }
    const struct sigaction was = previous[signal];
    RestoreEndingSignals();
    errno = savedErrno;
    if (was.sa_handler == SIG_DFL) {
        // Delivered under the default action as the handler returns, also
        // after a fault: the process ends by this signal, as it would have.
        raise(signal);
        return;
    }
    // The crash handler from before sees the fault itself, with its own
    // address and context, when the instruction faults again.
    if (IsFault(signal, info)) {
        return;
    }
    if (was.sa_flags & SA_SIGINFO) {
        was.sa_sigaction(signal, info, context);
    } else if (was.sa_handler != SIG_IGN) {
        was.sa_handler(signal);
    }
}

// A stack overflow faults where no stack is left to handle it on.
void GiveAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) {
        return;
    }
    const std::size_t size = std::max<std::size_t>(SIGSTKSZ, 64 * 1024);
    void* const stack =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack == MAP_FAILED) {
        return;
    }
    stack_t ours{};
    ours.ss_sp = stack;
    ours.ss_size = size;
    if (sigaltstack(&ours, nullptr) != 0) {
        munmap(stack, size);
        return;
    }
    givenStack = stack;
    givenSize = size;
    givenTo = gettid();
}

// Another thread's stack stays with that thread, which may still need it.
void TakeBackAlternateStack() {
    if (!givenStack || gettid() != givenTo) {
        givenStack = nullptr;
        return;
    }
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == givenStack) {
        if (current.ss_flags & SS_ONSTACK) {
            givenStack = nullptr;
            return;
        }
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    munmap(givenStack, givenSize);
    givenStack = nullptr;
}

}  // namespace

void WatchEndingSignals(void (*before)()) {
    runBefore = before;
    GiveAlternateStack();
    struct sigaction action {};
    action.sa_sigaction = &OnEndingSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    sigfillset(&action.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction current {};
        if (!EndsByDefault(signal) || sigaction(signal, nullptr, &current) != 0) {
            continue;
        }
        const bool byDefault = current.sa_handler == SIG_DFL;
        if (current.sa_handler == SIG_IGN || (!byDefault && !IsCrash(signal))) {
            continue;
        }
        previous[signal] = current;
        if (sigaction(signal, &action, nullptr) == 0) {
            replaced[signal] = true;
        }
    }
}

void RestoreEndingSignals() {
    for (int signal = 1; signal < NSIG; ++signal) {
        if (!replaced[signal].exchange(false)) {
            continue;
        }
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) &&
            current.sa_sigaction == &OnEndingSignal) {
            sigaction(signal, &previous[signal], nullptr);
        }
    }
}

void StopWatchingEndingSignals() {
    RestoreEndingSignals();
    TakeBackAlternateStack();
    runBefore = nullptr;
}

}  // namespace fw
