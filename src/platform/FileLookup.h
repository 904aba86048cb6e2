// Finding a file by name without regard to letter case.
#pragma once

#include <filesystem>
#include <string>

namespace flowsizer {

// The path of `name` in `directory`: an existing entry whose name matches without
// regard to ASCII letter case, or directory / name when none exists.
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& directory,
                                           const std::string& name);

} // namespace flowsizer
