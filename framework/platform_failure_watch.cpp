#include "framework/platform_failure_watch.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "framework/platform_failure_reasons.h"
#include "framework/runtime.h"

namespace fw {
namespace {

// Guards the active watch and everything in it, and where a message goes
// that arrives when no watch is active any more: Qt may already have read
// the watch's handler when the watch puts the previous one back. Nobody
// calls out while holding it.
std::mutex watchMutex;
PlatformFailureWatch* activeWatch = nullptr;
unsigned long watchesBegun = 0;
QtMessageHandler handOnTo = nullptr;

// The messages being handed into the capture now, from any thread, and how
// many have begun there: a message's bytes are told from those of others
// only where it was written alone.
std::atomic<int> writing{0};
std::atomic<unsigned long> begun{0};

// The lines of raw output that the failure's reasons do not already say.
void KeepRaw(std::string_view raw, const PlatformFailure& failure, std::string& kept) {
    while (!raw.empty()) {
        const std::size_t newline = raw.find('\n');
        const std::size_t length = newline == std::string_view::npos ? raw.size() : newline + 1;
        const std::string_view line = raw.substr(0, length);
        if (newline == std::string_view::npos ||
            !failure.ExplainsRawLine(line.substr(0, newline))) {
            kept += line;
        }
        raw.remove_prefix(length);
    }
}

}  // namespace

PlatformFailureWatch::PlatformFailureWatch(const char* argv0) {
    if (argv0 && *argv0) {
        programName_ = std::filesystem::path(argv0).filename().string();
    }
    const std::lock_guard<std::mutex> lock(watchMutex);
    if (activeWatch) {
        return;
    }
    capture_.emplace();
    previous_ = qInstallMessageHandler(&PlatformFailureWatch::Handle);
    handOnTo = previous_;
    activeWatch = this;
    ++watchesBegun;
}

PlatformFailureWatch::~PlatformFailureWatch() {
    if (!capture_) {
        return;
    }
    std::vector<Said> held;
    {
        const std::lock_guard<std::mutex> lock(watchMutex);
        qInstallMessageHandler(previous_);
        activeWatch = nullptr;
        // A platform came up: what was said on the way is ordinary talk.
        if (!discarded_) {
            held = HandBack(PlatformFailure{{}, std::vector<bool>(said_.size(), false)});
        }
    }
    for (const Said& message : held) {
        HandOn(message);
    }
}

void PlatformFailureWatch::Handle(QtMsgType type, const QMessageLogContext& context,
                                  const QString& text) {
    Lock lock(watchMutex);
    PlatformFailureWatch* const watch = activeWatch;
    if (!watch) {
        const QtMessageHandler to = handOnTo;
        lock.unlock();
        if (to) {
            to(type, context, text);
        }
        return;
    }
    if (type == QtFatalMsg) {
        watch->Fail(lock, context, text);
    }
    watch->Take(lock, type, context, text);
}

void PlatformFailureWatch::Take(Lock& lock, QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    Said said{type,
              context.file ? context.file : "",
              context.line,
              context.function ? context.function : "",
              context.category ? std::optional<std::string>(context.category) : std::nullopt,
              text};
    const QtMessageHandler to = previous_;
    if (discarded_) {
        lock.unlock();
        if (to && !RefusalExplains(ReportOf(said))) {
            to(type, context, text);
        }
        return;
    }
    const std::size_t index = said_.size();
    said_.push_back(std::move(said));
    if (!capture_->Active()) {
        return;
    }
    // Handed on at once into the capture, where it keeps its place among
    // what other threads and libraries write.
    const unsigned long watch = watchesBegun;
    lock.unlock();
    const unsigned long mine = ++begun;
    bool alone = ++writing == 1;
    const std::size_t begin = StderrCapture::Taken();
    if (to) {
        to(type, context, text);
    }
    const std::size_t end = StderrCapture::Taken();
    alone = alone && begun == mine;
    --writing;
    lock.lock();
    if (alone && activeWatch == this && watchesBegun == watch) {
        said_[index].placed = true;
        said_[index].begin = begin;
        said_[index].end = end;
    }
}

void PlatformFailureWatch::Discard() {
    std::vector<Said> held;
    {
        const std::lock_guard<std::mutex> lock(watchMutex);
        if (!capture_ || discarded_) {
            return;
        }
        discarded_ = true;
        PlatformFailure refusal;
        for (const QtReport& report : Reports()) {
            refusal.explained.push_back(RefusalExplains(report));
        }
        held = HandBack(refusal);
    }
    for (const Said& message : held) {
        HandOn(message);
    }
}

void PlatformFailureWatch::Fail(Lock& lock, const QMessageLogContext& context,
                                const QString& fatalText) {
    const PlatformFailure failure = ExplainPlatformFailure(Reports(), fatalText);
    // What the watch cannot put in its own words goes out as it was written,
    // so that nothing that explains the failure is lost.
    const std::vector<Said> held = HandBack(failure);
    // The watch may end in another thread from here on.
    const QtMessageHandler to = previous_;
    const std::string prefix = programName_.empty() ? "" : programName_ + ": ";
    lock.unlock();
    for (const Said& message : held) {
        HandOn(to, message);
    }
    QStringList reasons = failure.reasons;
    if (reasons.isEmpty()) {
        if (to) {
            to(QtCriticalMsg, context, fatalText);
        }
        reasons << "Qt could not bring up its window platform";
    }
    std::fflush(nullptr);
    StderrCapture::Write(prefix + "cannot start: " + reasons.join("; ").toStdString() + "\n");
    std::_Exit(kCannotStartExitCode);
}

std::vector<PlatformFailureWatch::Said> PlatformFailureWatch::HandBack(
    const PlatformFailure& failure) {
    if (capture_->Active()) {
        const std::string held = capture_->Held();
        capture_->HandBack(Unexplained(held, failure), held.size());
        said_.clear();
        return {};
    }
    std::vector<Said> unexplained;
    for (std::size_t i = 0; i < said_.size(); ++i) {
        if (!failure.explained[i]) {
            unexplained.push_back(said_[i]);
        }
    }
    said_.clear();
    return unexplained;
}

QtReport PlatformFailureWatch::ReportOf(const Said& message) {
    return {message.type, message.category.value_or(""), message.text};
}

std::vector<QtReport> PlatformFailureWatch::Reports() const {
    std::vector<QtReport> reports;
    for (const Said& message : said_) {
        reports.push_back(ReportOf(message));
    }
    return reports;
}

std::string PlatformFailureWatch::Unexplained(const std::string& captured,
                                              const PlatformFailure& failure) const {
    std::string kept;
    std::size_t at = 0;
    for (std::size_t i = 0; i < said_.size(); ++i) {
        const Said& message = said_[i];
        // A message written alongside others has no place of its own: it
        // goes out with what surrounds it.
        if (!message.placed || message.begin < at || message.end < message.begin ||
            message.end > captured.size()) {
            continue;
        }
        KeepRaw(std::string_view(captured).substr(at, message.begin - at), failure, kept);
        if (!failure.explained[i]) {
            kept.append(captured, message.begin, message.end - message.begin);
        }
        at = message.end;
    }
    KeepRaw(std::string_view(captured).substr(at), failure, kept);
    return kept;
}

void PlatformFailureWatch::HandOn(QtMessageHandler to, const Said& message) {
    if (!to) {
        return;
    }
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category ? message.category->c_str() : nullptr);
    to(message.type, context, message.text);
}

}  // namespace fw
