// The local-resistances picker without a display.
#include "HeadlessPicker.h"

#include "HeadlessForm.h"
#include "MainFormLogic.h"
#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"

namespace flowsizer {
namespace {

std::string Number(double value) {
    return FormatGeneral(value, 15, 0, UserDecimalSeparator());
}

double StepNumber(const std::string& text, const std::string& step) {
    if (const auto value = TryReadNumber(text)) {
        return *value;
    }
    if (const auto value = TryReadNumber(text, '.')) {
        return *value;
    }
    throw StepError("Malformed step: picker:" + step);
}

int StepCount(const std::string& text, const std::string& step) {
    const auto count = TryReadInteger(text);
    if (!count) {
        throw StepError("Malformed step: picker:" + step);
    }
    return *count;
}

// "count[2]=3" as (1, "3"): the row from 1 in the step, from 0 in the picker.
std::pair<std::size_t, std::string> RowAndValue(const std::string& body) {
    const auto close = body.find("]=");
    const int row = StepCount(body.substr(6, close - 6), body);
    if (close == std::string::npos || row < 1) {
        throw StepError("Malformed step: picker:" + body);
    }
    return {static_cast<std::size_t>(row - 1), body.substr(close + 2)};
}

} // namespace

FittingsPicker& HeadlessPicker::Opened(const std::string& body) {
    if (!picker_) {
        throw StepError("Picker not open: picker:" + body);
    }
    return *picker_;
}

void HeadlessPicker::RunStep(MainFormLogic& logic, const std::string& body) {
    lastError_.clear();
    if (body == "open") {
        picker_ = logic.OpenFittingsPicker();
        return;
    }
    FittingsPicker& picker = Opened(body);
    const auto equals = body.find('=');
    const std::string name = body.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : body.substr(equals + 1);
    try {
        if (body == "ok") {
            logic.AcceptFittingsPicker(picker);
            picker_.reset();
        } else if (body == "cancel") {
            picker_.reset();
        } else if (body == "add") {
            picker.AddSelected(1);
        } else if (name == "add") {
            picker.AddSelected(StepCount(value, body));
        } else if (name == "kind") {
            picker.SelectKind(value);
        } else if (name == "clear") {
            picker.ClearParameter(value);
        } else if (name == "remove") {
            picker.RemoveRow(static_cast<std::size_t>(StepCount(value, body) - 1));
        } else if (body.starts_with("count[")) {
            const auto [row, count] = RowAndValue(body);
            picker.SetCount(row, StepCount(count, body));
        } else if (equals != std::string::npos && equals > 0) {
            picker.SetParameter(name, StepNumber(value, body));
        } else {
            throw StepError("Malformed step: picker:" + body);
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
    std::vector<std::string> lines = {"picker.kind=" + std::string(picker.SelectedKind().code)};
    for (const auto& [name, value] : picker.SelectedValues()) {
        lines.push_back("picker.parameter." + name + "=" + Number(value));
    }
    const PickerEvaluation evaluation = picker.Evaluate();
    if (evaluation.zeta) {
        lines.push_back("picker.zeta=" + Number(*evaluation.zeta));
    }
    if (evaluation.zetaSection) {
        lines.push_back("picker.zetaSection=" + Number(*evaluation.zetaSection));
    }
    if (!evaluation.error.empty() || !lastError_.empty()) {
        lines.push_back("picker.error=" + (lastError_.empty() ? evaluation.error : lastError_));
    }
    for (std::size_t i = 0; i < picker.Rows().size(); ++i) {
        const PickedFitting& row = picker.Rows()[i];
        const double zeta = RoundedZeta(row.zeta);
        lines.push_back("picker.row[" + std::to_string(i + 1) + "]=" + std::string(row.kind->code) +
                        " | " + FittingsPicker::ParametersText(row, UserDecimalSeparator()) +
                        " | " + std::to_string(row.count) + " | " + Number(zeta) + " | " +
                        Number(row.count * zeta));
    }
    lines.push_back("picker.sum=" + Number(picker.Sum()));
    return lines;
}

} // namespace flowsizer
