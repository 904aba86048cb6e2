// The network window's schematic: what it draws of the table as it stands, and which row
// a section of the drawing is, both ways, so a choice in one is shown in the other.
#pragma once

#include "NetworkWindowLogic.h"

#include "schematic/SchematicContent.h"

#include <optional>

namespace flowsizer {

// The rows as a tree with the last calculation's results, numbers with the user's separator.
SchematicContent WindowSchematicContent(const NetworkWindowLogic& logic);

// The row (from 0) whose «№» is `id`; none when no row has it.
std::optional<int> RowOfSection(const NetworkWindowLogic& logic, int id);
// The number in the row's «№»; none when it does not read.
std::optional<int> SectionOfRow(const NetworkWindowLogic& logic, int row);

} // namespace flowsizer
