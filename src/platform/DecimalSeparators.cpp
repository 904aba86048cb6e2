// The process-wide decimal separators.
#include "DecimalSeparators.h"

namespace flowsizer {
namespace {

// Holds both separators in plain variables without locking, each a point until its setter runs;
// WithUserSeparator reads the user's one when called, so texts made before a change keep the old
// separator.
char userSeparator = '.';
std::string systemSeparator = ".";

} // namespace

char UserDecimalSeparator() {
    return userSeparator;
}
void SetUserDecimalSeparator(char separator) {
    userSeparator = separator;
}

std::string WithUserSeparator(std::string text) {
    for (char& c : text) {
        if (c == '.') {
            c = userSeparator;
        }
    }
    return text;
}

std::string SystemDecimalSeparator() {
    return systemSeparator;
}
void SetSystemDecimalSeparator(const std::string& separator) {
    systemSeparator = separator;
}

} // namespace flowsizer
