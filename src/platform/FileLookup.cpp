// Case-insensitive file lookup in one directory.
#include "FileLookup.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace flowsizer {
namespace {

// Tries the exact spelling first and scans the directory only when that fails, so an exact match
// wins over names that differ in case. Errors while checking or scanning end the search quietly,
// and the exact path is returned.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& directory,
                                           const std::string& name) {
    const std::filesystem::path exact = directory / name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    // The iterator needs "." to open the current directory, but the result is still built on the
    // empty path and stays a bare file name.
    const std::filesystem::path folder = directory.empty() ? "." : directory;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (EqualIgnoringAsciiCase(it->path().filename().string(), name)) {
            return directory / it->path().filename();
        }
    }
    return exact;
}

} // namespace flowsizer
