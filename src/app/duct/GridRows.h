// Inserting and deleting a row of any of the window's string grids.
#pragma once

#include "ControlIds.h"
#include "Controls.h"

namespace flowsizer {

// Inserts a row of blank cells (" ") before `row`, or appends it when `row` is the row
// count. Beeps and changes nothing when `row` is below 0 or beyond the row count.
void InsertGridRow(Controls& controls, GridId grid, int row);

// Deletes `row`; the rows after it move up. Beeps and changes nothing for the caption
// row 0, a row below it, or a row at or beyond the row count.
void DeleteGridRow(Controls& controls, GridId grid, int row);

} // namespace flowsizer
