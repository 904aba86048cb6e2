// A tall schematic cut into bands for pages, only between rows, so no label is cut.
#pragma once

#include "Schematic.h"

#include <vector>

namespace flowsizer {

struct SchematicBand {
    double top = 0;
    double bottom = 0;
    double Height() const { return bottom - top; }
};

// Bands from the top of the drawing to its bottom, each at most `height` units high unless
// one row alone is higher; the first holds the legend.
std::vector<SchematicBand> SchematicBands(const Schematic& schematic, double height);

} // namespace flowsizer
