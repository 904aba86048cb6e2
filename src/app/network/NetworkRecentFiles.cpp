// Recent network projects as the keys Recent1, Recent2, ... of the [NetworkWindow] section.
#include "NetworkRecentFiles.h"

#include "NetworkWindowPlacement.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <string>

namespace flowsizer {
namespace {

std::string RecentKey(std::size_t index) {
    return "Recent" + std::to_string(index + 1);
}

// One spelling per file, so that a file reached two ways is listed once.
std::filesystem::path Normal(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? file : absolute).lexically_normal();
}

} // namespace

std::vector<std::filesystem::path> ReadRecentFiles(const std::filesystem::path& settingsFile) {
    const IniFile ini(settingsFile);
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < kMostRecentFiles; ++i) {
        const auto file = ini.ReadText(kNetworkWindowSection, RecentKey(i));
        if (file && !file->empty()) {
            files = WithoutFile(std::move(files), *file);
            files.emplace_back(*file);
        }
    }
    return files;
}

void SaveRecentFiles(const std::filesystem::path& settingsFile,
                     const std::vector<std::filesystem::path>& files) {
    IniFile ini(settingsFile);
    for (std::size_t i = 0; i < kMostRecentFiles; ++i) {
        // A key left empty rather than removed: the file keeps its other lines as they are.
        // A name is quoted: it may hold line breaks and end in blanks.
        if (i < files.size()) {
            ini.WriteText(kNetworkWindowSection, RecentKey(i), files[i].string());
        } else {
            ini.WriteString(kNetworkWindowSection, RecentKey(i), std::string());
        }
    }
    ini.Save();
}

std::vector<std::filesystem::path> WithRecentFile(std::vector<std::filesystem::path> files,
                                                  const std::filesystem::path& file) {
    files = WithoutFile(std::move(files), file);
    files.insert(files.begin(), Normal(file));
    if (files.size() > kMostRecentFiles) {
        files.resize(kMostRecentFiles);
    }
    return files;
}

std::vector<std::filesystem::path> WithoutFile(std::vector<std::filesystem::path> files,
                                               const std::filesystem::path& file) {
    const std::filesystem::path normal = Normal(file);
    std::erase_if(files, [&normal](const std::filesystem::path& f) { return Normal(f) == normal; });
    return files;
}

} // namespace flowsizer
