// The catalogue editor: loading, sorting, adding, deleting and saving grid rows.
#include "Catalogues.h"
#include "GridRows.h"
#include "Handlers.h"

#include "catalog/SelectionSortOrder.h"
#include "hydraulics/DuctGeometry.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

constexpr GridId kGrid = Ctl::DuctSizesSg;
constexpr int kColumns = 4; // "№", "a(D)", "b", "F"
constexpr int kAreaColumn = 3;

// By the item of `DuctSelectionRg`, whose items are the catalogues' captions.
std::optional<CatalogueKind> CatalogueOfItem(int item) {
    if (item < 0 || item >= static_cast<int>(kCatalogueKinds.size())) {
        return std::nullopt;
    }
    return kCatalogueKinds[static_cast<std::size_t>(item)];
}

std::optional<CatalogueKind> ChosenCatalogue(const Form& form) {
    return CatalogueOfItem(form.ItemIndex(Ctl::DuctSelectionRg));
}

using RowTexts = std::array<std::string, kColumns>;

RowTexts LoadedRow(int number, const CatalogueEntry& entry, int numbersPerLine, bool millimetres) {
    const double scale = millimetres ? 1000 : 1;
    const bool twoNumbers = numbersPerLine == 2;
    const double area = twoNumbers ? RectangularArea(entry.a, entry.b) : RoundArea(entry.a);
    return {std::to_string(number), FormatGeneral(entry.a * scale),
            twoNumbers ? FormatGeneral(entry.b * scale) : "",
            FormatGeneral(RoundDecimals(area, 3))};
}

RowTexts GridRowTexts(const Controls& controls, int row) {
    RowTexts texts;
    for (int column = 0; column < kColumns; ++column) {
        texts[static_cast<std::size_t>(column)] = controls.Cell(kGrid, row, column);
    }
    return texts;
}

// The grid's data rows as saving reads them: the texts of "a(D)" and "b", in order.
std::vector<std::string> SavedTexts(const Controls& controls) {
    std::vector<std::string> rows;
    for (int row = 1; row < controls.RowCount(kGrid); ++row) {
        rows.push_back(controls.Cell(kGrid, row, 1) + '\t' + controls.Cell(kGrid, row, 2));
    }
    return rows;
}

void RememberSaved(Form& form, int item) {
    form.Edited() = {item, SavedTexts(form.Widgets())};
}

// Every row is converted before the file is touched, and the file is replaced in one
// step: a cell that is no number, a full disk or a crash leaves the old catalogue whole.
void SaveGrid(Form& form, int item) {
    const CatalogueKind catalogue = *CatalogueOfItem(item);
    const Controls& controls = form.Widgets();
    const double scale = form.Millimetres() ? 1000 : 1;
    const int numbersPerLine = CatalogueInfo(catalogue).numbersPerLine;
    const bool twoNumbers = numbersPerLine == 2;
    std::vector<CatalogueEntry> entries;
    for (int row = 1; row < controls.RowCount(kGrid); ++row) {
        CatalogueEntry entry;
        entry.a = ReadNumber(controls.Cell(kGrid, row, 1)) / scale;
        if (twoNumbers) {
            entry.b = ReadNumber(controls.Cell(kGrid, row, 2)) / scale;
        }
        entries.push_back(entry);
    }
    WriteCatalogue(EditedCataloguePath(form, catalogue), numbersPerLine, entries);
    RememberSaved(form, item);
}

} // namespace

bool SettleUnsavedEdits(Form& form) {
    const Form::EditedCatalogue& edited = form.Edited();
    if (edited.item < 0 || SavedTexts(form.Widgets()) == edited.savedRows) {
        return true;
    }
    switch (form.Widgets().Ask("Сохранить изменения?")) {
    case Answer::Yes:
        SaveGrid(form, edited.item);
        return true;
    case Answer::No:
        return true;
    case Answer::Cancel:
        return false;
    }
    return false;
}

// Edits of the catalogue loaded before are settled first; Отмена or a failed save puts the
// selection back on that catalogue and keeps the grid.
void DuctSelectionRgClick(Form& form) {
    const auto catalogue = ChosenCatalogue(form);
    if (!catalogue) {
        return;
    }
    const int previous = form.Edited().item;
    bool settled = false;
    try {
        settled = SettleUnsavedEdits(form);
    } catch (...) {
        form.Widgets().SetItemIndex(Ctl::DuctSelectionRg, previous);
        throw;
    }
    if (!settled) {
        form.Widgets().SetItemIndex(Ctl::DuctSelectionRg, previous);
        return;
    }
    // Everything is read and formatted first: a failure leaves the grid as it was.
    const int numbersPerLine = CatalogueInfo(*catalogue).numbersPerLine;
    const auto entries = ReadCatalogue(EditedCataloguePath(form, *catalogue), numbersPerLine);
    std::vector<RowTexts> rows;
    for (const CatalogueEntry& entry : entries) {
        rows.push_back(LoadedRow(static_cast<int>(rows.size()) + 1, entry, numbersPerLine,
                                 form.Millimetres()));
    }

    Controls& controls = form.Widgets();
    controls.SetRowCount(kGrid, 1);
    controls.SetRowCount(kGrid, static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int column = 0; column < kColumns; ++column) {
            controls.SetCell(kGrid, static_cast<int>(i) + 1, column,
                             rows[i][static_cast<std::size_t>(column)]);
        }
    }
    RememberSaved(form, form.ItemIndex(Ctl::DuctSelectionRg));
}

// The order of a selection sort that exchanges rows (equal areas may change places) and
// renumbers every row. Every area is converted before a row moves: the first one that is
// no number stops the sort with the grid untouched, as the selection sort's first pass,
// which converts every row, did.
void SortBtnClick(Form& form) {
    Controls& controls = form.Widgets();
    const int count = controls.RowCount(kGrid);
    std::vector<RowTexts> rows;
    std::vector<double> areas;
    rows.reserve(static_cast<std::size_t>(std::max(count - 1, 0)));
    areas.reserve(rows.capacity());
    for (int row = 1; row < count; ++row) {
        rows.push_back(GridRowTexts(controls, row));
        areas.push_back(ReadNumber(rows.back()[kAreaColumn]));
    }
    const std::vector<std::size_t> order = SelectionSortOrder(areas);
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const int row = static_cast<int>(position) + 1;
        if (order[position] != position) {
            const RowTexts& moved = rows[order[position]];
            for (int column = 1; column < kColumns; ++column) {
                controls.SetCell(kGrid, row, column, moved[static_cast<std::size_t>(column)]);
            }
        }
        const std::string number = std::to_string(row);
        if (rows[position][0] != number) {
            controls.SetCell(kGrid, row, 0, number);
        }
    }
}

// The focused cell never lies in the caption row; a grid left with its caption row alone
// reports row 0, and a new row then goes below the captions.
void AddBtnClick(Form& form) {
    Controls& controls = form.Widgets();
    InsertGridRow(controls, kGrid, std::max(controls.CurrentRow(kGrid), 1));
}

void DeleteBtnClick(Form& form) {
    Controls& controls = form.Widgets();
    DeleteGridRow(controls, kGrid, controls.CurrentRow(kGrid));
}

void SaveBtnClick(Form& form) {
    if (!ChosenCatalogue(form)) {
        form.Widgets().ShowMessage("Ошибка", "Сначала выберите каталог воздуховодов");
        return;
    }
    SaveGrid(form, form.ItemIndex(Ctl::DuctSelectionRg));
}

} // namespace flowsizer
