// Inserting and deleting rows of a string grid: positions, blank cells, beeps.
#include "app/duct/GridRows.h"
#include "app/duct/StoredControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flowsizer {
namespace {

// The results grid has three columns; the row operations work on any grid.
constexpr GridId kGrid = Ctl::DuctSG;
constexpr int kColumns = 3;

// A grid whose every cell holds its row's label: "c" for the caption row, then "1", "2", ...
StoredControls GridWithRows(int dataRows) {
    StoredControls controls;
    controls.SetRowCount(kGrid, dataRows + 1);
    for (int row = 0; row <= dataRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            controls.SetCell(kGrid, row, column, row == 0 ? "c" : std::to_string(row));
        }
    }
    return controls;
}

// Each row's label, after checking that all cells of the row moved together.
std::vector<std::string> RowLabels(const StoredControls& controls) {
    std::vector<std::string> labels;
    for (int row = 0; row < controls.RowCount(kGrid); ++row) {
        const std::string label = controls.Cell(kGrid, row, 0);
        for (int column = 1; column < kColumns; ++column) {
            EXPECT_EQ(controls.Cell(kGrid, row, column), label) << "row " << row;
        }
        labels.push_back(label);
    }
    return labels;
}

struct RowCase {
    const char* what;
    int row;
    std::vector<std::string> labels;
    bool beeps;
};

TEST(GridRowsTest, InsertGridRowPutsABlankRowBeforeTheGivenRow) {
    const std::vector<RowCase> cases = {
        {"inside", 2, {"c", "1", " ", "2", "3"}, false},
        {"before the last row", 3, {"c", "1", "2", " ", "3"}, false},
        {"at the row count: appended", 4, {"c", "1", "2", "3", " "}, false},
        {"before the caption row, which moves down", 0, {" ", "c", "1", "2", "3"}, false},
        {"below 0", -1, {"c", "1", "2", "3"}, true},
        {"beyond the row count", 5, {"c", "1", "2", "3"}, true},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoredControls controls = GridWithRows(3);
        InsertGridRow(controls, kGrid, c.row);
        EXPECT_EQ(RowLabels(controls), c.labels);
        EXPECT_EQ(controls.Notices(),
                  c.beeps ? std::vector<std::string>{"beep"} : std::vector<std::string>{});
    }
}

TEST(GridRowsTest, DeleteGridRowMovesTheLaterRowsUpAndNeverTheCaptionRow) {
    const std::vector<RowCase> cases = {
        {"the first data row", 1, {"c", "2", "3"}, false},
        {"the last row", 3, {"c", "1", "2"}, false},
        {"the caption row", 0, {"c", "1", "2", "3"}, true},
        {"below 0", -1, {"c", "1", "2", "3"}, true},
        {"at the row count", 4, {"c", "1", "2", "3"}, true},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoredControls controls = GridWithRows(3);
        DeleteGridRow(controls, kGrid, c.row);
        EXPECT_EQ(RowLabels(controls), c.labels);
        EXPECT_EQ(controls.Notices(),
                  c.beeps ? std::vector<std::string>{"beep"} : std::vector<std::string>{});
    }
}

} // namespace
} // namespace flowsizer
