// What a typed character becomes in the numeric fields.
#include "KeyFilter.h"

#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace flowsizer {
namespace {

constexpr std::array<std::string_view, 31> kFilteredFields = {
    "Qedit",
    "LEdit",
    "LLe",
    "KMSLe",
    "PdopLe",
    "tEdit",
    "OutTempLe",
    "DeltaLe",
    "PokrLe",
    "VEdit",
    "NaporLe",
    "RaznHEdit",
    "PBarEdit",
    "DuctCb",
    "MaterialCb",
    "ShagLe",
    "DEdit",
    "RashodteplotiLe",
    "RashodVodiLe",
    "TVodiVhodLe",
    "TVodiVihodLe",
    "VOgrVodiLe",
    "VVodiLe",
    "DtrubiCb",
    "TeploEdit",
    "VlagaEdit",
    "tUdEdit",
    "PhiEdit",
    "OutTEdit",
    "OutPhiEdit",
    "RashPritVozdEdit",
};

// The fields whose expression "=" replaces by its value, in the order they are asked.
constexpr std::array<std::string_view, 5> kExpressionFields = {"Qedit", "LEdit", "LLe", "KMSLe",
                                                               "PdopLe"};

constexpr std::string_view kCyrillicSmallHa = "\u0445";
constexpr std::string_view kCyrillicCapitalHa = "\u0425";

bool InSizeBox(Form& form) {
    return form.Widgets().HasFocus("DuctCb") || form.Widgets().HasFocus("DEdit");
}

constexpr std::string_view kAllowed = "0123456789.,\b*-+/^()x";

bool IsAllowed(const std::string& key) {
    return key.size() == 1 && kAllowed.find(key.front()) != std::string_view::npos;
}

} // namespace

bool HasKeyFilter(const std::string& name) {
    return std::find(kFilteredFields.begin(), kFilteredFields.end(), name) != kFilteredFields.end();
}

std::optional<std::string> LEditKeyPress(Form& form, const std::string&, const std::string& key) {
    std::string typed = key;
    if (typed == "." || typed == ",") {
        typed = SystemDecimalSeparator().starts_with('.') ? "." : ",";
    }
    if (typed == "=") {
        for (const std::string_view field : kExpressionFields) {
            const std::string name(field);
            if (form.Widgets().HasFocus(name)) {
                form.WriteText(name, FormatEqualsKey(form.Expression(name)));
                return std::nullopt;
            }
        }
    }
    if (typed == "*" && form.Widgets().HasFocus("DuctCb")) {
        typed = "x";
    }
    // A Russian keyboard puts the Cyrillic letter where the Latin x is.
    if ((typed == kCyrillicSmallHa || typed == kCyrillicCapitalHa) && InSizeBox(form)) {
        typed = "x";
    }
    if (!IsAllowed(typed)) {
        return std::nullopt;
    }
    return typed;
}

} // namespace flowsizer
