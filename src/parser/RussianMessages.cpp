// The evaluator's messages in Russian words.
#include "RussianMessages.h"

#include <array>
#include <string_view>

namespace flowsizer {
namespace {

// A message is its head, an argument (empty for the fixed ones) and its tail; the Russian
// text puts the argument where its "%s" stands.
struct Wording {
    // Must open the message; in a row without an argument it has to be the whole message, since
    // Fits then ignores the tail.
    std::string_view head;
    std::string_view tail;
    std::string_view russian;
};

// Rows are tried from the top and the first that fits wins, so a broader pattern must stand below
// a narrower one. The presence of "%s" in the Russian text alone decides how a row is matched: a
// row with a tail needs it, or the tail is never compared.
constexpr std::array kWordings{
    Wording{"Expression contains no data", "", "выражение пусто"},
    Wording{"Expression too long", "", "выражение слишком длинное"},
    Wording{"Function or expression expected", "", "ожидалось число, имя или выражение"},
    Wording{"Bracket character expected", "", "не хватает скобки"},
    Wording{"Brackets nested too deeply", "", "скобки вложены слишком глубоко"},
    Wording{"Invalid script", "", "выражение не удалось разобрать"},
    Wording{"Not enough actual parameters", "", "функции не хватает аргументов"},
    Wording{"Too many actual parameters", "", "у функции лишние аргументы"},
    Wording{"Division by zero", "", "деление на ноль"},
    Wording{"Integer overflow", "", "целое число вне допустимого диапазона"},
    Wording{"Floating point division by zero", "", "деление на ноль"},
    Wording{"Invalid floating point operation", "",
            "недопустимая операция (корень или логарифм отрицательного числа, 0/0 и т. п.)"},
    Wording{"Floating point overflow", "", "число слишком велико"},
    Wording{"Unknown identifier: \"", "\"", "неизвестное имя «%s»"},
    Wording{"Unknown function: ", "", "неизвестная функция %s"},
    Wording{"\"", "\" contains invalid characters", "«%s» содержит недопустимые символы"},
    Wording{"Function \"", "\" requires parameters", "функции «%s» нужны аргументы"},
    Wording{"Function \"", "\" does not require parameters", "функции «%s» аргументы не нужны"},
    Wording{"Function \"", "\" requires expression before or after itself",
            "функции «%s» нужно выражение до или после неё"},
    Wording{"Function \"", "\" does not require expression before or after itself",
            "функции «%s» не нужно выражение до или после неё"},
    Wording{"'", "' is not a valid floating point value", "«%s» — не число"},
    Wording{"''", "'' is not a valid integer value", "«%s» — не целое число"},
};

// Worded relies on this test having passed, as it cuts head and tail off by length without
// comparing them again.
bool Fits(std::string_view message, const Wording& wording) {
    const bool fixed = wording.russian.find("%s") == std::string_view::npos;
    if (fixed) {
        return message == wording.head;
    }
    // The length test keeps head and tail from sharing characters. The 21 characters of 'Unknown
    // identifier: "' start with that head and end with the tail '"', but 22 are needed, so the row
    // is refused; otherwise the length computed in Worded would wrap below zero.
    return message.size() >= wording.head.size() + wording.tail.size() &&
           message.starts_with(wording.head) && message.ends_with(wording.tail);
}

std::string Worded(std::string_view message, const Wording& wording) {
    const std::size_t slot = wording.russian.find("%s");
    if (slot == std::string_view::npos) {
        return std::string(wording.russian);
    }
    // For "Unknown function: foo" the head has 18 characters and the tail none, so 21 - 18 - 0 = 3
    // characters from position 18 give "foo".
    const std::string_view argument = message.substr(
        wording.head.size(), message.size() - wording.head.size() - wording.tail.size());
    std::string text(wording.russian.substr(0, slot));
    text += argument;
    // Skips the two characters of "%s". The argument is joined in and not searched, so a "%s"
    // inside it stays as it is.
    text += wording.russian.substr(slot + 2);
    return text;
}

} // namespace

std::string EvaluatorMessageInRussian(const std::string& message) {
    for (const Wording& wording : kWordings) {
        if (Fits(message, wording)) {
            return Worded(message, wording);
        }
    }
    return message;
}

} // namespace flowsizer
