// The network's note, built from its calculated result.
#include "NetworkNote.h"

#include "NoteFormulas.h"

#include "network/ResultColumns.h"
#include "platform/DecimalSeparators.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <array>
#include <map>
#include <string_view>

namespace flowsizer {
namespace {

std::string Number(double value, int decimals) {
    try {
        return FormatGeneral(RoundDecimals(value, decimals));
    } catch (const std::exception& error) {
        return std::string("ошибка: ") + error.what();
    }
}

std::string Percent(double share) {
    return Number(share * 100, 1);
}

// A value of the network's sheet of result columns, as every other rendering shows it.
std::string Shown(std::string_view key, const SectionRecord& record) {
    try {
        return ResultText(ResultColumnOf(key), record, UserDecimalSeparator());
    } catch (const std::exception& error) {
        return std::string("ошибка: ") + error.what();
    }
}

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

void AddFormulas(NoteDocument& note) {
    note.AddHeading("2. Расчётные формулы");
    for (const std::string& formula : DuctFormulas()) {
        note.AddFormula(formula);
    }
    for (const std::string& formula : NetworkFormulas()) {
        note.AddFormula(formula);
    }
}

void AddSections(NoteDocument& note, const NetworkResult& result) {
    note.AddHeading("3. Таблица участков");
    note.AddParagraph("След. — участок, в который уходит воздух (к вентилятору или выпуску); "
                      "* — участок основного направления.");
    constexpr std::array<std::string_view, 11> kResults = {"Q",  "L", "V",    "R",  "Rl",  "sumKms",
                                                           "Pd", "Z", "Pdop", "dP", "crit"};
    ReportTable table{"", {"№", "След."}, {}};
    for (const std::string_view key : kResults) {
        table.header.emplace_back(ResultColumnOf(key).caption);
    }
    table.header.insert(table.header.begin() + 4, "Размер, мм");
    table.header.emplace_back("Осн.");
    for (const SectionResult& s : result.sections) {
        const SectionRecord record{s};
        std::vector<std::string> row{std::to_string(s.id), s.next ? std::to_string(*s.next) : ""};
        for (const std::string_view key : kResults) {
            row.push_back(Shown(key, record));
        }
        row.insert(row.begin() + 4, s.size);
        row.emplace_back(s.main ? "*" : "");
        table.rows.push_back(std::move(row));
    }
    note.AddTable(std::move(table));
}

void AddMainPath(NoteDocument& note, const NetworkResult& result) {
    note.AddHeading("4. Основное направление");
    std::string path;
    for (const int id : result.mainPath) {
        path += (path.empty() ? "" : " → ") + std::to_string(id);
    }
    note.AddParagraph("Участки основного направления (от дальнего к вентилятору): " + path + ".");
    note.AddParagraph(
        "Потери давления в сети по основному направлению: " + Number(result.total, 3) + " Па.");
}

void AddBalance(NoteDocument& note, const NetworkProject& project, const NetworkResult& result) {
    note.AddHeading("5. Увязка ответвлений");
    if (result.balance.empty()) {
        note.AddParagraph("Ответвлений нет: увязка не требуется.");
        return;
    }
    note.AddParagraph("Ответвление с невязкой больше " + Percent(project.tolerance) +
                      " % дросселируется диафрагмой на его первом участке.");
    ReportTable table{"",
                      {"Узел", "Опорная ветвь", "Ветвь", "ΣΔP опорной, Па", "ΣΔP ветви, Па",
                       std::string(ResultColumnOf("imbalance").caption), "Увязка"},
                      {}};
    constexpr std::array<std::string_view, 3> kDiaphragm = {"zeta", "f", "d0"};
    for (const std::string_view key : kDiaphragm) {
        table.header.emplace_back(ResultColumnOf(key).caption);
    }
    std::map<int, const SectionResult*> sections;
    for (const SectionResult& section : result.sections) {
        sections[section.id] = &section;
    }
    for (const BranchBalance& b : result.balance) {
        const SectionRecord record{*sections.at(b.branch), &b};
        std::vector<std::string> row{std::to_string(b.junction),    std::to_string(b.reference),
                                     std::to_string(b.branch),      Number(b.pPar, 3),
                                     Number(b.pBranch, 3),          Shown("imbalance", record),
                                     b.ok ? "увязана" : "диафрагма"};
        for (const std::string_view key : kDiaphragm) {
            row.push_back(Shown(key, record));
        }
        table.rows.push_back(std::move(row));
    }
    note.AddTable(std::move(table));
}

void AddGravity(NoteDocument& note, const NetworkProject& project, const NetworkResult& result) {
    note.AddHeading("6. Проверка естественной тяги");
    if (!project.gravity || !result.gravity) {
        note.AddParagraph("Проверка не задана в проекте.");
        return;
    }
    const GravityCheck& check = *project.gravity;
    const GravityResult& gravity = *result.gravity;
    note.AddTable({"",
                   {"Параметр", "Значение"},
                   {{"Высота столба воздуха H,[м]", Number(check.height, 3)},
                    {"Температура наружного воздуха tн,[°C]", Number(check.tOut, 3)},
                    {"Гравитационное давление ΔPгр,[Па]", Number(gravity.pressure, 3)},
                    {"Потери давления в сети,[Па]", Number(result.total, 3)},
                    {"Запас,[%]", Percent(gravity.reserve)},
                    {"Требуемый запас,[%]", Percent(check.reserve)}}});
    if (gravity.ok) {
        note.AddParagraph("Естественной тяги достаточно.");
    } else {
        note.AddError("Естественной тяги недостаточно.");
    }
}

void AddIssues(NoteDocument& note, const NetworkResult& result) {
    for (const NetworkIssue& issue : result.issues) {
        note.AddError(issue.text);
    }
}

} // namespace

NoteDocument NetworkNote(const NetworkProject& project, const NetworkResult& result,
                         const std::string& projectName, std::string date) {
    NoteDocument note;
    note.title = "Расчётная записка";
    note.subtitle = "Аэродинамический расчёт сети «" + projectName + "»";
    note.date = std::move(date);
    AddAir(note, project, result);
    if (!result.computed) {
        note.AddHeading("2. Расчёт не выполнен");
        AddIssues(note, result);
        return note;
    }
    AddFormulas(note);
    AddSections(note, result);
    AddMainPath(note, result);
    AddBalance(note, project, result);
    AddGravity(note, project, result);
    if (!result.issues.empty()) {
        note.AddHeading("7. Замечания");
        AddIssues(note, result);
    }
    return note;
}

} // namespace flowsizer
