// A ventilation network as the user enters it: air, sizing and balancing rules, the
// gravity check and the sections, each with its texts exactly as typed.
#pragma once

#include "NetworkFan.h"

#include "KeptJson.h"

#include "catalog/CatalogueKinds.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

enum class SectionShape { Round, Rect };

struct NetworkSection {
    int id = 0;
    std::optional<int> next; // the section downstream, towards the fan or the outlet
    std::string flow;        // expression, m³/h; empty: the sum of the upstream sections
    std::string length;      // expression, m
    SectionShape shape = SectionShape::Round;
    std::string size;       // mm: "200", "250x200" or "auto"
    int material = 0;       // item index of the material boxes
    std::string kms = "0";  // expression: the sum of local loss coefficients
    std::string pdop = "0"; // expression: additional pressure, Pa
    std::string rise;       // expression, m: how far the air climbs along the section; empty: 0
    std::optional<double> maxVelocity; // m/s, instead of the project's for "auto"
    std::string note;
    KeptJson fittings{}; // the file's list, read by network/SectionFittings.h
    KeptJson extras{};   // keys this version does not know
};

struct NetworkAir {
    double t = 20;  // °C
    double p = 990; // hPa
    KeptJson extras{};
};

struct AutosizeRule {
    double maxVelocity = 5;     // m/s
    std::optional<double> maxR; // Pa/m
    std::string roundCatalogue{CatalogueInfo(CatalogueKind::Round).fileName};
    std::string rectCatalogue{CatalogueInfo(CatalogueKind::Rectangular).fileName};
    // Of rectangular channels in brick or slag concrete walls.
    std::string brickCatalogue{CatalogueInfo(CatalogueKind::Brick).fileName};
    KeptJson extras{};
};

// Natural draught: the pressure of a column of inside air against outside air.
struct GravityCheck {
    double height = 0;    // m, of every path when no section gives its rise
    double tOut = 5;      // outside temperature, °C
    double reserve = 0.1; // required share of the pressure left over
    KeptJson extras{};
};

// Who and what the calculation note is for: its title block.
struct ProjectTitle {
    std::string object;   // the building
    std::string system;   // the ventilation system, "В1"
    std::string engineer; // who made the calculation
    KeptJson extras{};
};

struct NetworkProject {
    char decimalSeparator = '.'; // of the expressions in this project
    NetworkAir air;
    double tolerance = 0.1; // largest imbalance of a branch still balanced, fraction
    KeptJson balanceExtras{};
    AutosizeRule autosize;
    std::optional<GravityCheck> gravity;
    std::optional<ProjectFan> fan;
    ProjectTitle title;
    std::vector<NetworkSection> sections;
    KeptJson extras{};
};

} // namespace flowsizer
