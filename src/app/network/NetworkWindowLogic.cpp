// Editing the table of sections: commands done, undone and redone, each followed by the
// recalculation of the whole network.
#include "NetworkWindowLogic.h"

#include "NetworkTsv.h"

#include "app/kit/FilePlaces.h"
#include "catalog/CatalogueFile.h"
#include "network/FanList.h"
#include "network/SectionCatalogue.h"
#include "network/SectionSize.h"
#include "network/ValidSections.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>

namespace flowsizer {
namespace {

std::string& Text(NetworkRow& row, NetworkColumn column) {
    return row.texts[static_cast<std::size_t>(column)];
}

} // namespace

// The fan list starts at the per-user data folder's path, and the empty project goes through
// Reset.
NetworkWindowLogic::NetworkWindowLogic(NetworkControls& controls,
                                       std::filesystem::path catalogueFolder,
                                       std::optional<std::filesystem::path> settingsFile)
    : controls_(controls), catalogues_(std::move(catalogueFolder)),
      settingsFile_(std::move(settingsFile)),
      fanList_(UserFanListPath(SystemFilePlaces({}).dataHome)) {
    // A new project takes the user's own separator, so typed numbers need no conversion until a
    // project with another separator is loaded or the user's setting changes.
    NetworkProject empty;
    empty.decimalSeparator = UserDecimalSeparator();
    Reset(std::move(empty), std::nullopt);
}

// A position outside the table or in a result column is ignored. Otherwise the text is brought to
// the form the project stores and, if it differs from the cell's, becomes a one-cell command.
void NetworkWindowLogic::EditCell(int row, int column, const std::string& text) {
    if (row < 0 || row >= RowCount() || !IsInputColumn(column)) {
        return;
    }
    currentRow_ = row;
    // The separator is changed only in columns that hold numbers. With a comma for the user and a
    // point in the project, "2,5" is stored as "2.5", while text in other columns keeps its
    // commas.
    const std::string canonical = CanonicalCellText(
        column, HoldsNumbers(column)
                    ? WithDecimalSeparator(text, UserDecimalSeparator(), base_.decimalSeparator)
                    : text);
    const std::string& before =
        rows_[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)];
    // Stored forms are compared, so retyping the same value in another spelling adds no undo step.
    // The status is still refreshed because the current row may have changed.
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
    // RowCount() is a valid place and means after the last row, which is how AddRow appends.
    row = std::clamp(row, 0, RowCount());
    std::vector<NetworkRow> inserted;
    inserted.push_back(NewNetworkRow(NewRowIds(rows_).Next()));
    ReplaceRows(row, 0, std::move(inserted), "добавление строки", row);
}

void NetworkWindowLogic::DeleteRows(int first, int count) {
    first = std::clamp(first, 0, RowCount());
    // The count is cut to the rows that exist from `first`: with 10 rows, first 8 and count 5, two
    // rows go.
    count = std::clamp(count, 0, RowCount() - first);
    if (count == 0) {
        return;
    }
    // The current row becomes the one that closes the gap, or the last row left. Deleting rows 8
    // and 9 of 10 gives min(8, 7) = 7; deleting every row gives -1, which ReplaceRows raises to 0.
    ReplaceRows(first, static_cast<std::size_t>(count), {}, "удаление строк",
                std::min(first, RowCount() - count - 1));
}

void NetworkWindowLogic::MoveRow(int from, int to) {
    if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to) {
        return;
    }
    // Only the rows between the two places move.
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    std::vector<NetworkRow> rows(rows_.begin() + first, rows_.begin() + last + 1);
    // The slice is rotated by one place. Moving row 1 to 3 turns B C D into C D B; moving row 3 to
    // 1 rotates from the other end and gives D B C.
    if (from < to) {
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
    } else {
        std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());
    }
    // The size is read before the call because the same call moves `rows` away, and C++ does not
    // fix the order in which arguments are evaluated.
    const std::size_t count = rows.size();
    ReplaceRows(first, count, std::move(rows), "перемещение строки", to);
}

// Two passes: the first maps each old number to its row's new one, the second rewrites a copy of
// the rows. Rows 5 (next 7) and 7 become 1 (next 2) and 2.
void NetworkWindowLogic::Renumber() {
    // By the numbers the texts stand for, as the calculation reads them: a next «5» is
    // the section «05».
    std::unordered_map<int, std::string> numbers;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (const auto id = RowIdOfText(Text(rows_[r], NetworkColumn::Id))) {
            // When several rows share a number, emplace keeps the first, so a next that names it
            // follows the topmost of them.
            numbers.emplace(*id, std::to_string(r + 1));
        }
    }
    std::vector<NetworkRow> rows = rows_;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The map is already complete here, so overwriting the numbers one by one cannot disturb
        // the lookup of a later row's next.
        Text(rows[r], NetworkColumn::Id) = std::to_string(r + 1);
        std::string& next = Text(rows[r], NetworkColumn::Next);
        const auto id = RowIdOfText(next);
        const auto found = id ? numbers.find(*id) : numbers.end();
        // A next that is empty, unreadable or names no row stays as typed.
        if (found != numbers.end()) {
            next = found->second;
        }
    }
    ReplaceRows(0, rows_.size(), std::move(rows), "перенумерация", currentRow_);
}

// The result is built in a copy of the overwritten rows, extended with new ones, and replaces them
// as one command, so a single undo takes back the whole paste.
void NetworkWindowLogic::Paste(int row, int column, std::string_view tsv) {
    TsvRows pasted = ParseTsv(WithValidUtf8(tsv));
    if (!pasted.empty() && IsNetworkCaptionRow(pasted.front(), column)) {
        pasted.erase(pasted.begin());
    }
    if (pasted.empty() || row < 0 || column < 0 || !IsInputColumn(column)) {
        return;
    }
    // A row past the end is brought to the end, where the paste only adds rows.
    row = std::min(row, RowCount());
    // Pasting 4 rows at row 3 of a 5-row table overwrites min(4, 2) = 2 rows, and the other 2 are
    // added.
    const std::size_t overwritten = std::min(pasted.size(), rows_.size() - row);
    // Starting from the present rows keeps the cells that the pasted block does not cover.
    std::vector<NetworkRow> rows(rows_.begin() + row, rows_.begin() + row + overwritten);
    // A new row is numbered after the numbers so far, pasted ones included.
    NewRowIds ids;
    // The rows about to be overwritten are left out, since the paste may replace their numbers.
    // They are taken in the loop below, once their final texts are known.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (r < static_cast<std::size_t>(row) || r >= row + overwritten) {
            ids.Take(rows_[r]);
        }
    }
    for (std::size_t target = 0; target < pasted.size(); ++target) {
        if (target >= rows.size()) {
            rows.push_back(NewNetworkRow(ids.Next()));
        }
        const std::size_t i = target;
        for (std::size_t j = 0; j < pasted[i].size(); ++j) {
            const int c = column + static_cast<int>(j);
            // The row ends at the first column that takes no input; its remaining cells are
            // dropped, not shifted to a later column.
            if (!IsInputColumn(c)) {
                break;
            }
            const std::string cell =
                HoldsNumbers(c) ? WithDecimalSeparator(pasted[i][j], UserDecimalSeparator(),
                                                       base_.decimalSeparator)
                                : pasted[i][j];
            rows[target].texts[static_cast<std::size_t>(c)] = CanonicalCellText(c, cell);
        }
        // Taken after the cells are filled, so a number that came with the paste counts before the
        // next new row asks for one.
        ids.Take(rows[target]);
    }
    ReplaceRows(row, overwritten, std::move(rows), "вставка строк", row);
    TellOfUnreadCharacters(pasted, row, column);
}

// Text in another encoding (Windows-1251 from an old program) reaches the table as U+FFFD,
// which a save would keep: the user is told where, rather than finding it in the file.
void NetworkWindowLogic::TellOfUnreadCharacters(const TsvRows& pasted, int row, int column) {
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        for (std::size_t j = 0; j < pasted[i].size(); ++j) {
            const int c = column + static_cast<int>(j);
            // Stops where Paste stops, so a character in a dropped cell raises no message.
            if (!IsInputColumn(c)) {
                break;
            }
            if (pasted[i][j].find(kReplacementCharacter) != std::string::npos) {
                // The first such cell in reading order is named and the search ends, so a large
                // paste brings one message. Rows are counted from 1 for the user.
                controls_.ShowMessage(
                    "Вставка строк",
                    "Вставленный текст не в кодировке UTF-8 (может быть, в Windows-1251): "
                    "знаки, которые не прочитаны, заменены на «" +
                        std::string(kReplacementCharacter) + "», первый — в строке " +
                        std::to_string(row + static_cast<int>(i) + 1) + ", столбец «" +
                        std::string(NetworkColumnCaption(c)) +
                        "». Исправьте эти ячейки или вставьте текст в UTF-8.");
                return;
            }
        }
    }
}

// Works on a separate project made from the rows and turns the difference in sizes into one
// command. Until that command runs, the table's texts stay as they were, even when the user has
// agreed to choose every size anew.
void NetworkWindowLogic::ChooseSizes() {
    RowsProject converted = ProjectOfRows(base_, rows_);
    NetworkProject& project = converted.project;
    const bool anyAuto = std::any_of(project.sections.begin(), project.sections.end(),
                                     [](const NetworkSection& s) { return IsAutoSize(s.size); });
    // With at least one "auto" size, just those sizes are chosen and the typed ones are left
    // alone, without a question.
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
    // The pointers lead into `result.sections`, so `result` must stay unchanged while the map is
    // in use.
    std::unordered_map<int, const SectionResult*> chosen;
    for (const SectionResult& section : result.sections) {
        chosen[section.id] = &section;
    }
    std::vector<CellChange> changes;
    const int sizeColumn = ColumnIndex(NetworkColumn::Size);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const auto found = chosen.find(project.sections[r].id);
        // Sections stand in the order of the rows, so index r serves both. A section without a
        // result keeps its text.
        if (!IsAutoSize(project.sections[r].size) || found == chosen.end()) {
            continue;
        }
        const std::string& before = rows_[r].texts[static_cast<std::size_t>(sizeColumn)];
        if (before != found->second->size) {
            changes.push_back({static_cast<int>(r), sizeColumn, before, found->second->size});
        }
    }
    // No command is made when nothing differs. The message gives the first issue if there is one,
    // then tells apart a network with no calculated section from sizes that already match.
    if (changes.empty()) {
        if (!result.issues.empty()) {
            controls_.ShowMessage("Подобрать размеры",
                                  "Размеры не подобраны: " + result.issues.front().text);
        } else if (result.sections.empty()) {
            controls_.ShowMessage("Подобрать размеры",
                                  "Размеры не подобраны: нет рассчитанных участков");
        } else {
            controls_.ShowMessage("Подобрать размеры",
                                  "Размеры уже подобраны: подбор не изменил ни одного размера");
        }
        return;
    }
    Do({"подбор размеров", std::move(changes)});
}

// Apply is called directly, not through Do, which would push the undone command as a new one.
// ShowState follows because both menu captions have changed.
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

// The range is cut to the table, and an empty one yields just the captions. Paste recognises and
// skips that caption row when the text comes back.
NetworkWindowLogic::CopiedRows NetworkWindowLogic::CopyRows(int first, int last) const {
    first = std::max(first, 0);
    last = std::min(last, RowCount() - 1);
    TsvRows shown = {NetworkCaptionRow()};
    TsvRows typed = shown;
    for (int r = first; r <= last; ++r) {
        std::vector<std::string> shownCells;
        std::vector<std::string> typedCells;
        for (int c = 0; c < kNetworkColumns; ++c) {
            const NetworkCell& cell = Cell(r, c);
            // The two texts differ just in input cells marked as computed; result columns go into
            // both alike.
            const bool asTyped = IsInputColumn(c) && !cell.computed;
            shownCells.push_back(asTyped ? TypedText(r, c) : cell.text);
            typedCells.push_back(IsInputColumn(c) ? TypedText(r, c) : cell.text);
        }
        shown.push_back(std::move(shownCells));
        typed.push_back(std::move(typedCells));
    }
    return {TsvText(shown), TsvText(typed)};
}

// The row is stored unchecked, as UpdateStatus tests the range itself. The column does not matter
// because remarks belong to whole rows.
void NetworkWindowLogic::SetCurrentCell(int row, int column) {
    (void)column;
    currentRow_ = row;
    UpdateStatus();
}

// Makes a whole row of cells at the first request and keeps it until Recalculate drops it, so the
// returned reference should not be held across an edit. A row outside the table throws from at().
const NetworkCell& NetworkWindowLogic::Cell(int row, int column) const {
    const auto r = static_cast<std::size_t>(row);
    std::unique_ptr<NetworkCellRow>& cells = cells_.at(r);
    if (!cells) {
        const auto result = [](const auto& list, std::size_t at) {
            return at == kNoResult ? nullptr : &list[at];
        };
        // The actual flows are looked up at the place found in `result_.sections`, which requires
        // both lists to have the same order. An unsolved calculation gives no flows.
        cells = std::make_unique<NetworkCellRow>(NetworkRowCells(
            rows_[r], project_.sections[r], result(result_.sections, rowSections_[r]),
            result(result_.balance, rowBranches_[r]),
            actual_ && actual_->solved ? result(actual_->sections, rowSections_[r]) : nullptr,
            base_.decimalSeparator, cellSeparator_));
    }
    return cells->at(static_cast<std::size_t>(column));
}

std::string NetworkWindowLogic::EditText(int row, int column) const {
    if (!IsInputColumn(column)) {
        return {};
    }
    return rows_.at(static_cast<std::size_t>(row)).texts[static_cast<std::size_t>(column)];
}

// The reverse of the conversion in EditCell, so an editor opened and closed without typing leaves
// the cell unchanged.
std::string NetworkWindowLogic::TypedText(int row, int column) const {
    const std::string text = EditText(row, column);
    return HoldsNumbers(column)
               ? WithDecimalSeparator(text, base_.decimalSeparator, UserDecimalSeparator())
               : text;
}

const std::vector<std::string>& NetworkWindowLogic::RowIssues(int row) const {
    return rowIssues_.at(static_cast<std::size_t>(row));
}

// The order matters: Apply must read the command before Push moves it away, and ShowState must see
// the stack with the new command on it.
void NetworkWindowLogic::Do(NetworkCommand command) {
    Apply(command, true);
    undo_.Push(std::move(command));
    ShowState();
}

// Puts one command's change into the rows or the project, forward for do and redo, backward for
// undo, then recalculates as narrowly as that kind of change allows.
void NetworkWindowLogic::Apply(const NetworkCommand& command, bool forward) {
    if (const auto* cells = std::get_if<std::vector<CellChange>>(&command.change)) {
        std::vector<int> changed;
        // Changes run in the same order in both directions, so a command must hold each cell at
        // most once; a second change of a cell would be undone to the wrong text. The last change
        // sets the current row.
        for (const CellChange& change : *cells) {
            rows_[static_cast<std::size_t>(change.row)]
                .texts[static_cast<std::size_t>(change.column)] =
                forward ? change.after : change.before;
            currentRow_ = change.row;
            changed.push_back(change.row);
        }
        Recalculate(false, changed);
    } else if (const auto* fan = std::get_if<FanChange>(&command.change)) {
        base_.fan = forward ? fan->after : fan->before;
        // The fan is copied into project_ by hand because no row is read anew here, and project_
        // must stay in step with base_.
        project_.fan = base_.fan;
        Recalculate(false);
    } else if (const auto* settings = std::get_if<SettingsChange>(&command.change)) {
        base_ = forward ? settings->after : settings->before;
        // Every section is read anew: the air, the catalogues and the limits are everyone's.
        Recalculate(true);
    } else {
        const auto& rows = std::get<RowsChange>(command.change);
        // Undo swaps the roles of the two lists: what was inserted goes and what was removed
        // returns, at the same place.
        const auto& gone = forward ? rows.removed : rows.inserted;
        const auto& come = forward ? rows.inserted : rows.removed;
        const auto at = rows_.begin() + rows.at;
        // Insertion starts from the iterator that erase returns, since `at` is no longer valid
        // after it.
        rows_.insert(rows_.erase(at, at + static_cast<std::ptrdiff_t>(gone.size())), come.begin(),
                     come.end());
        // The table may have become shorter; with no rows left, the current row is 0.
        currentRow_ = std::clamp(currentRow_, 0, std::max(RowCount() - 1, 0));
        Recalculate(true);
    }
}

// Every change in the number or order of rows passes through here. The range from `at` must lie
// within the table, as callers ensure by clamping.
void NetworkWindowLogic::ReplaceRows(int at, std::size_t removed, std::vector<NetworkRow> inserted,
                                     std::string name, int currentRow) {
    const auto first = rows_.begin() + at;
    std::vector<NetworkRow> before(first, first + static_cast<std::ptrdiff_t>(removed));
    // Equal texts leave no command behind, so renumbering rows that are already 1, 2, 3 does not
    // mark the project changed.
    if (SameTexts(before, inserted)) {
        return;
    }
    NetworkCommand command{std::move(name), RowsChange{at, std::move(before), std::move(inserted)}};
    // Set before Do, because the recalculation inside it refreshes the status line for this row.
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
    // As the row reads; a shape or material that does not read takes the new row's.
    const NetworkSection& section = project_.sections.at(static_cast<std::size_t>(row));
    const CatalogueKind kind = SectionCatalogueKind(section);
    const NetworkCatalogueLoader::Loaded& catalogue =
        catalogues_.Catalogue(CatalogueFileOf(base_.autosize, kind), kind);
    std::vector<std::string> choices = {CanonicalCellText(column, "авто")};
    for (const CatalogueEntry& entry : catalogue.entries) {
        choices.push_back(
            FormatSectionSize({entry.a, entry.b}, section.shape, base_.decimalSeparator));
    }
    return choices;
}

void NetworkWindowLogic::ReadRows() {
    project_ = base_;
    project_.sections.clear();
    project_.sections.reserve(rows_.size());
    rowProblems_.assign(rows_.size(), {});
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        project_.sections.push_back(SectionOfRow(rows_[r], static_cast<int>(r), rowProblems_[r]));
    }
    // Both the id index and the cached calculation refer to rows by place or number, so neither
    // may outlast a full reading.
    rowsById_.clear();
    calculation_.ForgetAll();
}

// Reads one row again and drops as little of the cache as possible. A new number or next alters
// the network's links, so everything is forgotten; any other edit forgets this section alone.
void NetworkWindowLogic::ReadRow(std::size_t row) {
    rowProblems_[row].clear();
    NetworkSection section = SectionOfRow(rows_[row], static_cast<int>(row), rowProblems_[row]);
    NetworkSection& kept = project_.sections[row];
    // Compared before `kept` is overwritten below. The emptied rowsById_ also tells Recalculate
    // that the ids must be indexed again.
    if (section.id != kept.id || section.next != kept.next) {
        rowsById_.clear();
        calculation_.ForgetAll();
    } else {
        calculation_.ForgetSection(row);
    }
    kept = std::move(section);
}

// Sorts the remarks into those of a row and general ones. Problems in reading the texts come first
// in each row, followed by those of the calculation.
void NetworkWindowLogic::CollectIssues(bool idsChanged) {
    rowIssues_.assign(rows_.size(), {});
    generalIssues_ = catalogueIssues_;
    for (const auto& problems : rowProblems_) {
        for (const RowIssue& issue : problems) {
            rowIssues_[static_cast<std::size_t>(issue.row)].push_back(issue.text);
        }
    }
    if (idsChanged || rowsById_.size() != rows_.size()) {
        rowsById_.clear();
        rowsById_.reserve(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            // Pairs sort by id and then by row, so rows that share a number stand together in
            // table order.
            rowsById_.emplace_back(project_.sections[r].id, r);
        }
        std::sort(rowsById_.begin(), rowsById_.end());
    }
    const char separator = UserDecimalSeparator();
    for (const NetworkIssue& issue : result_.issues) {
        const std::string text = RemarkShown(issue.text, base_.decimalSeparator, separator);
        // The search compares ids alone and finds every row with that number: a remark on section
        // 5 goes to both rows numbered 5. The 0 in the key plays no part.
        const auto [begin, end] =
            issue.section
                ? std::equal_range(rowsById_.begin(), rowsById_.end(),
                                   std::pair(*issue.section, std::size_t{0}),
                                   [](const auto& l, const auto& r) { return l.first < r.first; })
                : std::pair(rowsById_.end(), rowsById_.end());
        // A remark that names no section, or one that no row has, is kept as a general one so that
        // it is not lost.
        if (begin == end) {
            generalIssues_.push_back(text);
        }
        for (auto it = begin; it != end; ++it) {
            rowIssues_[it->second].push_back(text);
        }
    }
}

// Writes to the caller's lists, not to the members, so Recalculate can compare the old places with
// the new.
void NetworkWindowLogic::FindRowResults(const NetworkResult& result,
                                        std::vector<std::size_t>& sections,
                                        std::vector<std::size_t>& branches) const {
    // The results are by ascending id; the balance is listed again by branch.
    std::vector<std::pair<int, std::size_t>> byBranch;
    byBranch.reserve(result.balance.size());
    for (std::size_t b = 0; b < result.balance.size(); ++b) {
        byBranch.emplace_back(result.balance[b].branch, b);
    }
    std::sort(byBranch.begin(), byBranch.end());
    sections.assign(rows_.size(), kNoResult);
    branches.assign(rows_.size(), kNoResult);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int id = project_.sections[r].id;
        const auto section = std::lower_bound(
            result.sections.begin(), result.sections.end(), id,
            [](const SectionResult& section, int wanted) { return section.id < wanted; });
        // Without a section result the balance is not searched either, and both places stay
        // kNoResult.
        if (section == result.sections.end() || section->id != id) {
            continue;
        }
        sections[r] = static_cast<std::size_t>(section - result.sections.begin());
        // The last of a branch's entries counts, as the cells always took it.
        const auto branch =
            std::upper_bound(byBranch.begin(), byBranch.end(), id,
                             [](int wanted, const std::pair<int, std::size_t>& entry) {
                                 return wanted < entry.first;
                             });
        // For branches 3, 5, 3 the sorted list is (3,0), (3,2), (5,1). The search for 3 stops at
        // (5,1), and the entry before it gives place 2, the last one for branch 3.
        if (branch != byBranch.begin() && std::prev(branch)->first == id) {
            branches[r] = std::prev(branch)->second;
        }
    }
}

// Reads the changed rows, calculates, drops outdated cells, replaces the results, and then updates
// the controls. The old results must stay in place until the cells have been compared.
void NetworkWindowLogic::Recalculate(bool rowsChanged, const std::vector<int>& changed) {
    // A fault left pending by a dialog or a drawing is none of this calculation's.
    ClearFloatFaults();
    bool idsChanged = rowsChanged;
    if (rowsChanged) {
        ReadRows();
    } else {
        for (const int row : changed) {
            ReadRow(static_cast<std::size_t>(row));
        }
        // ReadRow empties this index when a number or a next changes, so an empty one means it
        // must be built again.
        idsChanged = rowsById_.empty();
    }
    // Sections whose texts have problems are passed to the calculation by number, so rows sharing
    // that number are marked with them.
    std::set<int> invalid;
    std::size_t problems = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (!rowProblems_[r].empty()) {
            invalid.insert(project_.sections[r].id);
            problems += rowProblems_[r].size();
        }
    }
    catalogueIssues_.clear();
    const NetworkCatalogues catalogues = catalogues_.For(project_, catalogueIssues_);
    NetworkResult result =
        CalculateValidSections(project_, catalogues, expressions_, invalid, calculation_);

    std::vector<std::size_t> sections;
    std::vector<std::size_t> branches;
    FindRowResults(result, sections, branches);
    const char separator = UserDecimalSeparator();
    // The actual flows of every row may change with any edit.
    if (rowsChanged || separator != cellSeparator_ || cells_.size() != rows_.size() ||
        actualMode_ || actual_) {
        // Clearing first is needed: resize alone would keep the old cells when the number of rows
        // is the same.
        cells_.clear();
        cells_.resize(rows_.size());
    } else {
        // Contents are compared, not places, as a result may move in its list without changing.
        // Two missing results count as equal, one missing as different.
        const auto same = [](const auto& before, std::size_t b, const auto& after, std::size_t a) {
            return b == kNoResult ? a == kNoResult : a != kNoResult && before[b] == after[a];
        };
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (!same(result_.sections, rowSections_[r], result.sections, sections[r]) ||
                !same(result_.balance, rowBranches_[r], result.balance, branches[r])) {
                cells_[r].reset();
            }
        }
        // An edited row is made again even if its results are equal, since its own text has
        // changed.
        for (const int row : changed) {
            cells_[static_cast<std::size_t>(row)].reset();
        }
    }
    cellSeparator_ = separator;
    // The results and the places that index them are replaced together; a place from one
    // calculation must not be used with the lists of another.
    result_ = std::move(result);
    rowSections_ = std::move(sections);
    rowBranches_ = std::move(branches);
    CollectIssues(idsChanged);
    // Settled before the grid is told of the change, because Cell reads the actual flows when it
    // makes a row.
    const std::string actualSummary = FindActualFlows(catalogues, problems == 0);

    summary_ =
        NetworkSummary(result_, problems + catalogueIssues_.size(), rows_.empty(), separator) +
        FanSummary(catalogues, problems == 0) + actualSummary;
    controls_.GridChanged(rowsChanged);
    controls_.SetText(NetCtl::SummaryLabel, summary_);
    controls_.SetToolTip(NetCtl::SummaryLabel,
                         result_.computed ? MainPathText(result_.mainPath) : std::string());
    UpdateStatus();
}

// Shows what depends on the undo history. It is apart from Recalculate because that runs inside
// Apply, before Do has pushed the command.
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

// Picks what to show by nearness: all remarks of the current row joined by semicolons, else the
// first general one, else the first remark of the topmost row that has any. With none, the line
// becomes empty.
void NetworkWindowLogic::UpdateStatus() {
    std::string status;
    // The range is tested first because the current row is 0 even in an empty table, where
    // RowIssues would throw.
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
    // The label is set just when the text differs, so moving between rows with the same status
    // does not touch it.
    if (status != status_) {
        status_ = std::move(status);
        controls_.SetText(NetCtl::StatusLabel, status_);
    }
}

} // namespace flowsizer
