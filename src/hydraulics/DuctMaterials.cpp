// The table of duct materials.
#include "DuctMaterials.h"

namespace flowsizer {

const std::array<TDuctMaterial, 5> DuctMaterials = {{
    {"Стальной", 0.0001, 7900},
    {"Гибкий", 0.0028, 0},
    {"Кирпичный", 0.004, 0},
    {"Оштукатуренный", 0.01, 0},
    {"Шлакобетонный", 0.0015, 0},
}};

TDuctMaterial DuctMaterialAt(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(DuctMaterials.size())) {
        return {};
    }
    return DuctMaterials[static_cast<std::size_t>(itemIndex)];
}

} // namespace flowsizer
