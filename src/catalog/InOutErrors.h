// The I/O errors of the catalogue files, from the system's error numbers.
#pragma once

#include "platform/Errors.h"

namespace flowsizer {

// "The specified file was not found", "File access denied", "Disk full" or "I/O error %d".
EInOutError InOutErrorOf(int systemError);
EInOutError InvalidNumericInput();

} // namespace flowsizer
