// The results the window shows, as tables to copy or export: the results grid, the
// heater piping unit and the supply-air calculation, each with its captions and the
// texts exactly as the window shows them.
#pragma once

#include "Controls.h"
#include "report/ReportTable.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace flowsizer {

// Cells of the results grid as (row, column); row 0 and column 0 are its captions.
using GridCells = std::set<std::pair<int, int>>;

// The selected cells of `DuctSG` under their column captions, each row after its own
// caption; the whole grid when nothing is selected.
ReportTable ResultsGridTable(const Controls& controls, const GridCells& selected = {});

// The fields of the group "Узел обвязки": caption with unit, text.
ReportTable HeaterTable(const Controls& controls);

// The fields of the group "Расчет приточного воздуха": caption with unit, text.
ReportTable SupplyAirTable(const Controls& controls);

// The selected item's text of a radio group, empty when none is selected.
std::string SelectedItemText(const Controls& controls, RadioGroupId group);

// All three, in the order the window shows them.
std::vector<ReportTable> ResultTables(const Controls& controls);

} // namespace flowsizer
