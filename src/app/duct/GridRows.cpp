// The two row operations of the string grids, written against any grid of the window.
#include "GridRows.h"

#include "ControlTable.h"

namespace flowsizer {
namespace {

int ColumnCount(GridId grid) {
    return DeclarationOf(grid).columns;
}

} // namespace

void InsertGridRow(Controls& controls, GridId grid, int row) {
    const int count = controls.RowCount(grid);
    if (row < 0 || row > count) {
        controls.Beep();
        return;
    }
    const int columns = ColumnCount(grid);
    controls.SetRowCount(grid, count + 1);
    for (int column = 0; column < columns; ++column) {
        controls.SetCell(grid, count, column, " ");
    }
    if (row < count) {
        controls.MoveRow(grid, count, row);
    }
}

void DeleteGridRow(Controls& controls, GridId grid, int row) {
    const int count = controls.RowCount(grid);
    if (row <= 0 || row >= count) {
        controls.Beep();
        return;
    }
    const int columns = ColumnCount(grid);
    const int last = count - 1;
    if (row < last) {
        controls.MoveRow(grid, row, last);
    }
    // A grid that keeps the texts of dropped rows would show them again when it grows.
    for (int column = 0; column < columns; ++column) {
        controls.SetCell(grid, last, column, "");
    }
    controls.SetRowCount(grid, last);
}

} // namespace flowsizer
