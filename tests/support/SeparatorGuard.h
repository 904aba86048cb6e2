// Sets the user's decimal separator for the lifetime of a test scope.
#pragma once

#include "platform/DecimalSeparators.h"

namespace flowsizer {

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : saved_(UserDecimalSeparator()) {
        SetUserDecimalSeparator(separator);
    }
    ~SeparatorGuard() { SetUserDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char saved_;
};

} // namespace flowsizer
