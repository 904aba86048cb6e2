// Fields as a calculation note shows them: the text the user typed, and its value or the
// error that the text gives.
#pragma once

#include "Form.h"
#include "report/ReportTable.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

struct FieldReading {
    std::string text;
    std::optional<double> value;
    std::string error; // set when there is no value
};

// A plain number field, an expression field: errors become readings, never exceptions.
FieldReading ReadNumberField(const Form& form, TextId field);
FieldReading ReadExpressionField(Form& form, TextId field);
// A thickness field, where an empty text, "0." and "0," count as 0 as in the recalculation.
FieldReading ReadThicknessField(const Form& form, TextId field);

// The display rounding of a value in the general number format, or the error a pending
// floating-point fault gives.
FieldReading Rounded(double value, int decimals);

// A row of a note's input table: caption, text as typed, value (or «ошибка: ...»).
std::vector<std::string> InputRow(const std::string& caption, const FieldReading& reading);
// A row of a computed value: caption, an empty typed text, the value or its error.
std::vector<std::string> ResultRow(const std::string& caption, const FieldReading& reading);

// The first error among readings, as «поле «CAPTION» = «TEXT»: ERROR», or nothing.
struct NamedReading {
    const char* caption;
    const FieldReading* reading;
};
std::optional<std::string> FirstError(std::initializer_list<NamedReading> readings);

} // namespace flowsizer
