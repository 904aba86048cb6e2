// A grid of plain texts whose first row and first column are fixed captions: drawn
// in the button colour and not editable; every other cell is editable. Rows are 18
// pixels high.
#pragma once

#include <QString>
#include <QTableWidget>

#include <initializer_list>

namespace flowsizer {

class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    StringGrid(int columns, int rows, QWidget* parent);

    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    void SetRows(int rows);
    // Cell sizes without the grid line.
    void SetColumnWidths(std::initializer_list<int> widths);
    void SetRowHeight(int row, int height);
    // Moves the texts of row `from` to row `to`; the rows between shift by one.
    void MoveRow(int from, int to);

private:
    QTableWidgetItem* CellItem(int row, int column);
    void FormatCell(QTableWidgetItem& item, bool fixed) const;
};

} // namespace flowsizer
