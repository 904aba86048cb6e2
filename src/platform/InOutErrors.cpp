// Mapping of system error numbers to the I/O messages and codes the program shows.
#include "InOutErrors.h"

#include <cerrno>
#include <string>

namespace flowsizer {

EInOutError InOutErrorOf(int systemError) {
    switch (systemError) {
    case ENOENT:
        return EInOutError("The specified file was not found", 2);
    case EACCES:
    case EPERM:
    case EROFS:
        return EInOutError("File access denied", 5);
    case ENOSPC:
    case EDQUOT:
        return EInOutError("Disk full", 112);
    default:
        return EInOutError("I/O error " + std::to_string(systemError), systemError);
    }
}

EInOutError InvalidNumericInput() {
    return EInOutError("Invalid numeric input", 106);
}

} // namespace flowsizer
