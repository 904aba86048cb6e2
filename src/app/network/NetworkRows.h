// The rows of the network window: each section's inputs as the texts of its cells, and
// the texts turned back into a project to calculate and to save.
#pragma once

#include "NetworkColumns.h"

#include "network/NetworkIssue.h"
#include "network/NetworkProject.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace flowsizer {

struct NetworkRow {
    std::array<std::string, kNetworkInputColumns> texts;
    // What the cells do not show (the list of fittings, a maximum velocity, keys of newer
    // versions), kept through every edit of the row.
    NetworkSection section;
};

// The rows of a project's sections.
std::vector<NetworkRow> RowsOfProject(std::vector<NetworkSection> sections);
// A new section numbered `id`: round, «авто», steel, no local losses.
NetworkRow NewNetworkRow(int id);

// The text a cell keeps when the user types `text`: the one spelling of a shape, a
// material and «авто» that the reader knows, anything else as typed.
std::string CanonicalCellText(int column, const std::string& text);

// The shape of a shape cell's text; nullopt for a text the reader does not know.
std::optional<SectionShape> ShapeOfCellText(const std::string& text);
// The material of a material cell's text: a material's name or its number from 0; nullopt
// for any other text.
std::optional<int> MaterialOfCellText(const std::string& text);
// Every text a shape cell or a material cell can hold: the values the project file accepts.
std::vector<std::string> ShapeCellTexts();
std::vector<std::string> MaterialCellTexts();

// A row's problem that the calculation cannot name: a number, a next, a shape or a
// material that cannot be read.
struct RowIssue {
    int row = 0; // from 0
    std::string text;
};

struct RowsProject {
    NetworkProject project;
    std::vector<RowIssue> issues;
    std::set<int> invalid; // the ids of the rows with issues
};

// The section of one row (numbered from 0), its problems added to `issues`.
NetworkSection SectionOfRow(const NetworkRow& row, int rowNumber, std::vector<RowIssue>& issues);

// `base` with the rows as its sections.
RowsProject ProjectOfRows(const NetworkProject& base, const std::vector<NetworkRow>& rows);

// True when every cell of the two tables has the same text.
bool SameTexts(const std::vector<NetworkRow>& a, const std::vector<NetworkRow>& b);

// The number a cell's text gives a section or its next: an integer above 0, as the project
// reads it ("05" is 5); nullopt for any other text.
std::optional<int> RowIdOfText(const std::string& text);

// Numbers for new rows: one above the largest number taken, and once that is the largest
// int, the smallest number not taken.
class NewRowIds {
public:
    explicit NewRowIds(const std::vector<NetworkRow>& rows = {});
    // The row's number, when it reads, is taken.
    void Take(const NetworkRow& row);
    int Next();

private:
    void Take(int id);

    std::vector<int> taken_; // every number taken while the next one was above them all
    std::set<int> used_;     // every number taken, once the largest int was reached
    int largest_ = 0;
    int smallestFree_ = 1;
};

} // namespace flowsizer
