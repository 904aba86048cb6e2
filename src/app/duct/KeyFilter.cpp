// What a typed character becomes in the numeric fields.
#include "KeyFilter.h"

#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace flowsizer {
namespace {

constexpr std::array<AnyControlId, 31> kFilteredFields = {
    Ctl::Qedit,
    Ctl::LEdit,
    Ctl::LLe,
    Ctl::KMSLe,
    Ctl::PdopLe,
    Ctl::tEdit,
    Ctl::OutTempLe,
    Ctl::DeltaLe,
    Ctl::PokrLe,
    Ctl::VEdit,
    Ctl::NaporLe,
    Ctl::RaznHEdit,
    Ctl::PBarEdit,
    Ctl::DuctCb,
    Ctl::MaterialCb,
    Ctl::ShagLe,
    Ctl::DEdit,
    Ctl::RashodteplotiLe,
    Ctl::RashodVodiLe,
    Ctl::TVodiVhodLe,
    Ctl::TVodiVihodLe,
    Ctl::VOgrVodiLe,
    Ctl::VVodiLe,
    Ctl::DtrubiCb,
    Ctl::TeploEdit,
    Ctl::VlagaEdit,
    Ctl::tUdEdit,
    Ctl::PhiEdit,
    Ctl::OutTEdit,
    Ctl::OutPhiEdit,
    Ctl::RashPritVozdEdit,
};

// The fields whose expression "=" replaces by its value, in the order they are asked.
constexpr std::array<EditId, 5> kExpressionFields = {Ctl::Qedit, Ctl::LEdit, Ctl::LLe, Ctl::KMSLe,
                                                     Ctl::PdopLe};

constexpr std::string_view kCyrillicSmallHa = "\u0445";
constexpr std::string_view kCyrillicCapitalHa = "\u0425";

bool InSizeBox(Form& form) {
    return form.Widgets().HasFocus(Ctl::DuctCb) || form.Widgets().HasFocus(Ctl::DEdit);
}

constexpr std::string_view kAllowed = "0123456789.,\b*-+/^()x";

bool IsAllowed(const std::string& key) {
    return key.size() == 1 && kAllowed.find(key.front()) != std::string_view::npos;
}

} // namespace

bool HasKeyFilter(AnyControlId field) {
    return std::find(kFilteredFields.begin(), kFilteredFields.end(), field) !=
           kFilteredFields.end();
}

std::optional<std::string> LEditKeyPress(Form& form, AnyControlId, const std::string& key) {
    std::string typed = key;
    if (typed == "." || typed == ",") {
        typed = SystemDecimalSeparator().starts_with('.') ? "." : ",";
    }
    if (typed == "=") {
        for (const EditId field : kExpressionFields) {
            if (form.Widgets().HasFocus(field)) {
                form.WriteText(field, FormatEqualsKey(form.Expression(field)));
                return std::nullopt;
            }
        }
    }
    if (typed == "*" && form.Widgets().HasFocus(Ctl::DuctCb)) {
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
