// The round duct that carries a flow at a given specific loss: what the cursor points at.
#pragma once

#include "ChartTypes.h"

#include "hydraulics/DuctMaterials.h"

#include <optional>

namespace flowsizer {

struct RoundDuctAtPoint {
    double diameter = 0; // m
    double velocity = 0; // m/s
};

// The diameter whose loss at `point.flow` equals `point.loss`, searched between 1 mm and
// 100 m; nothing when no diameter in that range fits.
std::optional<RoundDuctAtPoint> RoundDuctAt(ChartPoint point, const TDuctMaterial& material,
                                            double density);

} // namespace flowsizer
