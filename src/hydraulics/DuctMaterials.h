// The duct materials of the two material boxes, with roughness and metal density.
#pragma once

#include <array>
#include <string_view>

namespace flowsizer {

struct TDuctMaterial {
    std::string_view Caption;
    double Roughness = 0;    // absolute roughness of the wall, m
    double MetalDensity = 0; // density of the sheet metal, kg/m³; 0 for non-metal walls
};

// In the order of the material boxes' items.
inline constexpr std::array<TDuctMaterial, 5> DuctMaterials = {{
    {"Стальной", 0.0001, 7900},
    {"Гибкий", 0.0028, 0},
    {"Кирпичный", 0.004, 0},
    {"Оштукатуренный", 0.01, 0},
    {"Шлакобетонный", 0.0015, 0},
}};

// The material of a box's item index; a box whose text is none of its items (an index
// outside the table) stands for a wall without roughness and without metal.
TDuctMaterial DuctMaterialAt(int itemIndex);

} // namespace flowsizer
