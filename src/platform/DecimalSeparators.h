// The two process-wide decimal separators: the user's (numbers in fields) and the
// system default locale's (asked for by the key filter). Set once at start-up.
#pragma once

#include <string>

namespace flowsizer {

char UserDecimalSeparator();
void SetUserDecimalSeparator(char separator);

// A fixed text whose decimal points become the user's separator, as the numbers on screen.
std::string WithUserSeparator(std::string text);

// The user's separator set for the lifetime of a scope, for texts that carry their own.
class UserDecimalSeparatorScope {
public:
    explicit UserDecimalSeparatorScope(char separator) : saved_(UserDecimalSeparator()) {
        SetUserDecimalSeparator(separator);
    }
    ~UserDecimalSeparatorScope() { SetUserDecimalSeparator(saved_); }
    UserDecimalSeparatorScope(const UserDecimalSeparatorScope&) = delete;
    UserDecimalSeparatorScope& operator=(const UserDecimalSeparatorScope&) = delete;

private:
    char saved_;
};

// May be empty when the system could not tell it.
std::string SystemDecimalSeparator();
void SetSystemDecimalSeparator(const std::string& separator);

} // namespace flowsizer
