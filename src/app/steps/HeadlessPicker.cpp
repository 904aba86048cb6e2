// The local-resistances picker without a display.
#include "HeadlessPicker.h"

#include "HeadlessForm.h"
#include "app/duct/MainFormLogic.h"
#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"

namespace flowsizer {
namespace {

std::string Number(double value) {
    return FormatGeneral(value, 15, 0, UserDecimalSeparator());
}

// `step` is the whole step, for the error.
double StepNumber(const std::string& text, const std::string& step) {
    if (const auto value = TryReadNumber(text)) {
        return *value;
    }
    if (const auto value = TryReadNumber(text, '.')) {
        return *value;
    }
    throw StepError("Malformed step: " + step);
}

int StepCount(const std::string& text, const std::string& step) {
    const auto count = TryReadInteger(text);
    if (!count) {
        throw StepError("Malformed step: " + step);
    }
    return *count;
}

// "count[2]=3" as (2, "3"): the row from 1, as the step names it.
std::pair<int, std::string> RowAndValue(const std::string& body, const std::string& step) {
    const auto close = body.find("]=");
    if (close == std::string::npos) {
        throw StepError("Malformed step: " + step);
    }
    return {StepCount(body.substr(6, close - 6), step), body.substr(close + 2)};
}

// The row from 0 of a step that names row `number` from 1; StepError when the list lacks it.
std::size_t ListedRow(const FittingsPicker& picker, int number, const std::string& step) {
    if (number < 1 || static_cast<std::size_t>(number) > picker.Rows().size()) {
        throw StepError("No row " + std::to_string(number) + " in the picker: " + step);
    }
    return static_cast<std::size_t>(number - 1);
}

} // namespace

HeadlessPicker::HeadlessPicker(std::string stepPrefix, std::string statePrefix)
    : stepPrefix_(std::move(stepPrefix)), statePrefix_(std::move(statePrefix)) {}

FittingsPicker& HeadlessPicker::Opened(const std::string& body) {
    if (!picker_) {
        throw StepError("Picker not open: " + stepPrefix_ + body);
    }
    return *picker_;
}

void HeadlessPicker::Malformed(const std::string& body) const {
    throw StepError("Malformed step: " + stepPrefix_ + body);
}

void HeadlessPicker::RunStep(MainFormLogic& logic, const std::string& body) {
    RunStep({[&logic] { return logic.OpenFittingsPicker(); },
             [&logic](const FittingsPicker& picker) { logic.AcceptFittingsPicker(picker); }},
            body);
}

void HeadlessPicker::RunStep(const PickerOwner& owner, const std::string& body) {
    lastError_.clear();
    if (body == "open") {
        picker_ = owner.open();
        return;
    }
    FittingsPicker& picker = Opened(body);
    const auto equals = body.find('=');
    const std::string name = body.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : body.substr(equals + 1);
    const std::string step = stepPrefix_ + body;
    try {
        if (body == "ok") {
            owner.accept(picker);
            picker_.reset();
        } else if (body == "cancel") {
            picker_.reset();
        } else if (body == "add") {
            picker.AddSelected(1);
        } else if (name == "add") {
            picker.AddSelected(StepCount(value, step));
        } else if (name == "kind") {
            picker.SelectKind(value);
        } else if (name == "clear") {
            picker.ClearParameter(value);
        } else if (name == "remove") {
            picker.RemoveRow(ListedRow(picker, StepCount(value, step), step));
        } else if (body.starts_with("count[")) {
            const auto [row, count] = RowAndValue(body, step);
            const std::size_t listed = ListedRow(picker, row, step);
            const int number = StepCount(count, step);
            // The list's spin boxes go no lower; the picker shows why, as for picker:add=0.
            if (number < 1) {
                throw fittings::FittingError("Количество должно быть не меньше 1");
            }
            picker.SetCount(listed, number);
        } else if (equals != std::string::npos && equals > 0) {
            picker.SetParameter(name, StepNumber(value, step));
        } else {
            Malformed(body);
        }
    } catch (const fittings::FittingError& error) {
        lastError_ = error.what();
    }
}

std::vector<std::string> HeadlessPicker::StateLines() const {
    if (!picker_) {
        return {};
    }
    const FittingsPicker& picker = *picker_;
    std::vector<std::string> lines = {statePrefix_ +
                                      "kind=" + std::string(picker.SelectedKind().code)};
    for (const auto& [name, value] : picker.SelectedValues()) {
        lines.push_back(statePrefix_ + "parameter." + name + "=" + Number(value));
    }
    const PickerEvaluation evaluation = picker.Evaluate();
    if (evaluation.zeta) {
        lines.push_back(statePrefix_ + "zeta=" + Number(*evaluation.zeta));
    }
    if (evaluation.zetaSection) {
        lines.push_back(statePrefix_ + "zetaSection=" + Number(*evaluation.zetaSection));
    }
    if (!evaluation.error.empty() || !lastError_.empty()) {
        lines.push_back(statePrefix_ +
                        "error=" + (lastError_.empty() ? evaluation.error : lastError_));
    }
    for (const auto& [name, value] : evaluation.used) {
        if (picker.FromNetwork(name)) {
            lines.push_back(statePrefix_ + "network." + name + "=" + Number(value));
        }
    }
    for (const std::string& warning : evaluation.warnings) {
        lines.push_back(statePrefix_ + "warning=" + warning);
    }
    for (std::size_t i = 0; i < picker.Rows().size(); ++i) {
        std::string row;
        for (const std::string& text : picker.RowTexts(i, UserDecimalSeparator())) {
            row += (row.empty() ? "" : " | ") + text;
        }
        lines.push_back(statePrefix_ + "row[" + std::to_string(i + 1) + "]=" + row);
    }
    lines.push_back(statePrefix_ + "sum=" + Number(picker.Sum()));
    return lines;
}

} // namespace flowsizer
