// The network's note, built from its calculated result.
#include "NetworkNote.h"

#include "FanChartOf.h"
#include "NoteFormulas.h"

#include "fittings/FittingCatalogue.h"
#include "network/ResultColumns.h"
#include "platform/DecimalSeparators.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace flowsizer {
namespace {

using fittings::BasisWords;

// Builds the calculation note of a duct network as a sequence of headings, paragraphs, tables,
// formulas and errors, with a fan chart and a schematic. NetworkNote is the entry: it hands one
// note to the Add functions, which append to its end, so the order of the calls is the order of
// the text. The input data comes first; if the calculation stopped, its issues follow and the note
// ends there. Otherwise sections 2 to 7 have their numbers written in their headings, and later
// ones are numbered as they are added. Number, Percent and Shown make the cell texts and turn a
// std::exception into words in the cell.
std::string Number(double value, int decimals) {
    try {
        return FormatGeneral(RoundDecimals(value, decimals));
    } catch (const std::exception& error) {
        return std::string("ошибка: ") + error.what();
    }
}

// Takes a share and gives percent without the sign: 0.053 is shown as 5.3. The caller's caption or
// sentence supplies the % sign.
std::string Percent(double share) {
    return Number(share * 100, 1);
}

// A value of the network's sheet of result columns, as every other rendering shows it.
std::string Shown(std::string_view key, const SectionRecord& record) {
    // The column lookup is inside the try as well, so a key that raises an error spoils one cell
    // and not the whole note.
    try {
        return ResultText(ResultColumnOf(key), record, UserDecimalSeparator());
    } catch (const std::exception& error) {
        return std::string("ошибка: ") + error.what();
    }
}

// Runs before NetworkNote checks `computed`, so whatever it shows must be known even for a stopped
// calculation. The rows outside the condition below read the project alone.
void AddAir(NoteDocument& note, const NetworkProject& project, const NetworkResult& result) {
    note.AddHeading("1. Исходные данные");
    ReportTable table{"", {"Параметр", "Значение"}, {}};
    table.rows.push_back({"Температура воздуха t,[°C]", Number(project.air.t, 3)});
    table.rows.push_back({"Барометрическое давление p,[гПа]", Number(project.air.p, 3)});
    // A calculation that stopped has neither: ρ and the sections' results are not known.
    if (result.computed) {
        table.rows.push_back({"Плотность воздуха ρ,[кг/м3]", Number(result.rho, 4)});
    }
    table.rows.push_back({"Число участков", std::to_string(project.sections.size())});
    table.rows.push_back({"Допустимая невязка ветвей,[%]", Percent(project.tolerance)});
    table.rows.push_back(
        {"Макс. скорость при подборе,[м/с]", Number(project.autosize.maxVelocity, 3)});
    note.AddTable(std::move(table));
}

void AddFormulas(NoteDocument& note, const NetworkResult& result) {
    note.AddHeading("2. Расчётные формулы");
    for (const std::string& formula : DuctFormulas()) {
        note.AddFormula(formula);
    }
    for (const std::string& formula : NetworkFormulas()) {
        note.AddFormula(formula);
    }
    // Δ of every material the sections use, in the order they first appear.
    std::string roughness;
    // A list searched from the start keeps the order of first appearance, which a sorted set would
    // lose. Sections with materials A, B, A give two entries, A then B, with the roughness read
    // from the first section of each material.
    std::vector<std::string> listed;
    for (const SectionResult& s : result.sections) {
        if (std::find(listed.begin(), listed.end(), s.material) == listed.end()) {
            listed.push_back(s.material);
            roughness += (roughness.empty() ? "" : "; ") + s.material + " — " +
                         Shown("roughness", SectionRecord{s}) + " мм";
        }
    }
    // With no sections there is no material to name, and the paragraph is left out.
    if (!roughness.empty()) {
        note.AddParagraph("Δ — абсолютная шероховатость стенок: " + roughness + ".");
    }
}

// Walks the kind's parameter rules rather than the stored values, so the texts follow the
// catalogue's order. A parameter without a value is passed over, and one without a unit gets no
// trailing space. `kind` must be set.
std::string ParametersText(const FittingUse& use) {
    std::string text;
    for (const fittings::ParameterRule& rule : use.kind->parameters) {
        const auto value = use.values.find(rule.name);
        if (value == use.values.end()) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::string(rule.name) + " = " +
                FormatGeneral(value->second, 4) + (rule.unit.empty() ? "" : " ") +
                std::string(rule.unit);
    }
    return text;
}

// Elbows and transitions give their local loss; the friction of their length is in R·l.
bool LocalPartOnly(const fittings::FittingKind& kind) {
    // The families are matched by their exact catalogue names; a family renamed there must be
    // renamed here, or its source loses the remark about friction.
    return kind.family == "Отводы" || kind.family == "Переходы";
}

void AddFittings(NoteDocument& note, const NetworkResult& result) {
    ReportTable table{
        "", {"№", "Вид", "Параметры", "Кол.", "ζ", "Отнесён к", "ζ уч.", "Источник"}, {}};
    bool tees = false;
    for (const SectionResult& s : result.sections) {
        // A section without fittings gets no rows here, even when a ΣКМС was typed for it; its
        // total still stands in the table of sections.
        if (s.fittings.empty()) {
            continue;
        }
        for (const FittingUse& use : s.fittings) {
            // One fitting based on the combined flow anywhere in the network is enough to bring
            // the tee remark after the table.
            tees = tees || use.kind->basis == fittings::Basis::Combined;
            std::string source(use.kind->source);
            if (LocalPartOnly(*use.kind)) {
                source += " (местная часть; трение по длине — в R·l)";
            }
            table.rows.push_back({std::to_string(s.id), std::string(use.kind->caption),
                                  ParametersText(use), std::to_string(use.count),
                                  Number(use.zeta, 3), std::string(BasisWords(use.kind->basis)),
                                  Number(use.zetaSection, 3), source});
        }
        // After a section's fittings come the typed share and then the total. Both are given on
        // the section's own velocity, as is the ζ уч. column, so these figures can be compared
        // down the column; the plain ζ column stays empty for them.
        table.rows.push_back({std::to_string(s.id), "Введено числом в ΣКМС", "", "", "",
                              "скорость участка", Number(s.kmsTyped, 3), ""});
        table.rows.push_back({std::to_string(s.id), "Итого ΣКМС", "", "", "", "скорость участка",
                              Shown("sumKms", SectionRecord{s}), ""});
    }
    // The introducing paragraph is added after this check, so a network without fittings does not
    // get a lead-in to an absent table.
    if (table.rows.empty()) {
        return;
    }
    note.AddParagraph("Местные сопротивления участков:");
    note.AddTable(std::move(table));
    if (tees) {
        note.AddParagraph("Тройники рассчитаны по Crane TP-410 на общей скорости и пересчитаны "
                          "на скорость участка; их расходы и диаметры взяты по сети. Диаметр "
                          "прохода принят равным общему диаметру dc: формулы для тройника с "
                          "суженным проходом здесь нет.");
    }
}

void AddSections(NoteDocument& note, const NetworkResult& result) {
    note.AddHeading("3. Таблица участков");
    note.AddParagraph("След. — участок, в который уходит воздух (к вентилятору или выпуску); "
                      "* — участок основного направления.");
    // These keys fix both the captions and the cells, in this order. A key added before V shifts
    // the place of the size column, which is inserted by position below.
    constexpr std::array<std::string_view, 11> kResults = {"Q",  "L", "V",    "R",  "Rl",  "sumKms",
                                                           "Pd", "Z", "Pdop", "dP", "crit"};
    ReportTable table{"", {"№", "След."}, {}};
    for (const std::string_view key : kResults) {
        table.header.emplace_back(ResultColumnOf(key).caption);
    }
    // Position 4 is after №, След., Q and L, so the size lands before V. The size is not a result
    // column and has to be put in by hand, here and in each row at the same position; the two must
    // change together. With the closing mark the table has 15 columns: 2 + 11 + 1 + 1.
    table.header.insert(table.header.begin() + 4, "Размер, мм");
    table.header.emplace_back("Осн.");
    for (const SectionResult& s : result.sections) {
        const SectionRecord record{s};
        // A section with no next one, where the air leaves the network's list of sections, has an
        // empty second cell.
        std::vector<std::string> row{std::to_string(s.id), s.next ? std::to_string(*s.next) : ""};
        for (const std::string_view key : kResults) {
            row.push_back(Shown(key, record));
        }
        // Must use the same position as the header's insertion, and come after the loop has filled
        // the row; otherwise the values stand under the wrong captions.
        row.insert(row.begin() + 4, s.size);
        row.emplace_back(s.main ? "*" : "");
        table.rows.push_back(std::move(row));
    }
    note.AddTable(std::move(table));
}

// What a checker needs besides the table: each wall's material and roughness, the section's
// note, and every local resistance with its ζ and source.
void AddSectionDetails(NoteDocument& note, const NetworkProject& project,
                       const NetworkResult& result) {
    // The number 7 is fixed in the text, so this part has to be added after the gravity check,
    // which is always present as 6.
    note.AddHeading("7. Материалы и местные сопротивления участков");
    // Notes belong to the project's sections while the rows come from the results, so they are
    // joined by id.
    std::map<int, std::string> notes;
    for (const NetworkSection& section : project.sections) {
        notes[section.id] = section.note;
    }
    note.AddParagraph("Материалы и примечания участков:");
    ReportTable walls{
        "", {"№", "Материал", std::string(ResultColumnOf("roughness").caption), "Примечание"}, {}};
    for (const SectionResult& s : result.sections) {
        // Indexing the map gives an empty note for an id the project does not have, instead of
        // raising an error.
        walls.rows.push_back(
            {std::to_string(s.id), s.material, Shown("roughness", SectionRecord{s}), notes[s.id]});
    }
    note.AddTable(std::move(walls));
    AddFittings(note, result);
}

void AddMainPath(NoteDocument& note, const NetworkResult& result) {
    note.AddHeading("4. Основное направление");
    std::string path;
    for (const int id : result.mainPath) {
        // The ids are joined in the order of `mainPath`: 5, 3, 1 gives "5 → 3 → 1".
        path += (path.empty() ? "" : " → ") + std::to_string(id);
    }
    note.AddParagraph("Участки основного направления (от дальнего к вентилятору): " + path + ".");
    note.AddParagraph(
        "Потери давления в сети по основному направлению: " + Number(result.total, 3) + " Па.");
}

// The diaphragm's opening as a fitter cuts it: a diameter, or sides of the duct's proportions.
std::string OpeningText(const SectionRecord& record) {
    // The record must carry a branch; those made by BranchRecords do, while a record built from a
    // section alone does not.
    const auto& diaphragm = record.branch->diaphragm;
    if (!diaphragm) {
        return {};
    }
    // A diameter present means a round opening. Otherwise the opening is given by two sides and
    // its area F0.
    if (diaphragm->d0) {
        return "d0 " + Shown("d0", record) + " мм";
    }
    return Shown("a0", record) + "×" + Shown("b0", record) + " мм, F0 " + Shown("F0", record) +
           " м²";
}

// Each branch's record by its id: its section's results and its balance.
std::map<int, SectionRecord> BranchRecords(const NetworkResult& result) {
    // Pointers into the result avoid copying sections for a lookup. The returned records also
    // point into `result.balance`, so the result must outlive the map.
    std::map<int, const SectionResult*> sections;
    for (const SectionResult& section : result.sections) {
        sections[section.id] = &section;
    }
    std::map<int, SectionRecord> records;
    for (const BranchBalance& b : result.balance) {
        // A balance entry whose branch has no section makes `at` raise std::out_of_range. If a
        // branch were listed twice, emplace would keep the first entry.
        records.emplace(b.branch, SectionRecord{*sections.at(b.branch), &b});
    }
    return records;
}

void AddJunctionBalance(NoteDocument& note, const NetworkProject& project,
                        const NetworkResult& result) {
    // Without branches there is nothing to balance, so one sentence replaces the explanation and
    // the table.
    if (result.balance.empty()) {
        note.AddParagraph("Ответвлений нет: увязка не требуется.");
        return;
    }
    note.AddParagraph("Ответвление с невязкой больше " + Percent(project.tolerance) +
                      " % дросселируется диафрагмой на его первом участке: тонкой шайбой с "
                      "острыми краями, ζ = ((1 − f) + 0,707·(1 − f)^0,375)² / f² (Идельчик, "
                      "для Re ≥ 10⁵), f = F0 / F; у прямоугольного воздуховода отверстие "
                      "a0 × b0 подобно его сечению.");
    ReportTable table{"",
                      {"Узел", "Опорная ветвь", "Ветвь", "ΣΔP опорной, Па", "ΣΔP ветви, Па",
                       std::string(ResultColumnOf("imbalance").caption), "Увязка",
                       std::string(ResultColumnOf("zeta").caption),
                       std::string(ResultColumnOf("f").caption), "Отверстие",
                       std::string(ResultColumnOf("critFitted").caption)},
                      {}};
    const std::map<int, SectionRecord> records = BranchRecords(result);
    for (const BranchBalance& b : result.balance) {
        // Cannot fail to find the record, since the map was built from the same balance list.
        const SectionRecord& record = records.at(b.branch);
        // The cells follow the header's eleven columns by position, from the junction to
        // `critFitted`. The pressures come from the balance entry itself, the other figures
        // through the result columns, so they read the same as wherever else those columns are
        // shown.
        table.rows.push_back({std::to_string(b.junction), std::to_string(b.reference),
                              std::to_string(b.branch), Number(b.pPar, 3), Number(b.pBranch, 3),
                              Shown("imbalance", record),
                              BalanceVerdictText(record, UserDecimalSeparator()) +
                                  (b.ok ? ": увязана" : ": диафрагма"),
                              Shown("zeta", record), Shown("f", record), OpeningText(record),
                              Shown("critFitted", record)});
    }
    note.AddTable(std::move(table));
}

// Each path against its own draught: the surplus is throttled, a shortage is only stated.
void AddPathBalance(NoteDocument& note, const NetworkProject& project,
                    const NetworkResult& result) {
    note.AddParagraph("Каждый путь увязывается со своим располагаемым давлением: его потери "
                      "доводятся до ΔPe·(1 − запас) диафрагмой (или регулируемой решёткой) на "
                      "первом участке пути, если они меньше на величину больше " +
                      Percent(project.tolerance) +
                      " %; путь, которому тяги не хватает, диафрагмы не получает.");
    ReportTable table{"",
                      {"Путь от участка", "ΔPe·(1 − запас), Па", "ΣΔP пути, Па",
                       std::string(ResultColumnOf("imbalance").caption), "Увязка",
                       std::string(ResultColumnOf("zeta").caption),
                       std::string(ResultColumnOf("f").caption), "Отверстие"},
                      {}};
    const std::map<int, SectionRecord> records = BranchRecords(result);
    for (const BranchBalance& b : result.balance) {
        const SectionRecord& record = records.at(b.branch);
        // The verdict has three outcomes, and the diaphragm is tested first: a path that has one
        // is named by it whatever `ok` says. A path without one that is not `ok` is reported as
        // short.
        std::string verdict = "увязан";
        if (b.diaphragm) {
            verdict = "диафрагма";
        } else if (!b.ok) {
            // The shortage is losses less what is available: 12 Pa against 10 Pa prints 2 Па. The
            // imbalance is negated because a shortage is expected to be negative there, so −0.2
            // prints as 20 %.
            verdict = "не хватает " + Number(b.pBranch - b.pPar, 3) + " Па (" +
                      Percent(-b.imbalance) + " %)";
        }
        // Eight cells for eight columns. A path has no reference branch, so the junction and
        // reference cells of the other table have no counterpart here.
        table.rows.push_back({std::to_string(b.branch), Number(b.pPar, 3), Number(b.pBranch, 3),
                              Shown("imbalance", record), verdict, Shown("zeta", record),
                              Shown("f", record), OpeningText(record)});
    }
    note.AddTable(std::move(table));
}

// Diaphragms in ducts below the Reynolds numbers of their formula.
void AddBelowRangeRemark(NoteDocument& note, const NetworkResult& result) {
    std::string below;
    // The map is ordered by id, so the branches are listed in ascending order, such as "3, 7",
    // whatever their order in the balance.
    for (const auto& [branch, record] : BranchRecords(result)) {
        if (DiaphragmBelowFormulaRange(record)) {
            below += (below.empty() ? "" : ", ") + std::to_string(branch);
        }
    }
    // One remark covers all the branches found; with none found the section ends with its table.
    if (!below.empty()) {
        note.AddParagraph("Re ниже 10⁵ у ветвей " + below +
                          ": ζ их диафрагм по формуле приблизителен, расход проверяется при "
                          "наладке.");
    }
}

void AddBalance(NoteDocument& note, const NetworkProject& project, const NetworkResult& result) {
    // The project's gravity setting decides what a branch is balanced against: the draught
    // available to its own path, or the reference branch at its junction. Both kinds keep their
    // entries in `result.balance`, but the fields are read under different captions, so the table
    // must match the setting.
    if (project.gravity) {
        note.AddHeading("5. Увязка путей с их располагаемым давлением");
        AddPathBalance(note, project, result);
    } else {
        note.AddHeading("5. Увязка ответвлений");
        AddJunctionBalance(note, project, result);
    }
    // Applies to both ways of balancing, since each may fit diaphragms.
    AddBelowRangeRemark(note, result);
}

// The height of the main path, the one of least reserve.
double CriticalHeight(const NetworkResult& result) {
    // The path is recognised by its leaf, the first section of the main path. The caller must have
    // checked that `result.gravity` is set, and the main path must not be empty.
    for (const DraughtPath& path : result.gravity->paths) {
        if (path.leaf == result.mainPath.front()) {
            return path.height;
        }
    }
    // Reached when no draught path starts at the main path's first section; the table then shows
    // 0.
    return 0;
}

void AddDraughtPaths(NoteDocument& note, const NetworkProject& project,
                     const GravityResult& gravity) {
    // Pointers into the project's sections serve to find the note of each path's first section;
    // they are used only within this call.
    std::map<int, const NetworkSection*> sections;
    for (const NetworkSection& section : project.sections) {
        sections[section.id] = &section;
    }
    // The printed note shows no table titles: the title is a paragraph of its own.
    note.AddParagraph("Проверка естественной тяги по этажам:");
    ReportTable table{
        "",
        {"Путь от участка", "Примечание", "H, м", "ΔPe, Па", "ΣΔP, Па", "Запас, %", "Тяга"},
        {}};
    for (const DraughtPath& path : gravity.paths) {
        // A leaf the project does not list leaves the note cell empty and keeps the row.
        const auto found = sections.find(path.leaf);
        table.rows.push_back(
            {std::to_string(path.leaf), found == sections.end() ? "" : found->second->note,
             Number(path.height, 3), Number(path.available, 3), Number(path.losses, 3),
             Percent(path.reserve), path.ok ? "достаточно" : "недостаточно"});
    }
    note.AddTable(std::move(table));
}

void AddGravity(NoteDocument& note, const NetworkProject& project, const NetworkResult& result) {
    // The heading is added before the check below, so number 6 is taken even when there is no
    // gravity check and the numbers after it stay right.
    note.AddHeading("6. Проверка естественной тяги");
    // Both are needed: the project holds the conditions set, the result the figures found, and
    // both are dereferenced below.
    if (!project.gravity || !result.gravity) {
        note.AddParagraph("Проверка не задана в проекте.");
        return;
    }
    const GravityCheck& check = *project.gravity;
    const GravityResult& gravity = *result.gravity;
    note.AddParagraph("Каждый путь от решётки до устья шахты проверяется гравитационным "
                      "давлением своей высоты: ΔPe = g·H·(ρн − ρв), запас = (ΔPe − ΣΔP)/ΔPe "
                      "(СП 60.13330, наружный воздух " +
                      Number(check.tOut, 3) +
                      " °C). Расчётный путь — с наименьшим запасом (основное направление).");
    // The calculated path is named by its first section, so the main path must hold at least one
    // id. The height is looked up among the draught paths, while the losses are the network's
    // total.
    note.AddTable({"",
                   {"Параметр", "Значение"},
                   {{"Расчётный путь: от участка", std::to_string(result.mainPath.front())},
                    {"Высота столба воздуха H,[м]", Number(CriticalHeight(result), 3)},
                    {"Температура наружного воздуха tн,[°C]", Number(check.tOut, 3)},
                    {"Гравитационное давление ΔPгр,[Па]", Number(gravity.pressure, 3)},
                    {"Потери давления в сети,[Па]", Number(result.total, 3)},
                    {"Запас,[%]", Percent(gravity.reserve)},
                    {"Требуемый запас,[%]", Percent(check.reserve)}}});
    AddDraughtPaths(note, project, gravity);
    // A sufficient draught ends the section here, so the text below is for a shortage alone.
    if (gravity.ok) {
        note.AddParagraph("Естественной тяги достаточно.");
        return;
    }
    // Names every path that fails, not just the calculated one: failures from sections 1 and 4
    // give "1, 4".
    std::string shortPaths;
    for (const DraughtPath& path : gravity.paths) {
        if (!path.ok) {
            shortPaths += (shortPaths.empty() ? "" : ", ") + std::to_string(path.leaf);
        }
    }
    note.AddError("Естественной тяги недостаточно на путях от участков " + shortPaths + ".");
}

// The fan's point as the figures of its curve give it: flow, pressure, and efficiency and
// power where the maker gives them.
void AddFanPoint(ReportTable& table, const std::string& what, const FanPoint& point) {
    table.rows.push_back({what + ": расход L,[м³/ч]", Number(point.flow, 1)});
    table.rows.push_back({what + ": давление P,[Па]", Number(point.pressure, 1)});
    // Efficiency and power are optional independently of each other; a missing one leaves out its
    // row rather than showing a zero.
    if (point.efficiency) {
        table.rows.push_back({what + ": КПД,[%]", Percent(*point.efficiency)});
    }
    if (point.power) {
        // The decimals are asked of ShownDecimals for this very power, unlike the fixed counts
        // used for flow and pressure.
        table.rows.push_back(
            {what + ": мощность N,[кВт]", Number(*point.power, ShownDecimals(*point.power, 3))});
    }
}

// The fan's reserves come from `fan` and the computed points from `operation`, so the two must
// belong to the same project.
void AddFan(NoteDocument& note, const std::string& heading, const ProjectFan& fan,
            const FanOperation& operation) {
    note.AddHeading(heading);
    note.AddParagraph("Вентилятор «" + operation.fanName +
                      "». Его характеристика между заданными точками — монотонный кубический "
                      "сплайн Эрмита (PCHIP, наклоны по Фричу — Бутланду). Характеристика сети "
                      "— потери основного направления при всех расчётных расходах, изменённых "
                      "в одно число раз, с пересчётом R и ζ при каждом расходе. Требуемая точка "
                      "— расчётный расход с запасом на подсосы и потери сети с запасом по "
                      "давлению.");
    ReportTable table{"", {"Параметр", "Значение"}, {}};
    table.rows.push_back({"Расчётный расход сети L,[м³/ч]", Number(operation.design.flow, 1)});
    table.rows.push_back({"Потери давления в сети P,[Па]", Number(operation.design.pressure, 3)});
    table.rows.push_back({"Запас по расходу на подсосы,[%]", Percent(fan.leakage)});
    table.rows.push_back({"Запас по давлению,[%]", Percent(fan.pressureReserve)});
    table.rows.push_back({"Требуемая точка: расход L,[м³/ч]", Number(operation.required.flow, 1)});
    table.rows.push_back(
        {"Требуемая точка: давление P,[Па]", Number(operation.required.pressure, 1)});
    // The fan may have no pressure to state at the required flow, and then the row is absent.
    if (operation.pressureAtRequired) {
        table.rows.push_back({"Давление вентилятора при требуемом расходе,[Па]",
                              Number(*operation.pressureAtRequired, 1)});
    }
    // When the curves give no operating point, its rows and reserves are left out, and the chart
    // is still added.
    if (const auto& point = operation.operating) {
        AddFanPoint(table, "Рабочая точка", *point);
        // Reserves are measured from the design point, not from the required one, which already
        // includes them: 1100 m³/h against a design flow of 1000 gives 1100 / 1000 − 1 = 0.1,
        // shown as 10. A working point below the design one gives a negative figure.
        table.rows.push_back({"Запас по расходу в рабочей точке,[%]",
                              Percent(point->flow / operation.design.flow - 1)});
        table.rows.push_back({"Запас по давлению в рабочей точке,[%]",
                              Percent(point->pressure / operation.design.pressure - 1)});
    }
    note.AddTable(std::move(table));
    // The full stop is added here, so the messages must come without one. The issues of the
    // network, by contrast, are added as they are.
    for (const std::string& message : operation.messages) {
        note.AddError(message + ".");
    }
    // The text goes with the chart for renderings that cannot show it, and tells the reader where
    // to find it.
    note.AddFanChart(FanChartOf(operation),
                     "График вентилятора и сети в этот файл не выводится: он есть в записке "
                     "PDF и выводится командой flowsizer-cli network ФАЙЛ --fan-chart.");
}

std::string ConditionsText(const ActualFlowResult& actual) {
    std::string text = actual.diaphragms ? "с диафрагмами увязки" : "без диафрагм увязки";
    // The outdoor temperature is named only when the actual flows were solved with one.
    if (actual.tOut) {
        text += ", наружный воздух " + Number(*actual.tOut, 1) + " °C";
    }
    return text;
}

void AddActualFlows(NoteDocument& note, const std::string& heading, const NetworkResult& result,
                    const ActualFlowResult& actual, bool fan) {
    note.AddHeading(heading);
    note.AddParagraph("Расходы, которые сеть пропускает при подобранных размерах (" +
                      ConditionsText(actual) +
                      "): в каждом узле потери сходящихся ветвей равны; R, λ и ζ тройников "
                      "взяты при фактических расходах, по тем же формулам, что в расчёте.");
    // Without a solution there are no flows to tabulate, so the issues stand in place of the table
    // and the function ends.
    if (!actual.solved) {
        for (const NetworkIssue& issue : actual.issues) {
            note.AddError(issue.text);
        }
        return;
    }
    ReportTable table{"",
                      {"№", std::string(ResultColumnOf("Q").caption),
                       std::string(ResultColumnOf("Qactual").caption),
                       std::string(ResultColumnOf("deviation").caption), "Примечание"},
                      {}};
    // The two lists are paired by position, not by id: `actual.sections` must have the same order
    // as `result.sections` and be no shorter.
    for (std::size_t i = 0; i < result.sections.size(); ++i) {
        // The middle member, the branch balance, is null here, so columns that depend on a balance
        // must not be asked of this record.
        const SectionRecord record{result.sections[i], nullptr, &actual.sections[i]};
        // A negative actual flow means the air runs against the design direction, and the last
        // cell says so; a flow of exactly zero gets no remark.
        table.rows.push_back({std::to_string(record.section.id), Shown("Q", record),
                              Shown("Qactual", record), Shown("deviation", record),
                              actual.sections[i].actual < 0 ? "опрокидывание тяги" : ""});
    }
    note.AddTable(std::move(table));
    // The point is shown only if the caller passed a fan and the solution found one, so it never
    // appears in a note without a fan section.
    if (fan && actual.operatingPoint) {
        ReportTable point{"", {"Параметр", "Значение"}, {}};
        AddFanPoint(point, "Рабочая точка при фактических расходах", *actual.operatingPoint);
        note.AddTable(std::move(point));
    }
    // A solved network can still carry issues; they follow the tables.
    for (const NetworkIssue& issue : actual.issues) {
        note.AddError(issue.text);
    }
}

// The lines of the title block the project fills, before the first section of the note.
void AddTitleBlock(NoteDocument& note, const ProjectTitle& title) {
    // The table holds pointers to the title's own strings, which stay valid because `title`
    // outlives the call.
    const std::pair<const char*, const std::string*> lines[] = {
        {"Объект: ", &title.object},
        {"Система: ", &title.system},
        {"Расчёт выполнил: ", &title.engineer},
    };
    for (const auto& [caption, text] : lines) {
        // An empty field leaves out its whole line, caption included.
        if (!text->empty()) {
            note.AddParagraph(caption + *text);
        }
    }
}

void AddIssues(NoteDocument& note, const NetworkResult& result) {
    for (const NetworkIssue& issue : result.issues) {
        note.AddError(issue.text);
    }
}

} // namespace

// Moves `date` into the note, so the caller may give it up without a copy. The result must belong
// to the given project, since sections are matched between them by id.
NoteDocument NetworkNote(const NetworkProject& project, const NetworkResult& result,
                         const std::string& projectName, std::string date,
                         const NetworkAnalysis& analysis) {
    // A fault that arithmetic before the note left pending (the main window's recalculation
    // of an empty field) is none of the note's: its figures were computed and checked already.
    ClearFloatFaults();
    NoteDocument note;
    note.title = "Расчётная записка";
    note.subtitle = "Аэродинамический расчёт сети «" + projectName + "»";
    note.date = std::move(date);
    AddTitleBlock(note, project.title);
    AddAir(note, project, result);
    // The parts below read the main path, the balance and the column values, which a stopped
    // calculation does not supply. The heading takes number 2 in place of the formulas, and the
    // issues are shown at once, as the closing part is not reached.
    if (!result.computed) {
        note.AddHeading("2. Расчёт не выполнен");
        AddIssues(note, result);
        return note;
    }
    // The six calls from here to the section details carry the numbers 2 to 7 in their headings,
    // so their order and their presence must not change without changing the texts.
    AddFormulas(note, result);
    AddSections(note, result);
    AddMainPath(note, result);
    AddBalance(note, project, result);
    AddGravity(note, project, result);
    AddSectionDetails(note, project, result);
    // The first number after the fixed headings. Since optional parts take a number only when they
    // are added, there are no gaps: with a fan but no actual flows the note has 8 for the fan, 9
    // for the schematic and 10 for the remarks; with neither, the schematic is 8.
    int section = 8;
    // The counter is captured by reference and goes up with every call, so call this once for each
    // heading and only when that heading is really added.
    const auto heading = [&section](const char* text) {
        return std::to_string(section++) + ". " + text;
    };
    // AddFan needs the project's reserves and the analysed operation; if either is absent the
    // section is skipped and its number passes to the next one.
    if (project.fan && analysis.fan) {
        AddFan(note, heading("Вентилятор"), *project.fan, *analysis.fan);
    }
    // The last argument tells AddActualFlows whether a fan was analysed, and with it whether an
    // operating point may be shown.
    if (analysis.actual) {
        AddActualFlows(note, heading("Фактические расходы"), result, *analysis.actual,
                       analysis.fan != nullptr);
    }
    note.AddHeading(heading("Схема сети"));
    // The schematic is stored as content, not as a picture, with a sentence for renderings that
    // have no drawing.
    note.AddSchematic(SchematicContentOf(project, result, UserDecimalSeparator()),
                      "Схема сети приведена в записке в формате PDF.");
    // Issues of a completed calculation come last, and without them there is no empty heading.
    if (!result.issues.empty()) {
        note.AddHeading(heading("Замечания"));
        AddIssues(note, result);
    }
    return note;
}

} // namespace flowsizer
