// Cells of the string grids as table items, created when first written.
#include "StringGrid.h"

#include <QHeaderView>

#include <algorithm>
#include <stdexcept>

namespace flowsizer {
namespace {

// Sizes of cells are given without the grid line, which each row and column adds.
constexpr int kGridLine = 1;
constexpr int kRowHeight = 18 + kGridLine;

} // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    // Tab and Shift+Tab leave the grid for the next control; the arrows move between cells.
    setTabKeyNavigation(false);
    setColumnCount(columns);
    SetRows(rows);
}

QString StringGrid::CellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        throw std::out_of_range("Grid cell out of range: " + objectName().toStdString());
    }
    const QTableWidgetItem* cell = item(row, column);
    return cell == nullptr ? QString() : cell->text();
}

void StringGrid::SetCellText(int row, int column, const QString& text) {
    CellItem(row, column)->setText(text);
}

QTableWidgetItem* StringGrid::CellItem(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        throw std::out_of_range("Grid cell out of range: " + objectName().toStdString());
    }
    if (QTableWidgetItem* cell = item(row, column)) {
        return cell;
    }
    auto* cell = new QTableWidgetItem;
    FormatCell(*cell, row == 0 || column == 0);
    setItem(row, column, cell);
    return cell;
}

void StringGrid::FormatCell(QTableWidgetItem& item, bool fixed) const {
    if (fixed) {
        item.setFlags(Qt::ItemIsEnabled);
        item.setBackground(palette().button());
    } else {
        item.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

void StringGrid::SetRows(int rows) {
    const int oldRows = rowCount();
    setRowCount(std::max(rows, 0));
    for (int row = oldRows; row < rowCount(); ++row) {
        // Empty cells are drawn like written ones: the fixed ones in the button colour.
        for (int column = 0; column < columnCount(); ++column) {
            CellItem(row, column);
        }
    }
}

void StringGrid::SetColumnWidths(std::initializer_list<int> widths) {
    int column = 0;
    for (const int width : widths) {
        setColumnWidth(column++, width + kGridLine);
    }
}

void StringGrid::SetRowHeight(int row, int height) {
    setRowHeight(row, height + kGridLine);
}

void StringGrid::MoveRow(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount()) {
        throw std::out_of_range("Grid row out of range: " + objectName().toStdString());
    }
    const int step = to > from ? 1 : -1;
    for (int column = 0; column < columnCount(); ++column) {
        const QString moved = CellText(from, column);
        for (int row = from; row != to; row += step) {
            SetCellText(row, column, CellText(row + step, column));
        }
        SetCellText(to, column, moved);
    }
}

} // namespace flowsizer
