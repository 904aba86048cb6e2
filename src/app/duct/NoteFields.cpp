// Reading fields for a calculation note without letting an error stop the note.
#include "NoteFields.h"

#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <exception>

namespace flowsizer {
namespace {

template <typename Read> FieldReading Reading(std::string text, Read&& read) {
    FieldReading reading{std::move(text), std::nullopt, {}};
    try {
        reading.value = read();
    } catch (const std::exception& error) {
        reading.error = error.what();
    }
    return reading;
}

std::string ValueText(const FieldReading& reading) {
    return reading.value ? FormatGeneral(*reading.value) : "ошибка: " + reading.error;
}

} // namespace

FieldReading ReadNumberField(const Form& form, TextId field) {
    return Reading(form.Text(field), [&] { return form.Number(field); });
}

FieldReading ReadExpressionField(Form& form, TextId field) {
    return Reading(form.Text(field), [&] { return form.Expression(field); });
}

FieldReading ReadThicknessField(const Form& form, TextId field) {
    const std::string text = form.Text(field);
    if (text.empty() || text == "0." || text == "0,") {
        return {text, 0.0, {}};
    }
    return ReadNumberField(form, field);
}

FieldReading Rounded(double value, int decimals) {
    return Reading({}, [&] { return RoundDecimals(value, decimals); });
}

std::vector<std::string> InputRow(const std::string& caption, const FieldReading& reading) {
    return {caption, reading.text, ValueText(reading)};
}

std::vector<std::string> ResultRow(const std::string& caption, const FieldReading& reading) {
    return {caption, "", ValueText(reading)};
}

std::optional<std::string> FirstError(std::initializer_list<NamedReading> readings) {
    for (const NamedReading& named : readings) {
        if (!named.reading->value) {
            return "поле «" + std::string(named.caption) + "» = «" + named.reading->text +
                   "»: " + named.reading->error;
        }
    }
    return std::nullopt;
}

} // namespace flowsizer
