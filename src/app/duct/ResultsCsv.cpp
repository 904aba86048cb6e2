// CSV export of the window's results.
#include "ResultsCsv.h"

#include "ResultTables.h"

#include "report/ExportFile.h"
#include "report/TableText.h"

namespace flowsizer {

void ExportResultsCsv(const Controls& controls, const std::filesystem::path& file) {
    WriteExportFile(file, CsvText(ResultTables(controls)));
}

} // namespace flowsizer
