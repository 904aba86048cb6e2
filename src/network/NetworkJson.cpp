// The results as one JSON document of unrounded numbers.
#include "NetworkReport.h"
#include "ResultColumns.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace flowsizer {
namespace {

using Json = nlohmann::ordered_json;

// An empty value becomes null rather than a missing key, so a reader finds the same keys whether
// or not the value is known.
Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Starts from an array, so a section without fittings gives [] and not null. The parameters keep
// the order of use.values, because ordered_json stores keys as they are inserted.
Json FittingsJson(const SectionResult& section) {
    Json list = Json::array();
    for (const FittingUse& use : section.fittings) {
        Json parameters = Json::object();
        for (const auto& [name, value] : use.values) {
            parameters[name] = value;
        }
        // nlohmann reads a braced list as an object only when each element is a pair that starts
        // with a string; one element of another form would turn the whole entry into an array.
        list.push_back({{"code", use.kind->code},
                        {"caption", use.kind->caption},
                        {"parameters", std::move(parameters)},
                        {"count", use.count},
                        {"zeta", use.zeta},
                        {"basis", fittings::BasisKey(use.kind->basis)},
                        {"zetaSection", use.zetaSection},
                        {"source", use.kind->source}});
    }
    return list;
}

// A round section writes null for "b" whatever section.b holds, so a number left there does not
// reach the document. AddAnalysis adds "Qactual" and "deviation" to this object later.
Json SectionJson(const SectionResult& section) {
    const bool round = section.shape == SectionShape::Round;
    return Json{{"id", section.id},
                {"next", section.next ? Json(*section.next) : Json(nullptr)},
                {"shape", round ? "round" : "rect"},
                {"size", section.size},
                {"a", section.a},
                {"b", round ? Json(nullptr) : Json(section.b)},
                {"material", section.material},
                {"roughness", section.roughness},
                {"Q", section.Q},
                {"L", section.L},
                {"F", section.F},
                {"De", section.De},
                {"V", section.V},
                {"Re", section.Re},
                {"lambda", section.lambda},
                {"R", section.R},
                {"Rl", section.Rl},
                {"sumKms", section.sumKms},
                {"kmsTyped", section.kmsTyped},
                {"fittings", FittingsJson(section)},
                {"Pd", section.Pd},
                {"Z", section.Z},
                {"Pdop", section.Pdop},
                {"dP", section.dP},
                {"crit", section.crit},
                {"main", section.main}};
}

// Joins a branch's balance with the section of the same id, since DiaphragmBelowFormulaRange needs
// both. Without a diaphragm, zeta, f, F0, d0, a0 and b0 are all null; with one, d0 and the a0, b0
// pair are still null when the diaphragm has none.
Json BalanceJson(const BranchBalance& branch, const NetworkResult& result) {
    // The binary search needs result.sections in ascending id order. It stops at the first id not
    // below the wanted one: with ids 1, 3 and 5, branch 4 lands on 5 and branch 6 on the end.
    const auto section =
        std::lower_bound(result.sections.begin(), result.sections.end(), branch.branch,
                         [](const SectionResult& s, int id) { return s.id < id; });
    // Both checks must come before the dereference: the end iterator cannot be read, and a section
    // with a higher id is not this branch. Either case gives false.
    const bool belowRange = section != result.sections.end() && section->id == branch.branch &&
                            DiaphragmBelowFormulaRange({*section, &branch});
    const auto& diaphragm = branch.diaphragm;
    return Json{{"junction", branch.junction},
                {"reference", branch.reference},
                {"branch", branch.branch},
                {"pPar", branch.pPar},
                {"pBranch", branch.pBranch},
                {"imbalance", branch.imbalance},
                {"ok", branch.ok},
                {"zeta", diaphragm ? Json(diaphragm->zeta) : Json(nullptr)},
                {"f", diaphragm ? Json(diaphragm->f) : Json(nullptr)},
                {"F0", diaphragm ? Json(diaphragm->F0) : Json(nullptr)},
                {"d0", diaphragm ? Optional(diaphragm->d0) : Json(nullptr)},
                {"a0", diaphragm && diaphragm->a0b0 ? Json(diaphragm->a0b0->a0) : Json(nullptr)},
                {"b0", diaphragm && diaphragm->a0b0 ? Json(diaphragm->a0b0->b0) : Json(nullptr)},
                {"belowFormulaRange", belowRange}};
}

Json PointJson(const CurvePoint& point) {
    return Json{{"Q", point.flow}, {"P", point.pressure}};
}

Json FanPointJson(const FanPoint& point) {
    return Json{{"Q", point.flow},
                {"P", point.pressure},
                {"efficiency", Optional(point.efficiency)},
                {"power", Optional(point.power)},
                {"inRange", point.inRange}};
}

// Leaves out fan.operating, because AddAnalysis chooses between it and the point of the actual
// flows and writes the choice under the document's own "operatingPoint" key.
Json FanOperationJson(const FanOperation& fan) {
    return Json{{"name", fan.fanName},
                {"design", PointJson(fan.design)},
                {"required", PointJson(fan.required)},
                {"pressureAtRequired", Optional(fan.pressureAtRequired)},
                {"messages", fan.messages}};
}

// The fan's and the actual flows' keys; the actual operating point when there is one.
void AddAnalysis(Json& document, const NetworkAnalysis& analysis) {
    std::optional<FanPoint> operating;
    if (analysis.fan) {
        document["fan"] = FanOperationJson(*analysis.fan);
        operating = analysis.fan->operating;
    }
    if (analysis.actual) {
        const ActualFlowResult& actual = *analysis.actual;
        document["actual"] = {{"solved", actual.solved},
                              {"diaphragms", actual.diaphragms},
                              {"tOut", Optional(actual.tOut)},
                              {"iterations", actual.iterations}};
        // Pairs the two lists by index, so actual.sections must follow the order of
        // result.sections and be no longer. Indexing a JSON array past its end would append an
        // entry holding just these two keys.
        for (std::size_t i = 0; i < actual.sections.size(); ++i) {
            Json& section = document["sections"][i];
            section["Qactual"] = actual.sections[i].actual;
            section["deviation"] = actual.sections[i].deviation;
        }
        for (const NetworkIssue& issue : actual.issues) {
            document["issues"].push_back(
                {{"section", issue.section ? Json(*issue.section) : Json(nullptr)},
                 {"text", issue.text}});
        }
        // The actual point replaces the design one outright; there is no falling back to
        // fan.operating once actual flows are present.
        if (analysis.fan) {
            operating = actual.operatingPoint;
        }
    }
    // A missing key means no fan was given; null means there was a fan but no operating point.
    if (analysis.fan) {
        document["operatingPoint"] = operating ? FanPointJson(*operating) : Json(nullptr);
    }
}

} // namespace

// Builds the arrays first, then moves them into the document in the order its keys are to appear.
// AddAnalysis has to run after that, since it writes into the finished "sections" and appends to
// "issues".
std::string NetworkJson(const NetworkResult& result, const NetworkAnalysis& analysis) {
    Json sections = Json::array();
    for (const SectionResult& section : result.sections) {
        sections.push_back(SectionJson(section));
    }
    Json balance = Json::array();
    for (const BranchBalance& branch : result.balance) {
        balance.push_back(BalanceJson(branch, result));
    }
    Json issues = Json::array();
    for (const NetworkIssue& issue : result.issues) {
        issues.push_back({{"section", issue.section ? Json(*issue.section) : Json(nullptr)},
                          {"text", issue.text}});
    }
    Json gravity = nullptr;
    if (result.gravity) {
        Json paths = Json::array();
        for (const DraughtPath& path : result.gravity->paths) {
            paths.push_back({{"leaf", path.leaf},
                             {"height", path.height},
                             {"available", path.available},
                             {"losses", path.losses},
                             {"reserve", path.reserve},
                             {"ok", path.ok}});
        }
        gravity = {{"pressure", result.gravity->pressure},
                   {"reserve", result.gravity->reserve},
                   {"ok", result.gravity->ok},
                   {"paths", std::move(paths)}};
    }
    Json document = {{"rho", result.rho},
                     {"total", result.total},
                     {"mainPath", result.mainPath},
                     {"sections", std::move(sections)},
                     {"balance", std::move(balance)},
                     {"gravity", std::move(gravity)},
                     {"issues", std::move(issues)}};
    AddAnalysis(document, analysis);
    // Non-ASCII text is written as it is, and an invalid UTF-8 byte is replaced instead of making
    // dump throw. A NaN or infinite double comes out as null, since JSON has no such numbers.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace flowsizer
