// Looking up a duct material by item index.
#include "DuctMaterials.h"

namespace flowsizer {

TDuctMaterial DuctMaterialAt(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(DuctMaterials.size())) {
        return {};
    }
    return DuctMaterials[static_cast<std::size_t>(itemIndex)];
}

} // namespace flowsizer
