// Counts the nesting of a recursive stage and raises an EParseError past a limit.
#pragma once

#include "ParseError.h"

#include <string>

namespace flowsizer {

class NestingGuard {
public:
    NestingGuard(int& depth, int limit, const char* message) : depth_(depth) {
        if (depth_ >= limit) {
            RaiseParseError(message);
        }
        ++depth_;
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

} // namespace flowsizer
