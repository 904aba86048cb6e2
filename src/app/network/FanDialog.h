// «Вентилятор» without its widgets: the project's fan as texts to edit (its name and a
// table of points), pasted from a spreadsheet, picked from the user's list of fans or
// added to it, and read back as a fan on OK.
#pragma once

#include "network/NetworkFan.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

enum class FanColumn { Flow, Pressure, Efficiency, Power };
inline constexpr int kFanColumns = 4;

// Column captions with their units: the efficiency as a fraction, as the project file has it.
std::string_view FanColumnCaption(int column);

class FanDialog {
public:
    // Numbers are shown and read with `decimalSeparator`; the list is the file `fanList`.
    FanDialog(const std::optional<ProjectFan>& fan, std::filesystem::path fanList,
              char decimalSeparator);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, std::string text);
    void AddRow();
    void RemoveRow(int row);
    // Cells of tab-separated text from (row, column) on; rows are added as needed and cells
    // beyond the last column left out.
    void Paste(int row, int column, std::string_view tsv);

    // The names in the user's list; an unreadable list gives none and sets Error().
    std::vector<std::string> ListNames();
    // The fan of that name from the list in the table; false with Error() when there is none.
    bool Pick(const std::string& name);
    // Adds the fan as entered to the list (replacing one of its name); false with Error().
    bool AddToList();

    // Reads the fan as entered: true with Result() (none when the name and every cell are
    // empty: the project then has no fan), or false with Error() naming the row and column.
    bool Accept();
    const std::optional<ProjectFan>& Result() const { return result_; }
    const std::string& Error() const { return error_; }

private:
    std::optional<Fan> Entered();
    void Load(const Fan& fan);

    std::string name_;
    std::vector<std::array<std::string, kFanColumns>> rows_;
    std::filesystem::path fanList_;
    char separator_;
    ProjectFan reserves_; // the project's reserves, which the dialog keeps
    std::optional<ProjectFan> result_;
    std::string error_;
};

} // namespace flowsizer
