// Cuts midway between two rows' lines, where a row's labels end and the next one's start.
#include "SchematicBands.h"

#include <algorithm>

namespace flowsizer {

std::vector<SchematicBand> SchematicBands(const Schematic& schematic, double height) {
    std::vector<SchematicBand> bands;
    const auto cut = [&](int row) {
        return row + 1 >= schematic.rows ? schematic.height
                                         : schematic.firstLine + (row + 0.5) * schematic.rowPitch;
    };
    double top = 0;
    int row = 0; // the first row of the band
    while (top < schematic.height && row < std::max(schematic.rows, 1)) {
        int last = row;
        while (last + 1 < schematic.rows && cut(last + 1) - top <= height) {
            ++last;
        }
        const double bottom = cut(last);
        bands.push_back({top, bottom});
        top = bottom;
        row = last + 1;
    }
    return bands;
}

} // namespace flowsizer
