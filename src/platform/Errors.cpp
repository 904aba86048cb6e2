// The error box text rule shared by every window that reports an error.
#include "Errors.h"

namespace flowsizer {

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

} // namespace flowsizer
