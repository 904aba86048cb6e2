// The program's version as the build states it, and the title made of it.
#pragma once

namespace flowsizer {

// "2.5": the project's version in the build files.
const char* ProgramVersion();
// "Flowsizer 2.5": the title of the program's windows, message boxes and documents.
const char* ApplicationTitle();

} // namespace flowsizer
