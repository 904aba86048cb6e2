// Writing an exported file whole or not at all.
#pragma once

#include <filesystem>
#include <string_view>

namespace flowsizer {

// Puts `content` in `file` through a temporary file beside it. When the place cannot be
// written, raises EInOutError naming the file and the reason; any file already there
// keeps its content.
void WriteExportFile(const std::filesystem::path& file, std::string_view content);

} // namespace flowsizer
