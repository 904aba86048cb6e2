// The I/O errors of the files we read and write, from the system's error numbers.
#pragma once

#include "Errors.h"

namespace flowsizer {

// "The specified file was not found", "File access denied", "Disk full" or "I/O error %d".
EInOutError InOutErrorOf(int systemError);
EInOutError InvalidNumericInput();

} // namespace flowsizer
