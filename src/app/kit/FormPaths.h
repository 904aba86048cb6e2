// Where a window finds its files: the settings file and the catalogue folder.
#pragma once

#include <filesystem>

namespace flowsizer {

struct FormPaths {
    std::filesystem::path settingsFile;
    std::filesystem::path catalogueFolder;
};

} // namespace flowsizer
