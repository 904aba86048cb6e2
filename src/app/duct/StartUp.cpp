// The start-up load, the size lists, the close and the size type switch.
#include "Catalogues.h"
#include "Handlers.h"
#include "Settings.h"

#include "catalog/SizeLists.h"
#include "platform/WholeFile.h"

#include <array>
#include <exception>

namespace flowsizer {
namespace {

constexpr std::array<const char*, 11> kResultCaptions = {
    "Параметр",
    "V,[м/с]",
    "R,[Па/м]",
    "De,[м]",
    "Pd,[Па]",
    "P,[Па]",
    "m,[кг]",
    "Площадь покрыт.,[м2]",
    "Об'ем покрытия,[м3]",
    "Площадь окраски,[м2]",
    "Площадь живого сеч-я,[м2]",
};

constexpr std::array<const char*, 4> kEditorCaptions = {"№", "a(D)", "b", "F"};

SideOrder DisplayOrder(const Form& form) {
    return SideOrderOfIndex(form.ItemIndex(Ctl::ABRadioGroup));
}

// A list is read completely before it is replaced, so a failure keeps the old one.
void FillSizeList(Form& form, ComboBoxId box, CatalogueKind kind) {
    const auto entries = ReadListCatalogue(form, kind);
    form.Widgets().SetItems(box, SizeListTexts(entries, CatalogueInfo(kind).numbersPerLine,
                                               form.Millimetres(), DisplayOrder(form)));
    form.SelectComboItem(box, 0);
}

void RebuildFixingChoice(Form& form) {
    const SideOrder order = DisplayOrder(form);
    form.Widgets().SetText(Ctl::ABLabel, ABLabelCaption(order));
    // New items leave no item selected, so selecting the first always applies its rule.
    form.Widgets().SetItems(Ctl::ZakrepitRazmerRg, ZakrepitRazmerItems(order));
    form.Widgets().SetItemIndex(Ctl::ZakrepitRazmerRg, -1);
    form.WriteItemIndex(Ctl::ZakrepitRazmerRg, 0);
}

void WriteGridCaptions(Form& form) {
    Controls& controls = form.Widgets();
    controls.SetCell(Ctl::DuctSG, 0, 1, "Прямоугольный");
    controls.SetCell(Ctl::DuctSG, 0, 2, "Круглый");
    for (std::size_t row = 0; row < kResultCaptions.size(); ++row) {
        controls.SetCell(Ctl::DuctSG, static_cast<int>(row), 0, kResultCaptions[row]);
    }
    for (std::size_t column = 0; column < kEditorCaptions.size(); ++column) {
        controls.SetCell(Ctl::DuctSizesSg, 0, static_cast<int>(column), kEditorCaptions[column]);
    }
}

} // namespace

void FillSizeLists(Form& form) {
    FillSizeList(form, Ctl::DEdit, CatalogueKind::Round);
    FillSizeList(form, Ctl::DuctCb, RectangularKind(form));
}

void FormCreate(Form& form) {
    // The width and method rules run even when reading the settings fails, so the
    // window always matches its boxes.
    const auto applyWidthAndMethod = [&form] {
        chk_optionsClick(form);
        MetodPodboraRgClick(form);
    };
    // A refused settings file leaves the defaults in place; the load goes on and reports
    // the file at its end.
    std::exception_ptr refusedSettings;
    try {
        LoadSettings(form);
    } catch (const EFileRefused&) {
        refusedSettings = std::current_exception();
    } catch (...) {
        applyWidthAndMethod();
        throw;
    }
    applyWidthAndMethod();
    RebuildFixingChoice(form);
    FillSizeLists(form);
    WriteGridCaptions(form);
    if (refusedSettings) {
        std::rethrow_exception(refusedSettings);
    }
}

bool FormClose(Form& form) {
    if (!SettleUnsavedEdits(form)) {
        return false;
    }
    SaveSettings(form);
    return true;
}

void TiporazmerRgClick(Form& form) {
    const int type = form.ItemIndex(Ctl::TiporazmerRg);
    if (type == 0) {
        form.SelectComboItem(Ctl::MaterialCb, 0);
    } else if (type == 1) {
        form.SelectComboItem(Ctl::MaterialCb, 2);
    }
    FormCreate(form);
}

} // namespace flowsizer
