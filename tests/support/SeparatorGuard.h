// Set the decimal separators for the lifetime of a test scope.
#pragma once

#include "platform/DecimalSeparators.h"

#include <string>

namespace flowsizer {

using SeparatorGuard = UserDecimalSeparatorScope;

// Both the user's separator and the system default locale's.
class SeparatorsGuard {
public:
    SeparatorsGuard(char user, const std::string& system)
        : user_(user), savedSystem_(SystemDecimalSeparator()) {
        SetSystemDecimalSeparator(system);
    }
    ~SeparatorsGuard() { SetSystemDecimalSeparator(savedSystem_); }
    SeparatorsGuard(const SeparatorsGuard&) = delete;
    SeparatorsGuard& operator=(const SeparatorsGuard&) = delete;

private:
    SeparatorGuard user_;
    std::string savedSystem_;
};

} // namespace flowsizer
