// The network as built from a calculated project: its sizes, walls, resistances and, when
// fitted, the balancing diaphragms, whose losses can be taken at any flows.
#pragma once

#include "NetworkCalculation.h"
#include "SectionFittings.h"
#include "SectionTree.h"

#include <optional>
#include <vector>

namespace flowsizer {

struct BuiltSection {
    int id = 0;
    double designFlow = 0; // m³/h
    // A section downstream of others whose flow the project gives: the share of the sum
    // of its upstream flows it carries, as at the design flows. 1 otherwise.
    double share = 1;
    double area = 0;           // m²
    double diameter = 0;       // m: equivalent, for friction
    double streamDiameter = 0; // m: of the circle of the same area, for the tees
    double roughness = 0;      // m
    double length = 0;         // m
    double kms = 0;            // the typed ΣKMS
    std::vector<SectionFitting> fittings;
    double designFittingsZeta = 0; // their ζ at the design flows
    double diaphragmZeta = 0;      // a balancing diaphragm on the section, when fitted
    double pdop = 0;               // Pa
};

struct BuiltNetwork {
    SectionTree tree;
    std::vector<BuiltSection> sections; // in the project's order, as the tree's indexes
    std::vector<std::optional<std::size_t>> downstream;
    double rho = 0; // kg/m³
};

// Nullopt, with the issues, when the design calculation did not compute.
std::optional<BuiltNetwork> BuildNetwork(const NetworkProject& project, const NetworkResult& design,
                                         const NetworkCatalogues& catalogues,
                                         NetworkExpressions& expressions, bool diaphragms,
                                         std::vector<NetworkIssue>& issues);

// A section's loss, Pa, and its derivative by the flow, Pa per m³/h.
struct SectionLoss {
    double loss = 0;
    double slope = 0;
};

// ΣKMS of section `i` with the fittings' ζ at `flows` (m³/h by the tree's indexes; a
// reversed flow is taken by its size) and the diaphragm when fitted.
double SectionZeta(const BuiltNetwork& network, std::size_t i, const std::vector<double>& flows);

// The design formulas at `flow` (negative: the same loss against the reversed flow).
// A positive Pdop resists either way and, within a band of 1e-6 of the design flow about
// zero, changes sign smoothly; a negative Pdop drives the design direction always.
SectionLoss LossAt(const BuiltSection& section, double flow, double zeta, double rho);

} // namespace flowsizer
