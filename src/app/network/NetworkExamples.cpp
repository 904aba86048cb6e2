// The example projects shipped with the program.
#include "NetworkExamples.h"

#include "app/kit/FilePlaces.h"

#include <algorithm>

namespace flowsizer {

std::filesystem::path NetworkExamplesFolder(const std::filesystem::path& programFolder) {
    std::filesystem::path installed = InstalledCatalogueFolder(programFolder) / "examples";
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) {
        return installed;
    }
    return FLOWSIZER_SOURCE_EXAMPLES;
}

std::vector<std::filesystem::path> NetworkExamples(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> examples;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        if (entry->path().extension() == ".fsnet" && entry->is_regular_file(kind)) {
            examples.push_back(entry->path());
        }
    }
    std::sort(examples.begin(), examples.end());
    return examples;
}

} // namespace flowsizer
