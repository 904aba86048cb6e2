// The duct materials of the two material boxes, with roughness and metal density.
#pragma once

#include <array>
#include <string>

namespace flowsizer {

struct TDuctMaterial {
    std::string Caption;
    double Roughness = 0;    // absolute roughness of the wall, m
    double MetalDensity = 0; // density of the sheet metal, kg/m³; 0 for non-metal walls
};

// In the order of the material boxes' items.
extern const std::array<TDuctMaterial, 5> DuctMaterials;

// The material of a box's item index; a box whose text is none of its items (an index
// outside the table) stands for a wall without roughness and without metal.
TDuctMaterial DuctMaterialAt(int itemIndex);

} // namespace flowsizer
