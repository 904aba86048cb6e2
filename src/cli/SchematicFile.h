// The network's schematic saved as the SVG or PDF file its name asks for.
#pragma once

#include "network/NetworkCalculation.h"

#include <filesystem>
#include <string>

namespace flowsizer {

// An empty text, or what went wrong and where: a name that is not .svg or .pdf, a place
// that cannot be written. Numbers use `separator`. Needs the application object.
std::string WriteSchematic(const NetworkProject& project, const NetworkResult& result,
                           char separator, const std::string& title,
                           const std::filesystem::path& file);

} // namespace flowsizer
