// The version comes from the build files, given to this file alone.
#include "Version.h"

namespace flowsizer {

const char* ProgramVersion() {
    return FLOWSIZER_VERSION;
}

const char* ApplicationTitle() {
    return "Flowsizer " FLOWSIZER_VERSION;
}

} // namespace flowsizer
