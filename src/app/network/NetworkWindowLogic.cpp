// Editing the table of sections: commands done, undone and redone, each followed by the
// recalculation of the whole network.
#include "NetworkWindowLogic.h"

#include "NetworkTsv.h"

#include "catalog/CatalogueFile.h"
#include "network/SectionSize.h"
#include "network/ValidSections.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"

#include <algorithm>
#include <unordered_map>

namespace flowsizer {
namespace {

std::string& Text(NetworkRow& row, NetworkColumn column) {
    return row.texts[static_cast<std::size_t>(column)];
}

} // namespace

NetworkWindowLogic::NetworkWindowLogic(NetworkControls& controls,
                                       std::filesystem::path catalogueFolder,
                                       std::optional<std::filesystem::path> settingsFile)
    : controls_(controls), catalogues_(std::move(catalogueFolder)),
      settingsFile_(std::move(settingsFile)) {
    NetworkProject empty;
    empty.decimalSeparator = UserDecimalSeparator();
    Reset(std::move(empty), std::nullopt);
}

void NetworkWindowLogic::EditCell(int row, int column, const std::string& text) {
    if (row < 0 || row >= RowCount() || !IsInputColumn(column)) {
        return;
    }
    currentRow_ = row;
    const std::string canonical = CanonicalCellText(
        column, HoldsNumbers(column)
                    ? WithDecimalSeparator(text, UserDecimalSeparator(), base_.decimalSeparator)
                    : text);
    const std::string& before =
        rows_[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)];
    if (before == canonical) {
        UpdateStatus();
        return;
    }
    Do({"ввод в ячейку", std::vector<CellChange>{{row, column, before, canonical}}});
}

void NetworkWindowLogic::AddRow() {
    InsertRow(RowCount());
}

void NetworkWindowLogic::InsertRow(int row) {
    row = std::clamp(row, 0, RowCount());
    std::vector<NetworkRow> rows = rows_;
    rows.insert(rows.begin() + row, NewNetworkRow(LargestRowId(rows_) + 1));
    ReplaceRows(std::move(rows), "добавление строки", row);
}

void NetworkWindowLogic::DeleteRows(int first, int count) {
    first = std::clamp(first, 0, RowCount());
    count = std::clamp(count, 0, RowCount() - first);
    if (count == 0) {
        return;
    }
    std::vector<NetworkRow> rows = rows_;
    rows.erase(rows.begin() + first, rows.begin() + first + count);
    ReplaceRows(std::move(rows), "удаление строк", std::min(first, RowCount() - count - 1));
}

void NetworkWindowLogic::MoveRow(int from, int to) {
    if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to) {
        return;
    }
    std::vector<NetworkRow> rows = rows_;
    NetworkRow moved = std::move(rows[static_cast<std::size_t>(from)]);
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, std::move(moved));
    ReplaceRows(std::move(rows), "перемещение строки", to);
}

void NetworkWindowLogic::Renumber() {
    std::unordered_map<std::string, std::string> numbers;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        numbers.emplace(rows_[r].texts[0], std::to_string(r + 1));
    }
    std::vector<NetworkRow> rows = rows_;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Text(rows[r], NetworkColumn::Id) = std::to_string(r + 1);
        std::string& next = Text(rows[r], NetworkColumn::Next);
        const auto found = numbers.find(next);
        if (found != numbers.end()) {
            next = found->second;
        }
    }
    ReplaceRows(std::move(rows), "перенумерация", currentRow_);
}

void NetworkWindowLogic::Paste(int row, int column, std::string_view tsv) {
    const TsvRows pasted = ParseTsv(tsv);
    if (pasted.empty() || row < 0 || column < 0 || !IsInputColumn(column)) {
        return;
    }
    row = std::min(row, RowCount());
    std::vector<NetworkRow> rows = rows_;
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const std::size_t target = static_cast<std::size_t>(row) + i;
        if (target >= rows.size()) {
            rows.push_back(NewNetworkRow(LargestRowId(rows) + 1));
        }
        for (std::size_t j = 0; j < pasted[i].size(); ++j) {
            const int c = column + static_cast<int>(j);
            if (!IsInputColumn(c)) {
                break;
            }
            const std::string cell =
                HoldsNumbers(c) ? WithDecimalSeparator(pasted[i][j], UserDecimalSeparator(),
                                                       base_.decimalSeparator)
                                : pasted[i][j];
            rows[target].texts[static_cast<std::size_t>(c)] = CanonicalCellText(c, cell);
        }
    }
    ReplaceRows(std::move(rows), "вставка строк", row);
}

void NetworkWindowLogic::ChooseSizes() {
    RowsProject converted = ProjectOfRows(base_, rows_);
    NetworkProject& project = converted.project;
    const bool anyAuto = std::any_of(project.sections.begin(), project.sections.end(),
                                     [](const NetworkSection& s) { return IsAutoSize(s.size); });
    if (!anyAuto) {
        if (project.sections.empty() ||
            controls_.Ask("Подобрать заново размеры всех участков?") != Answer::Yes) {
            return;
        }
        for (NetworkSection& section : project.sections) {
            section.size = "auto";
        }
    }
    catalogueIssues_.clear();
    const NetworkResult result = CalculateValidSections(
        project, catalogues_.For(project, catalogueIssues_), expressions_, converted.invalid);
    std::unordered_map<int, const SectionResult*> chosen;
    for (const SectionResult& section : result.sections) {
        chosen[section.id] = &section;
    }
    std::vector<CellChange> changes;
    const int sizeColumn = ColumnIndex(NetworkColumn::Size);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const auto found = chosen.find(project.sections[r].id);
        if (!IsAutoSize(project.sections[r].size) || found == chosen.end()) {
            continue;
        }
        const std::string& before = rows_[r].texts[static_cast<std::size_t>(sizeColumn)];
        if (before != found->second->size) {
            changes.push_back({static_cast<int>(r), sizeColumn, before, found->second->size});
        }
    }
    if (changes.empty()) {
        const std::string why = result.issues.empty() ? std::string("нет рассчитанных участков")
                                                      : result.issues.front().text;
        controls_.ShowMessage("Подобрать размеры", "Размеры не подобраны: " + why);
        return;
    }
    Do({"подбор размеров", std::move(changes)});
}

void NetworkWindowLogic::Undo() {
    if (const NetworkCommand* command = undo_.Undo()) {
        Apply(*command, false);
        ShowState();
    }
}

void NetworkWindowLogic::Redo() {
    if (const NetworkCommand* command = undo_.Redo()) {
        Apply(*command, true);
        ShowState();
    }
}

std::string NetworkWindowLogic::CopyRows(int first, int last) const {
    first = std::max(first, 0);
    last = std::min(last, RowCount() - 1);
    TsvRows copied;
    for (int r = first; r <= last; ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < kNetworkColumns; ++c) {
            cells.push_back(IsInputColumn(c) ? TypedText(r, c) : Cell(r, c).text);
        }
        copied.push_back(std::move(cells));
    }
    return TsvText(copied);
}

void NetworkWindowLogic::SetCurrentCell(int row, int column) {
    (void)column;
    currentRow_ = row;
    UpdateStatus();
}

const NetworkCell& NetworkWindowLogic::Cell(int row, int column) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

std::string NetworkWindowLogic::EditText(int row, int column) const {
    if (!IsInputColumn(column)) {
        return {};
    }
    return rows_.at(static_cast<std::size_t>(row)).texts[static_cast<std::size_t>(column)];
}

std::string NetworkWindowLogic::TypedText(int row, int column) const {
    const std::string text = EditText(row, column);
    return HoldsNumbers(column)
               ? WithDecimalSeparator(text, base_.decimalSeparator, UserDecimalSeparator())
               : text;
}

const std::vector<std::string>& NetworkWindowLogic::RowIssues(int row) const {
    return rowIssues_.at(static_cast<std::size_t>(row));
}

void NetworkWindowLogic::Do(NetworkCommand command) {
    Apply(command, true);
    undo_.Push(std::move(command));
    ShowState();
}

void NetworkWindowLogic::Apply(const NetworkCommand& command, bool forward) {
    if (const auto* cells = std::get_if<std::vector<CellChange>>(&command.change)) {
        for (const CellChange& change : *cells) {
            rows_[static_cast<std::size_t>(change.row)]
                .texts[static_cast<std::size_t>(change.column)] =
                forward ? change.after : change.before;
            currentRow_ = change.row;
        }
        Recalculate(false);
    } else {
        const auto& rows = std::get<RowsChange>(command.change);
        rows_ = forward ? rows.after : rows.before;
        currentRow_ = std::clamp(currentRow_, 0, std::max(RowCount() - 1, 0));
        Recalculate(true);
    }
}

void NetworkWindowLogic::ReplaceRows(std::vector<NetworkRow> rows, std::string name,
                                     int currentRow) {
    if (SameTexts(rows, rows_)) {
        return;
    }
    NetworkCommand command{std::move(name), RowsChange{rows_, std::move(rows)}};
    currentRow_ = std::max(currentRow, 0);
    Do(std::move(command));
}

std::vector<std::string> NetworkWindowLogic::CellChoices(int row, int column) const {
    switch (static_cast<NetworkColumn>(column)) {
    case NetworkColumn::Shape:
        return ShapeCellTexts();
    case NetworkColumn::Material:
        return MaterialCellTexts();
    case NetworkColumn::Size:
        break;
    default:
        return {};
    }
    const auto shape =
        ShapeOfCellText(
            rows_.at(static_cast<std::size_t>(row)).texts[ColumnIndex(NetworkColumn::Shape)])
            .value_or(SectionShape::Round);
    const NetworkCatalogueLoader::Loaded& catalogue =
        shape == SectionShape::Round
            ? catalogues_.Catalogue(base_.autosize.roundCatalogue, CatalogueKind::Round)
            : catalogues_.Catalogue(base_.autosize.rectCatalogue, CatalogueKind::Rectangular);
    std::vector<std::string> choices = {CanonicalCellText(column, "авто")};
    for (const CatalogueEntry& entry : catalogue.entries) {
        choices.push_back(FormatSectionSize({entry.a, entry.b}, shape, base_.decimalSeparator));
    }
    return choices;
}

void NetworkWindowLogic::Recalculate(bool rowsChanged) {
    const RowsProject converted = ProjectOfRows(base_, rows_);
    catalogueIssues_.clear();
    const NetworkCatalogues catalogues = catalogues_.For(converted.project, catalogueIssues_);
    result_ =
        CalculateValidSections(converted.project, catalogues, expressions_, converted.invalid);

    rowIssues_.assign(rows_.size(), {});
    generalIssues_ = catalogueIssues_;
    for (const RowIssue& issue : converted.issues) {
        rowIssues_[static_cast<std::size_t>(issue.row)].push_back(issue.text);
    }
    std::unordered_multimap<int, std::size_t> rowsOfId;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        rowsOfId.emplace(converted.project.sections[r].id, r);
    }
    for (const NetworkIssue& issue : result_.issues) {
        const auto [begin, end] = issue.section ? rowsOfId.equal_range(*issue.section)
                                                : std::pair(rowsOfId.end(), rowsOfId.end());
        if (begin == end) {
            generalIssues_.push_back(issue.text);
        }
        for (auto it = begin; it != end; ++it) {
            rowIssues_[it->second].push_back(issue.text);
        }
    }
    const char separator = UserDecimalSeparator();
    cells_ = NetworkCells(rows_, converted.project, result_, separator);
    summary_ = NetworkSummary(result_, converted.issues.size() + catalogueIssues_.size(),
                              rows_.empty(), separator);
    controls_.GridChanged(rowsChanged);
    controls_.SetText(NetCtl::SummaryLabel, summary_);
    UpdateStatus();
}

void NetworkWindowLogic::ShowState() {
    controls_.SetText(NetCtl::NetworkForm, Title());
    controls_.SetEnabled(NetCtl::UndoAction, undo_.CanUndo());
    controls_.SetEnabled(NetCtl::RedoAction, undo_.CanRedo());
    // «Отменить: ввод в ячейку», as the Edit menus of desktop programs name what they undo.
    const auto caption = [](std::string verb, const std::string& name) {
        return name.empty() ? verb : verb + ": " + name;
    };
    controls_.SetText(NetCtl::UndoAction, caption("Отменить", undo_.UndoName()));
    controls_.SetText(NetCtl::RedoAction, caption("Повторить", undo_.RedoName()));
}

void NetworkWindowLogic::UpdateStatus() {
    std::string status;
    if (currentRow_ >= 0 && currentRow_ < RowCount() && !RowIssues(currentRow_).empty()) {
        for (const std::string& issue : RowIssues(currentRow_)) {
            status += (status.empty() ? "" : "; ") + issue;
        }
    } else if (!generalIssues_.empty()) {
        status = generalIssues_.front();
    } else {
        for (const auto& issues : rowIssues_) {
            if (!issues.empty()) {
                status = issues.front();
                break;
            }
        }
    }
    if (status != status_) {
        status_ = std::move(status);
        controls_.SetText(NetCtl::StatusLabel, status_);
    }
}

} // namespace flowsizer
