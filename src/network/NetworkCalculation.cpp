// Validation first, then flows towards the root, sizes, losses, the critical path from
// the far ends, the balancing of every junction, or the natural draught of every path.
#include "NetworkCalculation.h"

#include "AutoSize.h"
#include "BranchDiaphragm.h"
#include "CalculationCache.h"
#include "NaturalDraught.h"
#include "SectionCatalogue.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctGeometry.h"
#include "hydraulics/DuctLosses.h"
#include "platform/BitCast.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace flowsizer {
namespace {

// The size (chosen from a catalogue for "auto", or the one chosen before while the flow is
// the same to the bit), the area and the equivalent diameter.
void Geometry(const NetworkProject& project, const NetworkSection& section,
              const SectionInputs& inputs, const NetworkCatalogues& catalogues, double rho,
              std::optional<ChosenSize>& chosen, SectionResult& result) {
    result.id = section.id;
    result.next = section.next;
    result.shape = section.shape;
    const bool round = section.shape == SectionShape::Round;
    SectionSides sides;
    if (inputs.sides) {
        sides = *inputs.sides;
        result.size = section.size;
    } else {
        if (!chosen || BitCast<std::uint64_t>(chosen->flow) != BitCast<std::uint64_t>(result.Q)) {
            const AutoSizeRequest request{result.Q, inputs.maxVelocity, project.autosize.maxR,
                                          inputs.material.Roughness, rho};
            const CatalogueChoice picked =
                ChooseCatalogueSize(CatalogueEntriesOf(catalogues, SectionCatalogueKind(section)),
                                    section.shape, request);
            chosen =
                ChosenSize{result.Q, picked.sides,
                           FormatSectionSize(picked.sides, section.shape, project.decimalSeparator),
                           picked.fits};
        }
        sides = chosen->sides;
        result.size = chosen->text;
    }
    result.a = sides.a;
    result.b = sides.b;
    result.F = round ? RoundArea(sides.a) : RectangularArea(sides.a, sides.b);
    result.De = round ? sides.a : RectangularEquivalentDiameter(sides.a, sides.b);
}

// A remark on an "auto" section that got the catalogue's last size though it breaks the
// limits: the calculation goes on, but the user must know the size is too small.
NetworkIssue OversizedFlowRemark(const NetworkProject& project, const NetworkSection& section,
                                 const SectionInputs& inputs, const SectionResult& result) {
    const auto text = [&](double value) {
        return FormatGeneral(value, 4, 0, project.decimalSeparator);
    };
    const std::string& catalogue = CatalogueFileOf(project.autosize, SectionCatalogueKind(section));
    std::string limits = "скорость до " + text(inputs.maxVelocity) + " м/с";
    if (project.autosize.maxR) {
        limits += " и R до " + text(*project.autosize.maxR) + " Па/м";
    }
    return {result.id, "Участок " + std::to_string(result.id) + ": «auto» — ни один размер " +
                           catalogue + " не даёт " + limits + "; взят последний, " + result.size +
                           ": V = " + text(result.V) + " м/с, R = " + text(result.R) + " Па/м"};
}

// Figures of the natural-draught check that are no numbers (a height of 1e308 overflows the
// pressure, and with equal temperatures gives NAN) would be printed as INF and NAN: false,
// with an issue, instead. A path without draught keeps its reserve of −∞.
bool DraughtFiguresFinite(const NetworkProject& project, NetworkResult& network) {
    const GravityResult& gravity = *network.gravity;
    const auto finite = [](const DraughtPath& path) {
        return std::isfinite(path.height) && std::isfinite(path.available) &&
               std::isfinite(path.losses) && !std::isnan(path.reserve) &&
               path.reserve != std::numeric_limits<double>::infinity();
    };
    const auto broken = std::find_if_not(gravity.paths.begin(), gravity.paths.end(), finite);
    if (broken == gravity.paths.end() && std::isfinite(gravity.pressure) &&
        !std::isnan(gravity.reserve)) {
        return true;
    }
    const std::string path = broken == gravity.paths.end()
                                 ? ""
                                 : " (путь от участка " + std::to_string(broken->leaf) + ")";
    network.issues.push_back(
        {std::nullopt, "Проверка естественной тяги не вычисляется при высоте " +
                           FormatGeneral(project.gravity->height, 15, 0, project.decimalSeparator) +
                           " м" + path + ": давление или запас не конечны — проверьте высоты"});
    return false;
}

// Air of no positive density (t at or below −273 °C, p at or below 0) cannot be calculated.
bool CheckAir(const NetworkProject& project, std::vector<NetworkIssue>& issues) {
    const double rho = AirDensity(project.air.t, project.air.p);
    if (std::isfinite(rho) && rho > 0) {
        return true;
    }
    const auto text = [&](double value) {
        return FormatGeneral(value, 15, 0, project.decimalSeparator);
    };
    issues.push_back({std::nullopt, "Воздух: при t = " + text(project.air.t) +
                                        " °C и p = " + text(project.air.p) +
                                        " гПа плотность не положительна — нужны t выше −273 °C "
                                        "и p больше 0"});
    return false;
}

// The outside air of the draught check needs a density too, and its required reserve a
// percentage the outputs can show.
bool CheckDraughtInputs(const NetworkProject& project, std::vector<NetworkIssue>& issues) {
    if (!project.gravity) {
        return true;
    }
    const GravityCheck& check = *project.gravity;
    const auto text = [&](double value) {
        return FormatGeneral(value, 15, 0, project.decimalSeparator);
    };
    bool valid = true;
    const double outside = AirDensity(check.tOut, project.air.p);
    if (!std::isfinite(outside) || !(outside > 0)) {
        issues.push_back(
            {std::nullopt, "Наружный воздух: при tн = " + text(check.tOut) +
                               " °C плотность не положительна — нужна tн выше −273 °C"});
        valid = false;
    }
    if (!std::isfinite(check.reserve * 100)) {
        issues.push_back({std::nullopt, "Проверка естественной тяги: требуемый запас " +
                                            text(check.reserve) + " не выражается в процентах"});
        valid = false;
    }
    return valid;
}

SectionStream StreamOf(const SectionResult& result) {
    const bool round = result.shape == SectionShape::Round;
    return {result.Q, result.F, round ? result.a : std::sqrt(4 * result.F / std::numbers::pi)};
}

void Losses(const SectionInputs& inputs, double sumKms, double rho, SectionResult& result) {
    const TDuctFlow flow = DuctFlow(result.Q, result.F, result.De, inputs.material.Roughness, rho);
    result.V = flow.V;
    result.Re = flow.Re;
    result.lambda = flow.Lambda;
    result.R = flow.R;
    result.Pd = flow.Pd;
    result.L = inputs.length;
    result.material = inputs.material.Caption;
    result.roughness = inputs.material.Roughness;
    result.sumKms = sumKms;
    result.Pdop = inputs.pdop;
    result.Rl = flow.R * inputs.length;
    result.Z = flow.Pd * sumKms;
    result.dP = TotalLoss(flow, sumKms, inputs.length, inputs.pdop);
}

// The upstream section with the largest crit; the lower id on a tie (the list is by id).
std::optional<std::size_t> Reference(const std::vector<std::size_t>& upstream,
                                     const std::vector<SectionResult>& results) {
    if (upstream.empty()) {
        return std::nullopt;
    }
    std::size_t best = upstream.front();
    for (const std::size_t i : upstream) {
        if (results[i].crit > results[best].crit) {
            best = i;
        }
    }
    return best;
}

void BalanceJunction(std::size_t junction, std::size_t reference, const SectionTree& tree,
                     const NetworkProject& project, std::vector<SectionResult>& results,
                     NetworkResult& network) {
    const SectionResult& ref = results[reference];
    for (const std::size_t i : tree.upstream[junction]) {
        if (i == reference) {
            continue;
        }
        const SectionResult& branch = results[i];
        BranchBalance balance;
        balance.junction = results[junction].id;
        balance.reference = ref.id;
        balance.branch = branch.id;
        balance.pPar = ref.crit;
        balance.pBranch = branch.crit;
        const double excess = ref.crit - branch.crit;
        balance.imbalance = excess == 0 ? 0 : excess / ref.crit;
        balance.tolerance = project.tolerance;
        balance.ok = balance.imbalance <= project.tolerance;
        if (!balance.ok) {
            balance.diaphragm =
                FitDiaphragm(branch, excess, project.decimalSeparator, network.issues);
        }
        network.balance.push_back(std::move(balance));
    }
}

// Results and links of every section, kept across the parts of one calculation.
struct Walk {
    explicit Walk(std::size_t count) : results(count), downstream(count), references(count) {}
    std::vector<SectionResult> results;
    std::vector<std::optional<std::size_t>> downstream;
    std::vector<std::optional<std::size_t>> references; // the upstream section of largest crit
};

// `top` and every section upstream of it, each after the one downstream of it.
std::vector<std::size_t> SubtreeOf(const SectionTree& tree, std::size_t top) {
    std::vector<std::size_t> order{top};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto& upstream = tree.upstream[order[k]];
        order.insert(order.end(), upstream.begin(), upstream.end());
    }
    return order;
}

// Flows and sizes, then losses and crit, from the far ends of `order` towards its top;
// false after reporting a section whose losses are not computed.
bool CalculateSubtree(const NetworkProject& project, CalculationCache& cache,
                      const std::vector<std::size_t>& order, const NetworkCatalogues& catalogues,
                      double rho, Walk& walk, NetworkResult& network) {
    const NetworkInputs& inputs = *cache.inputs;
    const SectionTree& tree = inputs.tree;
    std::vector<SectionResult>& results = walk.results;
    // Every upstream section is done before its own.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const std::size_t i = *it;
        const SectionInputs& in = *inputs.sections[i];
        SectionResult& result = results[i];
        result.Q = in.flow.value_or(0);
        for (const std::size_t u : tree.upstream[i]) {
            walk.downstream[u] = i;
            if (!in.flow) {
                result.Q += results[u].Q;
            }
        }
        Geometry(project, project.sections[i], in, catalogues, rho, cache.chosen[i], result);
    }

    // The fittings of a section may take their flow from the section downstream.
    bool lossesValid = true;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const std::size_t i = *it;
        SectionResult& result = results[i];
        const SectionInputs& in = *inputs.sections[i];
        const std::optional<std::size_t> downstream = walk.downstream[i];
        double sumKms = in.kms;
        result.kmsTyped = in.kms;
        try {
            SectionFittingsZetas zetas = EvaluateSectionFittings(
                in.fittings, StreamOf(result),
                downstream ? std::optional(StreamOf(results[*downstream])) : std::nullopt);
            sumKms += zetas.sum;
            for (const std::string& warning : zetas.warnings) {
                network.issues.push_back(
                    {result.id, "Участок " + std::to_string(result.id) + ": " + warning});
            }
            result.fittings = std::move(zetas.uses);
        } catch (const Exception& error) {
            network.issues.push_back(
                {result.id, "Участок " + std::to_string(result.id) + ": " + error.what()});
            lossesValid = false;
        }
        Losses(in, sumKms, rho, result);
        if (!in.sides && !cache.chosen[i]->fits) {
            network.issues.push_back(OversizedFlowRemark(project, project.sections[i], in, result));
        }
        // Checked here, not only on the total: a branch's NaN never becomes the reference.
        if (!std::isfinite(result.dP)) {
            network.issues.push_back({result.id, "Участок " + std::to_string(result.id) +
                                                     ": потери не вычисляются: проверьте размер "
                                                     "и расход участка"});
            lossesValid = false;
        }
        walk.references[i] = Reference(tree.upstream[i], results);
        result.crit = result.dP + (walk.references[i] ? results[*walk.references[i]].crit : 0);
    }
    return lossesValid;
}

// The sections of `order` by ascending id.
std::vector<std::size_t> ById(std::vector<std::size_t> order,
                              const std::vector<SectionResult>& results) {
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return results[l].id < results[r].id; });
    return order;
}

void BalanceJunctions(const std::vector<std::size_t>& byId, const SectionTree& tree,
                      const NetworkProject& project, Walk& walk, NetworkResult& network) {
    for (const std::size_t i : byId) {
        if (tree.upstream[i].size() > 1) {
            BalanceJunction(i, *walk.references[i], tree, project, walk.results, network);
        }
    }
}

constexpr const char* kTotalNotComputed = "Потери сети не вычисляются: проверьте размеры "
                                          "и расходы участков";

} // namespace

NetworkResult CalculateNetwork(const NetworkProject& project, const NetworkCatalogues& catalogues,
                               NetworkExpressions& expressions) {
    NetworkResult network;
    CalculationCache cache;
    if (ReadNetwork(project, catalogues, expressions, cache, network) && cache.inputs->complete) {
        CalculateWhole(project, cache, catalogues, network);
    }
    return network;
}

bool ReadNetwork(const NetworkProject& project, const NetworkCatalogues& catalogues,
                 NetworkExpressions& expressions, CalculationCache& cache, NetworkResult& network) {
    const bool airValid = CheckAir(project, network.issues);
    const bool draughtValid = CheckDraughtInputs(project, network.issues);
    const std::size_t count = project.sections.size();
    if (!cache.Fits(project, catalogues)) {
        cache.filled = true;
        cache.settings.decimalSeparator = project.decimalSeparator;
        cache.settings.air = project.air;
        cache.settings.autosize = project.autosize;
        cache.catalogues = catalogues;
        cache.treeIssues.clear();
        cache.inputs.reset();
        if (std::optional<SectionTree> tree =
                BuildSectionTree(project.sections, cache.treeIssues)) {
            cache.inputs = NetworkInputs{std::move(*tree), {}, true};
            cache.inputs->sections.resize(count);
        }
        cache.read.assign(count, {});
        cache.stale.assign(count, true);
        cache.chosen.assign(count, std::nullopt);
    }
    network.issues.insert(network.issues.end(), cache.treeIssues.begin(), cache.treeIssues.end());
    if (!cache.inputs) {
        return false;
    }
    NetworkInputs& inputs = *cache.inputs;
    inputs.complete = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (cache.stale[i]) {
            const bool leaf = inputs.tree.upstream[i].empty();
            cache.read[i].clear();
            inputs.sections[i] = ReadSectionInputs(project, project.sections[i], leaf, catalogues,
                                                   expressions, cache.read[i]);
            cache.stale[i] = false;
            cache.chosen[i].reset();
        }
        network.issues.insert(network.issues.end(), cache.read[i].begin(), cache.read[i].end());
        inputs.complete = inputs.complete && inputs.sections[i];
    }
    return airValid && draughtValid;
}

void CalculateWhole(const NetworkProject& project, CalculationCache& cache,
                    const NetworkCatalogues& catalogues, NetworkResult& network) {
    const SectionTree& tree = cache.inputs->tree;
    network.rho = AirDensity(project.air.t, project.air.p);
    Walk walk(project.sections.size());
    const std::vector<std::size_t> order = SubtreeOf(tree, tree.root);
    if (!CalculateSubtree(project, cache, order, catalogues, network.rho, walk, network)) {
        return;
    }
    std::vector<SectionResult>& results = walk.results;
    for (std::size_t i = tree.root;;) {
        results[i].main = true;
        network.mainPath.push_back(results[i].id);
        if (!walk.references[i]) {
            break;
        }
        i = *walk.references[i];
    }
    std::reverse(network.mainPath.begin(), network.mainPath.end());
    network.total = results[tree.root].crit;

    const std::vector<std::size_t> byId = ById(order, results);
    if (!project.gravity) {
        BalanceJunctions(byId, tree, project, walk, network);
    }
    if (!std::isfinite(network.total)) {
        network.issues.push_back({std::nullopt, kTotalNotComputed});
        return;
    }
    if (project.gravity) {
        std::vector<SectionInputs> inputs;
        inputs.reserve(cache.inputs->sections.size());
        for (const std::optional<SectionInputs>& section : cache.inputs->sections) {
            inputs.push_back(*section);
        }
        CheckNaturalDraught(project, tree, inputs, results, network);
        if (!DraughtFiguresFinite(project, network)) {
            return;
        }
    }

    network.sections.reserve(byId.size());
    for (const std::size_t i : byId) {
        network.sections.push_back(std::move(results[i]));
    }
    network.computed = true;
}

void CalculateParts(const NetworkProject& project, CalculationCache& cache,
                    const std::vector<std::size_t>& tops, const NetworkCatalogues& catalogues,
                    NetworkResult& network) {
    const double rho = AirDensity(project.air.t, project.air.p);
    Walk walk(project.sections.size());
    bool totalIssued =
        std::any_of(network.issues.begin(), network.issues.end(), [](const NetworkIssue& issue) {
            return !issue.section && issue.text == kTotalNotComputed;
        });
    for (const std::size_t top : tops) {
        const SectionTree& tree = cache.inputs->tree;
        const std::vector<std::size_t> order = SubtreeOf(tree, top);
        if (!CalculateSubtree(project, cache, order, catalogues, rho, walk, network)) {
            continue;
        }
        const std::vector<std::size_t> byId = ById(order, walk.results);
        BalanceJunctions(byId, tree, project, walk, network);
        if (!std::isfinite(walk.results[top].crit)) {
            if (!std::exchange(totalIssued, true)) {
                network.issues.push_back({std::nullopt, kTotalNotComputed});
            }
            continue;
        }
        network.rho = rho;
        for (const std::size_t i : byId) {
            network.sections.push_back(std::move(walk.results[i]));
        }
    }
}

} // namespace flowsizer
