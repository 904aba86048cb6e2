// The rows read as saving reads them; a row is found by the number its «№» cell holds.
#include "NetworkSchematic.h"

#include "NetworkColumns.h"
#include "NetworkRows.h"

#include "platform/DecimalSeparators.h"

namespace flowsizer {

SchematicContent WindowSchematicContent(const NetworkWindowLogic& logic) {
    return SchematicContentOf(logic.Project().project, logic.Result(), UserDecimalSeparator());
}

std::optional<int> RowOfSection(const NetworkWindowLogic& logic, int id) {
    for (int row = 0; row < logic.RowCount(); ++row) {
        if (SectionOfRow(logic, row) == id) {
            return row;
        }
    }
    return std::nullopt;
}

std::optional<int> SectionOfRow(const NetworkWindowLogic& logic, int row) {
    if (row < 0 || row >= logic.RowCount()) {
        return std::nullopt;
    }
    return RowIdOfText(logic.EditText(row, ColumnIndex(NetworkColumn::Id)));
}

} // namespace flowsizer
