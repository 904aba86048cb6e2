// The size selection of the button "Подбор размера": a round diameter and a rectangle,
// by maximum velocity or by gravitational pressure, then one more recalculation.
#include "Catalogues.h"
#include "Handlers.h"
#include "SizeSearch.h"

#include "catalog/SizeLists.h"
#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctLosses.h"
#include "hydraulics/DuctMaterials.h"
#include "hydraulics/SizeText.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

constexpr int kByVelocity = 0;
constexpr int kByGravity = 1;
constexpr int kStandardSize = 0;
constexpr int kKeepFirstSide = 1;
constexpr int kKeepSecondSide = 2;

// A criterion of one press: its acceptance test, and why a step search with it could
// never end, when that is known before searching.
struct Criterion {
    SectionTest Test;
    std::optional<std::string> EndlessBecause;
};

// Every message of the selection ends the press: no further size is written and no
// recalculation follows.
void Stop(Form& form, const std::string& text) {
    form.Widgets().ShowMessage("Ошибка", text);
}

std::string EmptyCatalogueMessage(CatalogueKind kind) {
    return "В каталоге " + std::string(CatalogueInfo(kind).listFileName) + " нет ни одного размера";
}

bool SelectDiameter(Form& form, const std::vector<CatalogueEntry>& round, const SectionTest& test) {
    if (round.empty()) {
        Stop(form, EmptyCatalogueMessage(CatalogueKind::Round));
        return false;
    }
    const CatalogueEntry& chosen = round[CatalogueChoice(round, RoundSectionOf, test)];
    form.WriteText(Ctl::DEdit, FormatDiameterText(chosen.a, form.Millimetres()));
    return true;
}

bool SelectStandardRectangle(Form& form, const SectionTest& test) {
    const CatalogueKind kind = RectangularKind(form);
    const std::vector<CatalogueEntry> entries = ReadListCatalogue(form, kind);
    if (entries.empty()) {
        Stop(form, EmptyCatalogueMessage(kind));
        return false;
    }
    const CatalogueEntry& chosen = entries[CatalogueChoice(entries, RectangularSectionOf, test)];
    const bool millimetres = form.Millimetres();
    const bool aFirst = SideOrderOfIndex(form.ItemIndex(Ctl::ABRadioGroup)) == SideOrder::AB;
    form.WriteText(Ctl::DuctCb, aFirst ? FormatSizeText(chosen.a, chosen.b, millimetres)
                                       : FormatSizeText(chosen.b, chosen.a, millimetres));
    return true;
}

std::optional<std::string> StepSearchProblem(StepOutcome outcome) {
    switch (outcome) {
    case StepOutcome::Found:
        return std::nullopt;
    case StepOutcome::NoStep:
        return "Шаг должен быть больше нуля";
    case StepOutcome::Undefined:
        return "Потери давления не определены: проверьте расход воздуха";
    case StepOutcome::TooLarge:
        return "Размер не найден: сторона превысила 10 м";
    case StepOutcome::TooManySteps:
        return "Размер не найден за 100000 шагов: увеличьте шаг";
    }
    return std::nullopt;
}

// Keeps one side of the size text and grows the other; the text keeps its own order.
bool SelectStepRectangle(Form& form, const Criterion& criterion, bool keepFirst) {
    const double step = form.Number(Ctl::ShagLe) / 1000;
    const bool millimetres = form.Millimetres();
    const DuctSides sides = ParseSizeText(form.Text(Ctl::DuctCb), millimetres);
    const double kept = keepFirst ? sides.A : sides.B;
    if (kept == 0) {
        // The Cyrillic А and the Latin B, whatever the captions of the search modes read.
        Stop(form, keepFirst ? "Проверьте размер А" : "Проверьте размер B");
        return false;
    }
    // A step of 0 or less is reported first, by the search itself.
    if (step > 0 && criterion.EndlessBecause) {
        Stop(form, *criterion.EndlessBecause);
        return false;
    }
    const StepResult result = GrowSide(step, [&](double side) {
        return criterion.Test(keepFirst ? RectangularSection(kept, side)
                                        : RectangularSection(side, kept));
    });
    if (const auto problem = StepSearchProblem(result.Outcome)) {
        Stop(form, *problem);
        return false;
    }
    form.WriteText(Ctl::DuctCb, keepFirst ? FormatSizeText(kept, result.Side, millimetres)
                                          : FormatSizeText(result.Side, kept, millimetres));
    return true;
}

bool SelectRectangle(Form& form, const Criterion& criterion) {
    switch (form.ItemIndex(Ctl::ZakrepitRazmerRg)) {
    case kStandardSize:
        return SelectStandardRectangle(form, criterion.Test);
    case kKeepFirstSide:
        return SelectStepRectangle(form, criterion, true);
    case kKeepSecondSide:
        return SelectStepRectangle(form, criterion, false);
    default:
        return true;
    }
}

bool SelectByVelocity(Form& form) {
    const std::vector<CatalogueEntry> round = ReadListCatalogue(form, CatalogueKind::Round);
    const double maxVelocity = form.Number(Ctl::VEdit);
    const double flow = form.Expression(Ctl::Qedit);
    const double requiredArea = RequiredArea(flow, maxVelocity);
    // An undefined required area passes the first section, as the comparison fails.
    Criterion criterion{[requiredArea](const CrossSection& section) {
                            return requiredArea > section.Area ? SectionFit::Fails
                                                               : SectionFit::Passes;
                        },
                        std::nullopt};
    if (std::isinf(requiredArea) && requiredArea > 0) {
        criterion.EndlessBecause =
            "Требуемая площадь сечения бесконечна: проверьте расход воздуха и "
            "максимальную скорость";
    }
    return SelectDiameter(form, round, criterion.Test) && SelectRectangle(form, criterion);
}

// The losses of the section without the additional pressure, against the available pressure.
SectionTest GravitationalTest(double flow, double roughness, double density, double sumKms,
                              double length, double availablePressure) {
    return [=](const CrossSection& section) {
        const TDuctFlow state =
            DuctFlow(flow, section.Area, section.EquivalentDiameter, roughness, density);
        const double loss = TotalLoss(state, sumKms, length);
        if (std::isnan(loss)) {
            return SectionFit::Undefined;
        }
        return loss <= availablePressure ? SectionFit::Passes : SectionFit::Fails;
    };
}

bool SelectByGravity(Form& form) {
    const std::vector<CatalogueEntry> round = ReadListCatalogue(form, CatalogueKind::Round);
    const TDuctMaterial roundMaterial = DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialDCb));
    const double flow = form.Expression(Ctl::Qedit);
    const double availablePressure = form.Number(Ctl::NaporLe);
    const double pressure = form.Number(Ctl::PBarEdit);
    const double temperature = form.Number(Ctl::tEdit);
    const double length = form.Expression(Ctl::LLe);
    const double sumKms = form.Expression(Ctl::KMSLe);
    const double density = AirDensity(temperature, pressure);

    if (!SelectDiameter(form, round,
                        GravitationalTest(flow, roundMaterial.Roughness, density, sumKms, length,
                                          availablePressure))) {
        return false;
    }
    const TDuctMaterial material = DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialCb));
    Criterion criterion{
        GravitationalTest(flow, material.Roughness, density, sumKms, length, availablePressure),
        std::nullopt};
    if (!(availablePressure > 0)) {
        criterion.EndlessBecause = "Разность давлений должна быть больше нуля";
    }
    return SelectRectangle(form, criterion);
}

} // namespace

void FindSizesBtnClick(Form& form) {
    const int method = form.ItemIndex(Ctl::MetodPodboraRg);
    bool selected = false;
    if (method == kByVelocity) {
        selected = SelectByVelocity(form);
    } else if (method == kByGravity) {
        selected = SelectByGravity(form);
    }
    if (selected) {
        editChange(form);
    }
}

} // namespace flowsizer
