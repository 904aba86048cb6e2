// The date a note is printed with.
#include "NoteDocument.h"

#include <ctime>

namespace flowsizer {

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%d.%m.%Y", &local)};
}

} // namespace flowsizer
