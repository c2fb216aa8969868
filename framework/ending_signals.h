#pragma once

namespace fw {

// Runs `before` ahead of every death by a signal whose default action ends
// the process: a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS), a stack overflow among them, and a signal sent to end it
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, the real-time
// signals, ...). The death then goes on as it would have gone without the
// watch: by the same signal, with a core where its default makes one, or
// through the crash handler that was there before (a sanitizer's). A signal
// that the program ignores, or handles itself where it is no crash, is
// left alone.
//
// `before` runs in a signal handler: it must be async-signal-safe. The
// handler runs on an alternate stack, which the calling thread is given
// where it has none. One watch at a time.
void WatchEndingSignals(void (*before)());

// Puts back every action that the watch replaced, where nobody has set
// another one since. Async-signal-safe.
void RestoreEndingSignals();

// Restores the actions and takes back the alternate stack that the watch
// gave the thread that began it. Not for a signal handler.
void StopWatchingEndingSignals();

}  // namespace fw
