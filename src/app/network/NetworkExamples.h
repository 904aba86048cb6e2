// The example projects shipped with the program, for «Файл → Примеры».
#pragma once

#include <filesystem>
#include <vector>

namespace flowsizer {

// The examples of an installation (share/flowsizer/examples beside the program's bin/), or
// of the source tree the program was built from when it runs from its build.
std::filesystem::path NetworkExamplesFolder(const std::filesystem::path& programFolder);

// The projects (*.fsnet) in `folder`, by name; none when there is no such folder.
std::vector<std::filesystem::path> NetworkExamples(const std::filesystem::path& folder);

} // namespace flowsizer
