// The fan dialog's texts, read as a fan through the project file's own checks.
#include "FanDialog.h"

#include "NetworkTsv.h"

#include "network/FanList.h"
#include "network/NetworkFile.h"
#include "platform/NumberChars.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>

namespace flowsizer {
namespace {

constexpr std::array<std::string_view, kFanColumns> kCaptions = {"L, м³/ч", "P, Па", "КПД (доля)",
                                                                 "N, кВт"};
// The keys of a point in the project file, which the checks name.
constexpr std::array<std::string_view, kFanColumns> kKeys = {"Q", "P", "efficiency", "power"};
constexpr std::string_view kPlace = "fan";

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The place of the project file's message as the dialog's row and column: "fan.points[1].P"
// of the second row entered.
std::string DialogPlace(std::string_view place, const std::vector<int>& rowNumbers) {
    place.remove_prefix(std::min(place.size(), kPlace.size()));
    if (place == ".name") {
        return "Название";
    }
    constexpr std::string_view kPoints = ".points[";
    if (!place.starts_with(kPoints)) {
        return {};
    }
    place.remove_prefix(kPoints.size());
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(place.data(), place.data() + place.size(), index);
    if (error != std::errc() || index >= rowNumbers.size()) {
        return {};
    }
    std::string text = "Строка " + std::to_string(rowNumbers[index]);
    // After the index: "]" and, for a value, "." and its key.
    place.remove_prefix(static_cast<std::size_t>(end - place.data()));
    const std::string_view key = place.substr(std::min<std::size_t>(2, place.size()));
    for (int c = 0; c < kFanColumns; ++c) {
        if (key == kKeys[static_cast<std::size_t>(c)]) {
            text += ", «" + std::string(kCaptions[static_cast<std::size_t>(c)]) + "»";
        }
    }
    return text;
}

std::string DialogMessage(const std::string& message, const std::vector<int>& rowNumbers) {
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos) {
        return message;
    }
    const std::string place = DialogPlace(std::string_view(message).substr(0, colon), rowNumbers);
    const std::string text = message.substr(colon + 2);
    return place.empty() ? text : place + ": " + text;
}

} // namespace

std::string_view FanColumnCaption(int column) {
    return kCaptions.at(static_cast<std::size_t>(column));
}

FanDialog::FanDialog(const std::optional<ProjectFan>& fan, std::filesystem::path fanList,
                     char decimalSeparator)
    : fanList_(std::move(fanList)), separator_(decimalSeparator),
      reserves_(fan.value_or(ProjectFan{})) {
    if (fan) {
        Load(fan->fan);
    }
}

const std::string& FanDialog::Cell(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void FanDialog::SetCell(int row, int column, std::string text) {
    rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = std::move(text);
}

void FanDialog::AddRow() {
    rows_.emplace_back();
}

void FanDialog::RemoveRow(int row) {
    rows_.erase(rows_.begin() + row);
}

void FanDialog::Paste(int row, int column, std::string_view tsv) {
    const TsvRows cells = ParseTsv(tsv);
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const std::size_t at = static_cast<std::size_t>(row) + r;
        if (at >= rows_.size()) {
            rows_.resize(at + 1);
        }
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const std::size_t to = static_cast<std::size_t>(column) + c;
            if (to < kFanColumns) {
                rows_[at][to] = cells[r][c];
            }
        }
    }
}

void FanDialog::Load(const Fan& fan) {
    name_ = fan.name;
    rows_.clear();
    // The shortest text that reads back to the same number: OK on an unchanged fan is no edit.
    const auto text = [this](std::optional<double> value) {
        if (!value) {
            return std::string();
        }
        std::string shown = ShortestChars(*value);
        std::replace(shown.begin(), shown.end(), '.', separator_);
        return shown;
    };
    for (const FanCurvePoint& point : fan.points) {
        rows_.push_back(
            {text(point.flow), text(point.pressure), text(point.efficiency), text(point.power)});
    }
}

std::vector<std::string> FanDialog::ListNames() {
    std::vector<std::string> names;
    try {
        for (const Fan& fan : LoadFanList(fanList_).fans) {
            names.push_back(fan.name);
        }
    } catch (const Exception& error) {
        error_ = error.Message();
    }
    return names;
}

bool FanDialog::Pick(const std::string& name) {
    try {
        const FanList list = LoadFanList(fanList_);
        if (const Fan* fan = FindFan(list, name)) {
            Load(*fan);
            error_.clear();
            return true;
        }
        error_ = fanList_.string() + ": нет вентилятора «" + name + "»";
    } catch (const Exception& error) {
        error_ = error.Message();
    }
    return false;
}

bool FanDialog::AddToList() {
    const std::optional<Fan> fan = Entered();
    if (!fan) {
        if (error_.empty()) {
            error_ = "Нечего добавлять: задайте название и точки вентилятора";
        }
        return false;
    }
    try {
        FanList list = LoadFanList(fanList_);
        PutFan(list, *fan);
        // The per-user data folder may not be there yet.
        std::error_code ignored;
        std::filesystem::create_directories(fanList_.parent_path(), ignored);
        SaveFanList(fanList_, list);
    } catch (const Exception& error) {
        error_ = error.Message();
        return false;
    }
    return true;
}

bool FanDialog::Accept() {
    const std::optional<Fan> fan = Entered();
    if (!fan && !error_.empty()) {
        return false;
    }
    result_.reset();
    if (fan) {
        ProjectFan chosen = reserves_;
        chosen.fan = *fan;
        result_ = std::move(chosen);
    }
    return true;
}

std::optional<Fan> FanDialog::Entered() {
    error_.clear();
    Fan fan;
    fan.name = name_;
    std::vector<int> rowNumbers;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (std::all_of(rows_[r].begin(), rows_[r].end(), Blank)) {
            continue;
        }
        std::array<std::optional<double>, kFanColumns> point;
        for (std::size_t c = 0; c < kFanColumns; ++c) {
            const std::string& text = rows_[r][c];
            if (Blank(text) && c >= static_cast<std::size_t>(FanColumn::Efficiency)) {
                continue;
            }
            std::optional<double> value = TryReadNumber(text, separator_);
            if (!value) {
                value = TryReadNumber(text, '.');
            }
            if (!value) {
                error_ = "Строка " + std::to_string(r + 1) + ", «" + std::string(kCaptions[c]) +
                         "»: «" + text + "» — не число";
                return std::nullopt;
            }
            point[c] = *value;
        }
        fan.points.push_back({*point[0], *point[1], point[2], point[3]});
        rowNumbers.push_back(static_cast<int>(r) + 1);
    }
    if (Blank(name_)) {
        if (!fan.points.empty()) {
            error_ = "Задайте название вентилятора";
        }
        return std::nullopt;
    }
    try {
        CheckFan(fan, std::string(kPlace));
        return fan;
    } catch (const Exception& error) {
        error_ = DialogMessage(error.Message(), rowNumbers);
        return std::nullopt;
    }
}

} // namespace flowsizer
