// The controls of the main window as the logic sees them.
#include "ControlTable.h"

#include "catalog/CatalogueKinds.h"
#include "hydraulics/DuctMaterials.h"

#include <algorithm>

namespace flowsizer {
namespace {

ControlDeclaration Declare(std::string name, ControlKind kind) {
    ControlDeclaration declaration;
    declaration.name = std::move(name);
    declaration.kind = kind;
    return declaration;
}

ControlDeclaration Edit(std::string name, std::string text = "", bool enabled = true) {
    ControlDeclaration edit = Declare(std::move(name), ControlKind::Edit);
    edit.text = std::move(text);
    edit.enabled = enabled;
    return edit;
}

ControlDeclaration Combo(std::string name, std::vector<std::string> items = {},
                         std::string text = "") {
    ControlDeclaration combo = Declare(std::move(name), ControlKind::ComboBox);
    combo.items = std::move(items);
    combo.text = std::move(text);
    return combo;
}

ControlDeclaration Radio(std::string name, std::vector<std::string> items, int index) {
    ControlDeclaration radio = Declare(std::move(name), ControlKind::RadioGroup);
    radio.items = std::move(items);
    radio.itemIndex = index;
    return radio;
}

ControlDeclaration Check(std::string name, bool checked) {
    ControlDeclaration check = Declare(std::move(name), ControlKind::CheckBox);
    check.checked = checked;
    return check;
}

ControlDeclaration Button(std::string name) {
    return Declare(std::move(name), ControlKind::Button);
}

ControlDeclaration Grid(std::string name, int columns, int rows) {
    ControlDeclaration grid = Declare(std::move(name), ControlKind::Grid);
    grid.columns = columns;
    grid.rows = rows;
    return grid;
}

ControlDeclaration Label(std::string name, std::string text) {
    ControlDeclaration label = Declare(std::move(name), ControlKind::Label);
    label.text = std::move(text);
    return label;
}

std::vector<std::string> MaterialCaptions() {
    std::vector<std::string> captions;
    for (const TDuctMaterial& material : DuctMaterials) {
        captions.emplace_back(material.Caption);
    }
    return captions;
}

std::vector<std::string> CatalogueCaptions() {
    std::vector<std::string> captions;
    for (const CatalogueKind kind : kCatalogueKinds) {
        captions.emplace_back(CatalogueInfo(kind).caption);
    }
    return captions;
}

std::vector<ControlDeclaration> BuildDeclarations() {
    const std::vector<std::string> materials = MaterialCaptions();
    return {
        // Input panel
        Edit("Qedit", "0"),
        Edit("LEdit", "0"),
        Edit("LLe", "0"),
        Edit("KMSLe", "0"),
        Edit("PdopLe", "0"),
        Edit("tEdit"),
        Edit("OutTempLe"),
        Edit("DeltaLe"),
        Edit("PokrLe", "0"),
        Check("UproschCb", true),
        Check("chk_options", false),
        Button("FindSizesBtn"),
        Radio("MetodPodboraRg", {"По макс. скорости", "По гравит. давлению"}, 0),
        Edit("VEdit"),
        Radio("RaznVis_GravDavl", {"От высот к давлению", "От давл. к высоте"}, 0),
        Edit("NaporLe", "0"),
        Edit("RaznHEdit", "0"),
        Radio("ABRadioGroup", {"AxB", "BxA"}, 0),
        Radio("m_mmRg", {"метры", "миллиметры"}, 0),
        Edit("PBarEdit"),
        // Tab "Подбор воздуховода"
        Label("ABLabel", "AxB"),
        Combo("DuctCb"),
        Combo("MaterialCb", materials, materials.front()),
        Radio("TiporazmerRg", {"Воздуховод", "Кирп. канал"}, 0),
        Radio("ZakrepitRazmerRg", {"Стандартный", "Закрепить \"A\"", "Закрепить \"B\""}, 0),
        Edit("ShagLe", "", false),
        Combo("DEdit"),
        Combo("MaterialDCb", materials, materials.front()),
        Grid("DuctSG", 3, 11),
        // Tab "Редактирование воздуховодов"
        Radio("DuctSelectionRg", CatalogueCaptions(), -1),
        Button("SortBtn"),
        Button("AddBtn"),
        Button("DeleteBtn"),
        Button("SaveBtn"),
        Grid("DuctSizesSg", 4, 15),
        // Tab "Дополнительные расчеты": heater piping unit
        Edit("RashodteplotiLe"),
        Edit("TVodiVhodLe", "95"),
        Edit("TVodiVihodLe", "70"),
        Edit("RashodVodiLe"),
        Edit("VOgrVodiLe", "1"),
        Combo("DtrubiCb", {"10", "15", "20", "25", "32", "40", "50", "65", "80", "100", "125"},
              "10"),
        Button("btn_diam"),
        Edit("VVodiLe"),
        // Tab "Дополнительные расчеты": supply air
        Radio("VidRasschetaRg", {"Избыточной теплоты", "Избыточной влаги"}, 0),
        Edit("TeploEdit", "0"),
        Edit("VlagaEdit", "0"),
        Radio("kindOfTeploRg", {"Явная", "Полная"}, 1),
        Edit("tUdEdit", "0"),
        Edit("PhiEdit", "0"),
        Edit("OutTEdit", "0"),
        Edit("OutPhiEdit", "0"),
        Button("RaschetVozduhaBtn"),
        Edit("RashPritVozdEdit", "0"),
    };
}

} // namespace

const std::vector<ControlDeclaration>& ControlDeclarations() {
    static const std::vector<ControlDeclaration> declarations = BuildDeclarations();
    return declarations;
}

const ControlDeclaration* FindControlDeclaration(const std::string& name) {
    const auto& all = ControlDeclarations();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ControlDeclaration& c) { return c.name == name; });
    return it == all.end() ? nullptr : &*it;
}

} // namespace flowsizer
