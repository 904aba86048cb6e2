// Counts the nesting of a recursive stage and raises an EParseError past a limit.
#pragma once

#include "ParseError.h"

#include <string>

namespace flowsizer {

class TNestingGuard {
public:
    TNestingGuard(int& depth, int limit, const char* message) : depth_(depth) {
        if (depth_ >= limit) {
            RaiseParseError(message);
        }
        ++depth_;
    }
    ~TNestingGuard() { --depth_; }
    TNestingGuard(const TNestingGuard&) = delete;
    TNestingGuard& operator=(const TNestingGuard&) = delete;

private:
    int& depth_;
};

} // namespace flowsizer
