// The built network: geometry from the design result, resistances from the project's
// fields, and the losses of the design calculation extended to any flow.
#include "BuiltNetwork.h"

#include "SectionInputs.h"

#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctLosses.h"

#include <cmath>
#include <map>
#include <numbers>

namespace flowsizer {
namespace {

constexpr double kSignBand = 1e-6;

std::map<int, const SectionResult*> ResultsById(const NetworkResult& design) {
    std::map<int, const SectionResult*> byId;
    for (const SectionResult& result : design.sections) {
        byId[result.id] = &result;
    }
    return byId;
}

std::map<int, double> DiaphragmsById(const NetworkResult& design) {
    std::map<int, double> byId;
    for (const BranchBalance& balance : design.balance) {
        if (balance.diaphragm) {
            byId[balance.branch] = balance.diaphragm->zeta;
        }
    }
    return byId;
}

// Smoothed sign: ±1 beyond `band`, a monotone cubic inside; with its derivative.
std::pair<double, double> SmoothSign(double x, double band) {
    if (x >= band) {
        return {1, 0};
    }
    if (x <= -band) {
        return {-1, 0};
    }
    const double t = x / band;
    return {t * (1.5 - 0.5 * t * t), 1.5 * (1 - t * t) / band};
}

SectionStream Stream(const BuiltSection& section, double flow) {
    return {std::abs(flow), section.area, section.streamDiameter};
}

} // namespace

std::optional<BuiltNetwork> BuildNetwork(const NetworkProject& project, const NetworkResult& design,
                                         const NetworkCatalogues& catalogues,
                                         NetworkExpressions& expressions, bool diaphragms,
                                         std::vector<NetworkIssue>& issues) {
    if (!design.computed) {
        return std::nullopt;
    }
    std::optional<SectionTree> tree = BuildSectionTree(project.sections, issues);
    if (!tree) {
        return std::nullopt;
    }
    BuiltNetwork network;
    network.rho = design.rho;
    const auto results = ResultsById(design);
    const auto diaphragmZeta = DiaphragmsById(design);
    network.sections.resize(project.sections.size());
    for (std::size_t i = 0; i < project.sections.size(); ++i) {
        const NetworkSection& source = project.sections[i];
        const bool leaf = tree->upstream[i].empty();
        const auto inputs =
            ReadSectionInputs(project, source, leaf, catalogues, expressions, issues);
        if (!inputs) {
            return std::nullopt;
        }
        const SectionResult& result = *results.at(source.id);
        BuiltSection& section = network.sections[i];
        section.id = source.id;
        section.designFlow = result.Q;
        section.area = result.F;
        section.diameter = result.De;
        section.streamDiameter = result.shape == SectionShape::Round
                                     ? result.a
                                     : std::sqrt(4 * result.F / std::numbers::pi);
        section.roughness = inputs->material.Roughness;
        section.length = inputs->length;
        section.kms = inputs->kms;
        section.fittings = inputs->fittings;
        section.designFittingsZeta = result.sumKms - inputs->kms;
        section.pdop = inputs->pdop;
        if (diaphragms && diaphragmZeta.contains(source.id)) {
            section.diaphragmZeta = diaphragmZeta.at(source.id);
        }
    }
    network.downstream.resize(network.sections.size());
    for (std::size_t i = 0; i < network.sections.size(); ++i) {
        for (const std::size_t u : tree->upstream[i]) {
            network.downstream[u] = i;
        }
        if (tree->upstream[i].empty()) {
            continue;
        }
        double upstream = 0;
        for (const std::size_t u : tree->upstream[i]) {
            upstream += network.sections[u].designFlow;
        }
        network.sections[i].share = network.sections[i].designFlow / upstream;
    }
    network.tree = std::move(*tree);
    return network;
}

double SectionZeta(const BuiltNetwork& network, std::size_t i, const std::vector<double>& flows) {
    const BuiltSection& section = network.sections[i];
    double fittingsZeta = section.designFittingsZeta;
    if (!section.fittings.empty()) {
        std::optional<SectionStream> downstream;
        if (const auto& next = network.downstream[i]) {
            downstream = Stream(network.sections[*next], flows[*next]);
        }
        try {
            fittingsZeta =
                EvaluateSectionFittings(section.fittings, Stream(section, flows[i]), downstream)
                    .sum;
        } catch (const fittings::FittingError&) {
            // Flows a tee's table has no value for (a reversed or vanishing branch) keep
            // the design value.
        }
    }
    return section.kms + fittingsZeta + section.diaphragmZeta;
}

SectionLoss LossAt(const BuiltSection& section, double flow, double zeta, double rho) {
    SectionLoss result;
    const double size = std::abs(flow);
    const double sign = flow < 0 ? -1 : 1;
    if (size > 0) {
        const TDuctFlow state =
            DuctFlow(size, section.area, section.diameter, section.roughness, rho);
        result.loss = sign * TotalLoss(state, zeta, section.length);
        // λ = 0.11 (k/d + 68/Re)^0.25 with Re ∝ flow: dλ/dQ = −λ/4 · (68/Re)/(k/d + 68/Re)/Q.
        const double viscous = 68 / state.Re;
        const double dLambda =
            -state.Lambda / 4 * viscous / (section.roughness / section.diameter + viscous) / size;
        const double dFriction =
            section.length / section.diameter * state.Pd * (2 * state.Lambda / size + dLambda);
        result.slope = dFriction + zeta * 2 * state.Pd / size;
    }
    if (section.pdop < 0) {
        result.loss += section.pdop;
        return result;
    }
    const auto [smoothSign, signSlope] = SmoothSign(flow, kSignBand * section.designFlow);
    result.loss += section.pdop * smoothSign;
    result.slope += section.pdop * signSlope;
    return result;
}

} // namespace flowsizer
