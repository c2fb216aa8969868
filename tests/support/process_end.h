#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <string_view>

// For the tests of how a process ends, in a child of its own: writing to a
// descriptor whatever it is now, and reading the end's status.

// Set where the tests are built with the sanitizers, whose reports end a
// process their own way.
#if defined(__SANITIZE_ADDRESS__)
#define NERQ_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NERQ_TEST_SANITIZED 1
#endif
#endif

inline void WriteTo(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

inline bool KilledBy(int status, int signal) {
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}
