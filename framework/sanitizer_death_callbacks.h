#pragma once

namespace fw {

// Has every sanitizer runtime in the process call `callback` as it ends the
// process after a report (nullptr: none). A sanitizer ends the process with
// _exit() unless told to abort, past every signal handler and exit handler.
// Where no sanitizer is linked in, it does nothing.
void SetSanitizerDeathCallbacks(void (*callback)());

}  // namespace fw
