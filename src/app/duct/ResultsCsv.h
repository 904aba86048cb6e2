// The window's results written to a CSV file.
#pragma once

#include "Controls.h"

#include <filesystem>

namespace flowsizer {

// Writes the results grid, the heater piping unit and the supply-air calculation as
// CSV. The file is replaced only once the new one is complete: a place that cannot be
// written raises EInOutError naming it and leaves any file there as it was.
void ExportResultsCsv(const Controls& controls, const std::filesystem::path& file);

} // namespace flowsizer
