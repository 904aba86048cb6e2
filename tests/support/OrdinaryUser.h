// Runs a piece of a test without the superuser's rights, so folder and file permissions
// apply even when the tests run as root.
#pragma once

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace flowsizer {

inline constexpr unsigned kNobody = 65534;

// As root: in a child process switched to the user and group "nobody" (the files it should
// reach must be open to others). Otherwise: here. True when `action` returned true; an
// exception counts as false.
inline bool AsOrdinaryUser(const std::function<bool()>& action) {
    const auto run = [&action] {
        try {
            return action();
        } catch (...) {
            return false;
        }
    };
    if (::geteuid() != 0) {
        return run();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Nothing may leave the child but its exit status, or it would go on running tests.
        const bool done = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 &&
                          ::setuid(kNobody) == 0 && run();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace flowsizer
