// A section's local resistances: entries of the project file read and checked, ζ converted
// to the section's velocity, a tee completed from the section downstream.
#include "SectionFittings.h"

#include "fittings/FittingCatalogue.h"
#include "platform/Errors.h"

#include <climits>
#include <cstdint>
#include <string>

namespace flowsizer {
namespace {

using fittings::FittingError;

bool CombinesWithDownstream(const fittings::FittingKind& kind) {
    return kind.basis == fittings::Basis::Combined;
}

bool NeedsDownstream(const SectionFitting& fitting) {
    return CombinesWithDownstream(*fitting.kind) &&
           (!fitting.values.contains("qc") || !fitting.values.contains("dc"));
}

int ReadCount(const nlohmann::ordered_json& entry) {
    const auto count = entry.find("count");
    if (count == entry.end()) {
        return 1;
    }
    // A count beyond the range of int64 reads as negative here, and is refused with them.
    if (!count->is_number_integer() || count->get<std::int64_t>() < 1 ||
        count->get<std::int64_t>() > INT_MAX) {
        throw FittingError("«count» = " + count->dump() + ", а нужно целое число больше 0");
    }
    return static_cast<int>(count->get<std::int64_t>());
}

SectionFitting ReadEntry(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) {
        throw FittingError("ожидается объект {\"code\": …, \"parameters\": {…}, \"count\": …}, "
                           "а не " +
                           entry.dump());
    }
    const auto code = entry.find("code");
    if (code == entry.end() || !code->is_string()) {
        throw FittingError("не задан код вида «code»");
    }
    SectionFitting fitting;
    fitting.kind = fittings::FindKind(code->get_ref<const std::string&>());
    if (fitting.kind == nullptr) {
        throw FittingError("неизвестный вид «" + code->get<std::string>() +
                           "» (виды перечисляет flowsizer-cli fitting --list)");
    }
    if (const auto parameters = entry.find("parameters"); parameters != entry.end()) {
        if (!parameters->is_object()) {
            throw FittingError("«parameters» должен быть объектом, а не " + parameters->dump());
        }
        for (const auto& [name, value] : parameters->items()) {
            if (!value.is_number()) {
                throw FittingError(std::string(fitting.kind->code) + ": параметр " + name + " = " +
                                   value.dump() + ", а нужно число");
            }
            fitting.values.emplace(name, value.get<double>());
        }
    }
    fitting.count = ReadCount(entry);
    // A tee still waiting for the flow downstream is checked once it has it.
    if (!NeedsDownstream(fitting)) {
        fittings::Zeta(*fitting.kind, fitting.values);
    }
    return fitting;
}

fittings::ParameterValues Completed(const SectionFitting& fitting,
                                    const std::optional<SectionStream>& downstream) {
    if (!NeedsDownstream(fitting)) {
        return fitting.values;
    }
    if (!downstream) {
        throw FittingError(std::string(fitting.kind->code) +
                           ": у участка нет следующего, откуда тройник взял бы qc и dc");
    }
    fittings::ParameterValues values = fitting.values;
    values.try_emplace("qc", downstream->flow);
    values.try_emplace("dc", downstream->diameter * 1000);
    return values;
}

[[noreturn]] void FailEntry(std::size_t index, const std::string& text) {
    throw FittingError("местное сопротивление " + std::to_string(index + 1) + ": " + text);
}

} // namespace

std::vector<SectionFitting> ReadSectionFittings(const nlohmann::ordered_json& entries) {
    if (!entries.is_array()) {
        throw FittingError("«fittings» должен быть массивом, а не " + entries.dump());
    }
    std::vector<SectionFitting> fittings;
    fittings.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        try {
            fittings.push_back(ReadEntry(entries[i]));
        } catch (const Exception& error) {
            FailEntry(i, error.what());
        }
    }
    return fittings;
}

double SectionFittingsZeta(const std::vector<SectionFitting>& fittings,
                           const SectionStream& section,
                           const std::optional<SectionStream>& downstream) {
    double sum = 0;
    for (std::size_t i = 0; i < fittings.size(); ++i) {
        const SectionFitting& fitting = fittings[i];
        try {
            sum += fitting.count * fittings::ZetaOnSection(*fitting.kind,
                                                           Completed(fitting, downstream),
                                                           {section.flow, section.area});
        } catch (const Exception& error) {
            FailEntry(i, error.what());
        }
    }
    return sum;
}

} // namespace flowsizer
