// The aerodynamic calculation of a network by sections: flows, sizes, losses, the main
// path, the balancing of every branch and the gravity check.
#pragma once

#include "Diaphragm.h"
#include "NetworkExpressions.h"
#include "NetworkIssue.h"
#include "NetworkProject.h"
#include "SectionFittings.h"

#include "catalog/CatalogueFile.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

// The catalogues that "auto" sizes choose from, in file order.
struct NetworkCatalogues {
    std::vector<CatalogueEntry> round;
    std::vector<CatalogueEntry> rect;
    std::vector<CatalogueEntry> brick;
};

struct SectionResult {
    int id = 0;
    std::optional<int> next;
    SectionShape shape = SectionShape::Round;
    std::string size;     // the size text, chosen from a catalogue for "auto"
    double a = 0;         // m: the diameter of a round section, the first side of a rectangle
    double b = 0;         // m: the second side; 0 for a round section
    std::string material; // the wall's material, as the material boxes name it
    double roughness = 0; // its absolute roughness Δ, m
    double Q = 0;         // flow, m³/h
    double L = 0;         // length, m
    double F = 0;         // free area, m²
    double De = 0;        // equivalent diameter, m
    double V = 0;
    double Re = 0;
    double lambda = 0;
    double R = 0;        // Pa/m
    double Rl = 0;       // R · L, Pa
    double sumKms = 0;   // ΣKMS
    double kmsTyped = 0; // the part of ΣKMS typed as a number, besides the listed fittings
    std::vector<FittingUse> fittings; // the listed fittings, as used
    double Pd = 0;
    double Z = 0; // Pd · ΣKMS, Pa
    double Pdop = 0;
    double dP = 0;     // R · L + Z + Pdop, Pa
    double crit = 0;   // dP plus the largest crit upstream, Pa
    bool main = false; // on the main path
    bool operator==(const SectionResult&) const = default;
};

// One branch of a junction weighed against the junction's reference (its largest crit).
struct BranchBalance {
    int junction = 0;
    int reference = 0;
    int branch = 0;
    double pPar = 0;    // crit of the reference, Pa
    double pBranch = 0; // crit of the branch, Pa
    double imbalance = 0;
    double tolerance = 0; // the largest imbalance still balanced, fraction
    bool ok = true;
    std::optional<Diaphragm> diaphragm; // on the branch's first section when not ok
    bool operator==(const BranchBalance&) const = default;
};
// In a gravity project every path is one branch weighed against its own draught: `junction`
// is the root, `reference` and `branch` the path's first section, `pPar` what the path may
// lose (its gravitational pressure less the reserve), `pBranch` what it loses; a negative
// imbalance is a path short of draught, which never gets a diaphragm.

// One path of a gravity project: from a section where the air enters to the outlet.
struct DraughtPath {
    int leaf = 0;         // its first section, where the grille is
    double height = 0;    // m, from the first section to the outlet
    double available = 0; // gravitational pressure of that height, Pa
    double losses = 0;    // the sum of ΔP along the path, Pa
    double reserve = 0;   // share of `available` left over the losses; -inf without draught
    bool ok = false;
};

struct GravityResult {
    double pressure = 0;            // Pa, of the critical path (the least reserve)
    double reserve = 0;             // of the critical path
    bool ok = false;                // every path keeps the required reserve
    std::vector<DraughtPath> paths; // by ascending id of their first sections
};

struct NetworkResult {
    bool computed = false; // false when validation issues stopped the calculation
    double rho = 0;
    double total = 0;          // losses of the main path, Pa
    std::vector<int> mainPath; // from the far end to the root; with gravity, the least reserve
    std::vector<SectionResult> sections; // by ascending id
    std::vector<BranchBalance> balance;  // by junction, then branch
    std::optional<GravityResult> gravity;
    std::vector<NetworkIssue> issues;
};

NetworkResult CalculateNetwork(const NetworkProject& project, const NetworkCatalogues& catalogues,
                               NetworkExpressions& expressions);

} // namespace flowsizer
