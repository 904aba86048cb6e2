// The I/O errors of the files we read and write, from the system's error numbers.
#pragma once

#include "Errors.h"

#include <string>

namespace flowsizer {

// "The specified file was not found", "File access denied", "Disk full" or "I/O error %d".
EInOutError InOutErrorOf(int systemError);
EInOutError InvalidNumericInput();

// What went wrong, in Russian words, for the windows that speak Russian about their files;
// an error of our own keeps its message.
std::string InOutErrorInWords(const EInOutError& error);

} // namespace flowsizer
