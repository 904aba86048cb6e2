// The network projects opened or saved last, kept in the network window's section of the
// settings file, newest first.
#pragma once

#include <filesystem>
#include <vector>

namespace flowsizer {

inline constexpr std::size_t kMostRecentFiles = 8;

// What the settings file lists; a missing or unreadable file lists nothing.
std::vector<std::filesystem::path> ReadRecentFiles(const std::filesystem::path& settingsFile);
// Writes the list, keeping every other line of the file. Raises EIniFileError when the
// file cannot be written.
void SaveRecentFiles(const std::filesystem::path& settingsFile,
                     const std::vector<std::filesystem::path>& files);

// `files` with `file` first, once, and no more than kMostRecentFiles.
std::vector<std::filesystem::path> WithRecentFile(std::vector<std::filesystem::path> files,
                                                  const std::filesystem::path& file);
std::vector<std::filesystem::path> WithoutFile(std::vector<std::filesystem::path> files,
                                               const std::filesystem::path& file);

} // namespace flowsizer
