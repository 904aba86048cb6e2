// Evaluation and checks of a section's fields, with Russian issues naming the field.
#include "SectionInputs.h"

#include "SectionCatalogue.h"

#include "parser/RussianMessages.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/Utf8Text.h"

#include <cmath>
#include <string>

namespace flowsizer {
namespace {

// Gathers the issues of one section instead of stopping at the first. It holds references only, so
// the project, section, expressions and issue list must outlive it.
class SectionReader {
public:
    SectionReader(const NetworkProject& project, const NetworkSection& section,
                  NetworkExpressions& expressions, std::vector<NetworkIssue>& issues)
        : project_(project), section_(section), expressions_(expressions), issues_(issues) {}

    // The one place that clears valid_, so each reported issue also makes the section invalid, and
    // nothing sets it back.
    void Report(const std::string& text) {
        issues_.push_back({section_.id, "Участок " + std::to_string(section_.id) + ": " + text});
        valid_ = false;
    }

    // Numbers in messages use the project's decimal separator, as the user types them.
    std::string Number(double value) const {
        return FormatGeneral(value, 15, 0, project_.decimalSeparator);
    }

    // The value of an expression field, or nullopt after reporting why there is none.
    std::optional<double> Evaluate(const std::string& text, const char* field) {
        try {
            const double value = expressions_.Evaluate(text, project_.decimalSeparator);
            // An expression can evaluate without an error and still give infinity or NaN. Stopping
            // it here means the range checks of the callers see finite numbers only.
            if (!std::isfinite(value)) {
                Report(std::string("поле «") + field + "» = " + QuotedExcerpt(text) + " даёт " +
                       Number(value) + ", а нужно конечное число");
                return std::nullopt;
            }
            return value;
        } catch (const Exception& error) {
            Report(std::string("поле «") + field + "» = " + QuotedExcerpt(text) + ": " +
                   EvaluatorMessageInRussian(error.Message()));
            return std::nullopt;
        }
    }

    bool Valid() const { return valid_; }

private:
    const NetworkProject& project_;
    const NetworkSection& section_;
    NetworkExpressions& expressions_;
    std::vector<NetworkIssue>& issues_;
    bool valid_ = true;
};

void ReadFlow(SectionReader& reader, const NetworkSection& section, bool leaf,
              SectionInputs& inputs) {
    if (section.flow.empty()) {
        // Only an end section must state its flow. For others an empty field is accepted and
        // inputs.flow stays unset, which is distinct from a flow of 0.
        if (leaf) {
            reader.Report("у концевого участка не задан расход");
        }
        return;
    }
    inputs.flow = reader.Evaluate(section.flow, "расход");
    // An unset flow means Evaluate has already reported the field, so it is not reported twice.
    // Zero is refused along with negative values.
    if (inputs.flow && !(*inputs.flow > 0)) {
        reader.Report("расход " + reader.Number(*inputs.flow) + " м³/ч должен быть больше 0");
    }
}

void ReadSize(SectionReader& reader, const NetworkProject& project, const NetworkSection& section,
              const NetworkCatalogues& catalogues, SectionInputs& inputs) {
    const bool round = section.shape == SectionShape::Round;
    // For an automatic size inputs.sides stays unset, and the check is only that the catalogue it
    // would be chosen from has entries. The file name in the message comes from the same kind as
    // the entries tested.
    if (IsAutoSize(section.size)) {
        const CatalogueKind kind = SectionCatalogueKind(section);
        if (CatalogueEntriesOf(catalogues, kind).empty()) {
            reader.Report("размер «auto», но каталог " + CatalogueFileOf(project.autosize, kind) +
                          " пуст");
        }
        return;
    }
    inputs.sides = ParseSectionSize(section.size, section.shape, project.decimalSeparator);
    if (!inputs.sides) {
        reader.Report("размер " + QuotedExcerpt(section.size) + " не прочитан: " +
                      (round ? "нужен диаметр больше 0 в мм, например 250"
                             : "нужны две стороны больше 0 в мм, например 250x200") +
                      ", или auto");
    }
}

} // namespace

// Every field is read even after one has failed, so a single call reports all that is wrong with
// the section. Inputs are returned only if nothing was reported.
std::optional<SectionInputs> ReadSectionInputs(const NetworkProject& project,
                                               const NetworkSection& section, bool leaf,
                                               const NetworkCatalogues& catalogues,
                                               NetworkExpressions& expressions,
                                               std::vector<NetworkIssue>& issues) {
    SectionReader reader(project, section, expressions, issues);
    SectionInputs inputs;
    ReadFlow(reader, section, leaf, inputs);

    const auto length = reader.Evaluate(section.length, "длина");
    if (length && *length < 0) {
        reader.Report("длина " + reader.Number(*length) + " м не может быть меньше 0");
    }
    // The 0 merely stands in for a field that failed. The failure has marked the reader invalid,
    // so it never reaches the caller; the same holds for the two fields below.
    inputs.length = length.value_or(0);
    inputs.kms = reader.Evaluate(section.kms, "ΣКМС").value_or(0);
    inputs.pdop = reader.Evaluate(section.pdop, "Pдоп").value_or(0);
    // An empty rise is left unset instead of being evaluated, so the caller can tell "not given"
    // from a rise of 0.
    if (!section.rise.empty()) {
        inputs.rise = reader.Evaluate(section.rise, "Δh");
    }
    try {
        // The list is read as a whole: one bad entry leaves inputs.fittings empty, and the message
        // already names the entry by number.
        inputs.fittings = ReadSectionFittings(section.fittings);
    } catch (const Exception& error) {
        reader.Report(error.what());
    }

    ReadSize(reader, project, section, catalogues, inputs);

    // Valid numbers run from 0 to one less than the size of the table, and inputs.material is
    // filled only for those.
    if (section.material < 0 || section.material >= static_cast<int>(DuctMaterials.size())) {
        reader.Report("материал " + std::to_string(section.material) +
                      " неизвестен: допустимы номера от 0 до " +
                      std::to_string(DuctMaterials.size() - 1));
    } else {
        inputs.material = DuctMaterialAt(section.material);
    }

    // The section's own limit takes precedence over the project's. The limit is checked only for
    // an automatic size; with a fixed size even a limit of 0 is accepted.
    inputs.maxVelocity = section.maxVelocity.value_or(project.autosize.maxVelocity);
    if (IsAutoSize(section.size) && !(inputs.maxVelocity > 0)) {
        reader.Report("максимальная скорость " + reader.Number(inputs.maxVelocity) +
                      " м/с должна быть больше 0");
    }

    // This comes after the last check, since any of the steps above may have reported an issue.
    if (!reader.Valid()) {
        return std::nullopt;
    }
    return inputs;
}

} // namespace flowsizer
