#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fw {

// Takes everything that the process writes to its standard error (file
// descriptor 2) into memory while it lives: Qt's messages and the raw writes
// of any library, in the order in which they were written, so that its
// owner can decide afterwards what of it the user reads.
//
// A process that dies meanwhile loses none of it: on a signal whose default
// action ends the process (a crash, a stack overflow, Ctrl+C, kill), on
// exit() and on a sanitizer's report, what was taken is copied to the real
// standard error first, and the death goes on as it would have gone
// without the capture. Only the process that made the capture copies out,
// never a child forked meanwhile; the first thread to copy out or hand back
// owns the copy, and any other that dies meanwhile waits until it is done,
// so nothing is shown twice or cut short, and no descriptor is closed while
// a dying thread may use it. Writing the copy to a pipe that nobody reads
// does not turn the death into one by SIGPIPE.
//
// Where standard error cannot be duplicated (closed, or no descriptor free)
// or no in-memory file can be made, nothing is taken and every write goes
// straight out. Only one capture is active at a time; a second captures
// nothing.
class StderrCapture {
  public:
    StderrCapture();
    // Still active: hands back everything taken, unchanged.
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    bool Active() const { return active_; }

    // A copy of what has been taken so far.
    std::string Held() const;

    // How many bytes the active capture has taken so far, from any thread;
    // what it says once no capture is active means nothing.
    static std::size_t Taken();

    // Ends the capture: writes `shown` to the real standard error in place
    // of the first `replaced` bytes taken, then everything taken after
    // them, unchanged, and puts standard error back. What any thread writes
    // from then on comes after it all.
    void HandBack(std::string_view shown, std::size_t replaced);
    void HandBack() { HandBack({}, 0); }

    // Writes all of `bytes` to standard error, whatever descriptor 2 is now.
    static void Write(std::string_view bytes);

  private:
    bool active_ = false;
};

}  // namespace fw
