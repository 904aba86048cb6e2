// The texts of the two size lists, the order caption and the items of the fixing choice.
#pragma once

#include "CatalogueFile.h"

#include <string>
#include <vector>

namespace flowsizer {

// Which catalogue side a rectangular size text shows first.
enum class SideOrder { AB, BA };

// The order of the "Отображение" group's item index: item 0 is "AxB", any other "BxA".
SideOrder SideOrderOfIndex(int itemIndex);

// "AxB" or "BxA".
std::string ABLabelCaption(SideOrder order);
// "Стандартный", then fixing the side shown first, then the side shown second.
std::vector<std::string> ZakrepitRazmerItems(SideOrder order);

// One text per entry in file order: the diameter for a one-number catalogue, both sides
// in the given order for a two-number one; in millimetres or metres.
std::vector<std::string> SizeListTexts(const std::vector<CatalogueEntry>& entries,
                                       int numbersPerLine, bool millimetres, SideOrder order);

} // namespace flowsizer
