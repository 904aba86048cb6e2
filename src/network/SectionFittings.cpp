// A section's local resistances: entries of the project file read and checked, ζ converted
// to the section's velocity, a tee completed from the section downstream.
#include "SectionFittings.h"

#include "fittings/FittingCatalogue.h"
#include "parser/RussianMessages.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace flowsizer {
namespace {

using fittings::FittingError;

bool CombinesWithDownstream(const fittings::FittingKind& kind) {
    return kind.basis == fittings::Basis::Combined;
}

// One missing value of the pair is enough. A tee with both typed can be evaluated without a
// section downstream.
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

// Checks run from the outside in: the entry is an object, its code is a string, the kind is known,
// the parameters are numbers. Later messages can therefore quote the kind's caption, and `kind` is
// never null in a returned fitting.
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
                throw FittingError(std::string(fitting.kind->caption) + ": параметр " + name +
                                   " = " + value.dump() + ", а нужно число");
            }
            fitting.values.emplace(name, value.get<double>());
        }
    }
    fitting.count = ReadCount(entry);
    // A tee still waiting for the flow downstream is checked once it has it.
    if (!NeedsDownstream(fitting)) {
        // Called for its checks alone: the result is dropped, and refused parameters surface as an
        // exception while the project is being read instead of during the calculation.
        fittings::Zeta(*fitting.kind, fitting.values);
    }
    return fitting;
}

std::string Shown(double value) {
    return FormatGeneral(value, 6, 0, '.');
}

// The network's values of a tee's flows and diameters, in the units of its parameters.
fittings::ParameterValues NetworkSide(const SectionFitting& fitting, const SectionStream& section,
                                      const SectionStream& downstream) {
    const std::string_view code = fitting.kind->code;
    // This test comes before the subtraction below, so a run tee's qb cannot turn negative. Equal
    // flows pass and give a qb of 0.
    if (section.flow > downstream.flow) {
        throw FittingError(std::string(fitting.kind->caption) + ": участок несёт " +
                           Shown(section.flow) + " м³/ч, больше общего расхода " +
                           Shown(downstream.flow) + " м³/ч следующего участка");
    }
    // Diameters go from metres to the millimetres of the parameters, 0.2 becoming 200; flows are
    // in m³/h on both sides.
    fittings::ParameterValues side = {{"qc", downstream.flow}, {"dc", downstream.diameter * 1000}};
    if (code.ends_with(".branch")) {
        side["qb"] = section.flow;
        side["db"] = section.diameter * 1000;
    } else if (code.ends_with(".run")) {
        // The section is the straight run here, so the branch carries the rest: 1000 downstream
        // less 700 in the section gives 300. The network does not supply db in this case, and a
        // typed one stays as it is.
        side["qb"] = downstream.flow - section.flow;
    }
    return side;
}

// Kinds that do not combine with the downstream flow pass through as typed. A combining kind takes
// the network's values when there is a section downstream, and without one it must have qc and dc
// typed.
fittings::ParameterValues Completed(const SectionFitting& fitting, const SectionStream& section,
                                    const std::optional<SectionStream>& downstream,
                                    std::vector<std::string>& warnings) {
    if (!CombinesWithDownstream(*fitting.kind)) {
        return fitting.values;
    }
    if (!downstream) {
        if (NeedsDownstream(fitting)) {
            throw FittingError(std::string(fitting.kind->caption) +
                               ": у участка нет следующего, откуда тройник взял бы qc и dc");
        }
        return fitting.values;
    }
    // Works on a copy, so the fitting keeps the values as written and can be evaluated again after
    // the network changes.
    fittings::ParameterValues values = fitting.values;
    for (const auto& [name, value] : NetworkSide(fitting, section, *downstream)) {
        const auto typed = values.find(name);
        if (typed == values.end()) {
            // The tolerance is a share of the network's value, not of the typed one. For 1000 from
            // the network, a typed 1009 stays and 1015 is replaced, since it is 15 off and 10 are
            // allowed.
            values.emplace(name, value);
        } else if (std::fabs(typed->second - value) > kTeeTypedTolerance * std::fabs(value)) {
            warnings.push_back(std::string(fitting.kind->caption) + ": " + name + " = " +
                               Shown(typed->second) + " введено, по сети " + Shown(value) +
                               " — взято по сети");
            typed->second = value;
        }
    }
    return values;
}

// Indexes count from 0 and the message from 1, so index 0 is reported as entry 1.
[[noreturn]] void FailEntry(std::size_t index, const std::string& text) {
    throw FittingError("местное сопротивление " + std::to_string(index + 1) + ": " +
                       EvaluatorMessageInRussian(text));
}

} // namespace

// Has to agree with NetworkSide, which fills these same names: db comes from the network for
// branch tees only, so a run tee's db is still the user's to type.
bool NetworkGives(const fittings::FittingKind& kind, std::string_view parameter) {
    if (!CombinesWithDownstream(kind)) {
        return false;
    }
    if (parameter == "qc" || parameter == "dc" || parameter == "qb") {
        return true;
    }
    return parameter == "db" && kind.code.ends_with(".branch");
}

// Stops at the first bad entry and returns nothing of the list, unlike SplitSectionFittings, which
// sets such entries aside and goes on.
std::vector<SectionFitting> ReadSectionFittings(const KeptJson& kept) {
    if (kept.Empty()) {
        return {};
    }
    const nlohmann::ordered_json& entries = kept.Value();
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

ListedFittings SplitSectionFittings(const KeptJson& kept) {
    ListedFittings listed;
    // A value that is not a list has no entries to sort, so it is kept whole as unreadable.
    if (!kept.Value().is_array()) {
        listed.unreadable = kept;
        return listed;
    }
    auto unreadable = nlohmann::ordered_json::array();
    for (const nlohmann::ordered_json& entry : kept.Value()) {
        try {
            // ReadEntry also checks the parameters, so an entry with a known code but refused
            // values lands among the unreadable ones.
            listed.readable.push_back(ReadEntry(entry));
        } catch (const std::exception&) {
            unreadable.push_back(entry);
        }
    }
    listed.unreadable = std::move(unreadable);
    return listed;
}

// The readable entries come first, so the original order is not restored when the two sorts were
// mixed: a list of a bad and then a good entry is written as good, bad.
KeptJson SectionFittingsEntries(const std::vector<SectionFitting>& listed, const KeptJson& kept) {
    auto entries = nlohmann::ordered_json::array();
    for (const SectionFitting& fitting : listed) {
        auto parameters = nlohmann::ordered_json::object();
        for (const auto& [name, value] : fitting.values) {
            parameters[name] = value;
        }
        nlohmann::ordered_json entry = {{"code", fitting.kind->code},
                                        {"parameters", std::move(parameters)}};
        // Matches ReadCount, which takes a missing count as 1, so the entry reads back the same.
        if (fitting.count != 1) {
            entry["count"] = fitting.count;
        }
        entries.push_back(std::move(entry));
    }
    for (const nlohmann::ordered_json& entry : kept.Value()) {
        entries.push_back(entry);
    }
    return entries;
}

FittingUse EvaluateSectionFitting(const SectionFitting& fitting, const SectionStream& section,
                                  const std::optional<SectionStream>& downstream,
                                  std::vector<std::string>& warnings) {
    // The values are completed first, and both ζ below are computed from them, so `use` records
    // exactly what the results rest on.
    FittingUse use{fitting.kind, Completed(fitting, section, downstream, warnings), fitting.count};
    use.zeta = fittings::Zeta(*fitting.kind, use.values);
    use.zetaSection =
        fittings::ZetaOnSection(*fitting.kind, use.values, {section.flow, section.area});
    return use;
}

SectionFittingsZetas EvaluateSectionFittings(const std::vector<SectionFitting>& fittings,
                                             const SectionStream& section,
                                             const std::optional<SectionStream>& downstream) {
    SectionFittingsZetas zetas;
    // The uses keep the order of `fittings`, one for each, because a failure ends the whole
    // evaluation instead of skipping an entry.
    for (std::size_t i = 0; i < fittings.size(); ++i) {
        try {
            FittingUse use =
                EvaluateSectionFitting(fittings[i], section, downstream, zetas.warnings);
            // The section's ζ is what adds up, as the kinds may have different bases. Two fittings
            // of 0.5 and one of 1.2 give 2.2.
            zetas.sum += use.count * use.zetaSection;
            zetas.uses.push_back(std::move(use));
        } catch (const Exception& error) {
            FailEntry(i, error.what());
        }
    }
    return zetas;
}

} // namespace flowsizer
