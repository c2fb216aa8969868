#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/stderr_capture.h"

namespace fw {

struct PlatformFailure;
struct QtReport;

// Kept alive while the window platform comes up: the construction of the
// application and the check that its windows can be shown. Qt reports a
// window platform that it cannot start (no display, a display without a
// server, an unknown platform name) as a fatal message and then aborts,
// leaving a core. The watch turns that report into one line on standard
// error that says what is wrong and ends the process at once with the
// start-up failure code: nothing of the runtime is up yet that could be
// shut down.
//
// Everything written to standard error meanwhile, Qt's messages and what
// other libraries write there themselves, is held back until the outcome is
// known. If the platform comes up and can show windows, it is handed on
// unchanged, in its order, when the watch ends; if the start is refused,
// what the refusal's own words say is left out, so that without debug
// output the user reads that one line alone; a process that dies meanwhile
// shows it all before it dies.
//
// Qt's messages may come from any thread, also while a watch ends; one
// that arrives after the end goes to the handler that was there before.
// That handler is called without any lock held, so it may itself wait for
// a thread that logs. One watch at a time: a watch made while another one
// is active does nothing.
class PlatformFailureWatch {
  public:
    // `argv0` names the program in the message; it may be null.
    explicit PlatformFailureWatch(const char* argv0);
    ~PlatformFailureWatch();

    // The start goes no further, and the runtime says why in its own line:
    // what was said on the way, or is said until the watch ends, is handed
    // on only where the refusal does not say it (RefusalExplains).
    void Discard();
    PlatformFailureWatch(const PlatformFailureWatch&) = delete;
    PlatformFailureWatch& operator=(const PlatformFailureWatch&) = delete;

  private:
    struct Said {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::optional<std::string> category;
        QString text;
        // Where the handler before the watch wrote it in the capture; known
        // only where no other message was written at the same time.
        bool placed = false;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    using Lock = std::unique_lock<std::mutex>;

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // These are called with the lock that guards the active watch, and
    // release it before they call out.
    void Take(Lock& lock, QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void Fail(Lock& lock, const QMessageLogContext& context, const QString& fatalText);
    // Hands back what was held, less what `failure` explains; where nothing
    // could be held, gives the messages that are still to be handed on.
    std::vector<Said> HandBack(const PlatformFailure& failure);
    static QtReport ReportOf(const Said& message);
    std::vector<QtReport> Reports() const;
    static void HandOn(QtMessageHandler to, const Said& message);
    void HandOn(const Said& message) const { HandOn(previous_, message); }
    // What was captured, less what the failure's reasons say.
    std::string Unexplained(const std::string& captured, const PlatformFailure& failure) const;

    std::string programName_;
    QtMessageHandler previous_ = nullptr;
    // Made only by the one watch that watches: a nested one has none.
    std::optional<StderrCapture> capture_;
    // Where the capture is not active, Qt's messages are held here and
    // handed on at the end.
    std::vector<Said> said_;
    bool discarded_ = false;
};

}  // namespace fw
