// Validation first, then flows towards the root, sizes, losses, the critical path from
// the far ends, the balancing of every junction, or the natural draught of every path.
#include "NetworkCalculation.h"

#include "AutoSize.h"
#include "BranchDiaphragm.h"
#include "NaturalDraught.h"
#include "SectionInputs.h"
#include "SectionTree.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctGeometry.h"
#include "hydraulics/DuctLosses.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace flowsizer {
namespace {

bool NeedsCatalogue(const NetworkProject& project, SectionShape shape) {
    return std::any_of(project.sections.begin(), project.sections.end(),
                       [shape](const NetworkSection& section) {
                           return section.shape == shape && IsAutoSize(section.size);
                       });
}

// Every section's inputs, or nullopt when any section has a problem.
std::optional<std::vector<SectionInputs>> ReadInputs(const NetworkProject& project,
                                                     const SectionTree& tree,
                                                     const NetworkCatalogues& catalogues,
                                                     NetworkExpressions& expressions,
                                                     std::vector<NetworkIssue>& issues) {
    std::vector<SectionInputs> inputs(project.sections.size());
    bool valid = true;
    for (std::size_t i = 0; i < project.sections.size(); ++i) {
        const bool leaf = tree.upstream[i].empty();
        auto read =
            ReadSectionInputs(project, project.sections[i], leaf, catalogues, expressions, issues);
        if (read) {
            inputs[i] = std::move(*read);
        } else {
            valid = false;
        }
    }
    if (!valid) {
        return std::nullopt;
    }
    return inputs;
}

// The size (chosen from a catalogue for "auto"), the area and the equivalent diameter.
void Geometry(const NetworkProject& project, const NetworkSection& section,
              const SectionInputs& inputs, const NetworkCatalogues& catalogues, double rho,
              SectionResult& result) {
    result.id = section.id;
    result.next = section.next;
    result.shape = section.shape;
    const bool round = section.shape == SectionShape::Round;
    SectionSides sides;
    if (inputs.sides) {
        sides = *inputs.sides;
        result.size = section.size;
    } else {
        const AutoSizeRequest request{result.Q, inputs.maxVelocity, project.autosize.maxR,
                                      inputs.material.Roughness, rho};
        sides =
            ChooseCatalogueSize(round ? catalogues.round : catalogues.rect, section.shape, request);
        result.size = FormatSectionSize(sides, section.shape, project.decimalSeparator);
    }
    result.a = sides.a;
    result.b = sides.b;
    result.F = round ? RoundArea(sides.a) : RectangularArea(sides.a, sides.b);
    result.De = round ? sides.a : RectangularEquivalentDiameter(sides.a, sides.b);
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
        balance.ok = balance.imbalance <= project.tolerance;
        if (!balance.ok) {
            balance.diaphragm =
                FitDiaphragm(branch, excess, project.decimalSeparator, network.issues);
        }
        network.balance.push_back(std::move(balance));
    }
}

} // namespace

bool NeedsRoundCatalogue(const NetworkProject& project) {
    return NeedsCatalogue(project, SectionShape::Round);
}

bool NeedsRectCatalogue(const NetworkProject& project) {
    return NeedsCatalogue(project, SectionShape::Rect);
}

NetworkResult CalculateNetwork(const NetworkProject& project, const NetworkCatalogues& catalogues,
                               NetworkExpressions& expressions) {
    NetworkResult network;
    const std::optional<SectionTree> tree = BuildSectionTree(project.sections, network.issues);
    if (!tree) {
        return network;
    }
    const auto inputs = ReadInputs(project, *tree, catalogues, expressions, network.issues);
    if (!inputs) {
        return network;
    }

    network.rho = AirDensity(project.air.t, project.air.p);
    const std::size_t count = project.sections.size();
    std::vector<SectionResult> results(count);
    std::vector<std::optional<std::size_t>> downstream(count);
    // From the far ends towards the root: every upstream section is done before its own.
    for (auto it = tree->rootFirst.rbegin(); it != tree->rootFirst.rend(); ++it) {
        const std::size_t i = *it;
        SectionResult& result = results[i];
        result.Q = (*inputs)[i].flow.value_or(0);
        for (const std::size_t u : tree->upstream[i]) {
            downstream[u] = i;
            if (!(*inputs)[i].flow) {
                result.Q += results[u].Q;
            }
        }
        Geometry(project, project.sections[i], (*inputs)[i], catalogues, network.rho, result);
    }

    // The fittings of a section may take their flow from the section downstream.
    std::vector<std::optional<std::size_t>> references(count);
    bool lossesValid = true;
    for (auto it = tree->rootFirst.rbegin(); it != tree->rootFirst.rend(); ++it) {
        const std::size_t i = *it;
        SectionResult& result = results[i];
        const SectionInputs& in = (*inputs)[i];
        double sumKms = in.kms;
        try {
            sumKms += SectionFittingsZeta(
                in.fittings, StreamOf(result),
                downstream[i] ? std::optional(StreamOf(results[*downstream[i]])) : std::nullopt);
        } catch (const Exception& error) {
            network.issues.push_back(
                {result.id, "Участок " + std::to_string(result.id) + ": " + error.what()});
            lossesValid = false;
        }
        Losses(in, sumKms, network.rho, result);
        // Checked here, not only on the total: a branch's NaN never becomes the reference.
        if (!std::isfinite(result.dP)) {
            network.issues.push_back({result.id, "Участок " + std::to_string(result.id) +
                                                     ": потери не вычисляются: проверьте размер "
                                                     "и расход участка"});
            lossesValid = false;
        }
        references[i] = Reference(tree->upstream[i], results);
        result.crit = result.dP + (references[i] ? results[*references[i]].crit : 0);
    }
    if (!lossesValid) {
        return network;
    }

    for (std::size_t i = tree->root;;) {
        results[i].main = true;
        network.mainPath.push_back(results[i].id);
        if (!references[i]) {
            break;
        }
        i = *references[i];
    }
    std::reverse(network.mainPath.begin(), network.mainPath.end());
    network.total = results[tree->root].crit;

    std::vector<std::size_t> byId(count);
    std::iota(byId.begin(), byId.end(), std::size_t{0});
    std::sort(byId.begin(), byId.end(),
              [&](std::size_t l, std::size_t r) { return results[l].id < results[r].id; });
    for (const std::size_t i : byId) {
        if (tree->upstream[i].size() > 1 && !project.gravity) {
            BalanceJunction(i, *references[i], *tree, project, results, network);
        }
    }
    if (!std::isfinite(network.total)) {
        network.issues.push_back({std::nullopt, "Потери сети не вычисляются: проверьте размеры "
                                                "и расходы участков"});
        return network;
    }
    if (project.gravity) {
        CheckNaturalDraught(project, *tree, *inputs, results, network);
    }

    network.sections.reserve(count);
    for (const std::size_t i : byId) {
        network.sections.push_back(std::move(results[i]));
    }
    network.computed = true;
    return network;
}

} // namespace flowsizer
