// The date a note is printed with.
#include "NoteDocument.h"

#include <cstdio>
#include <ctime>

namespace flowsizer {

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

} // namespace flowsizer
