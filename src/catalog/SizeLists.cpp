// Size list texts and the captions that follow the display order.
#include "SizeLists.h"

#include "hydraulics/SizeText.h"

namespace flowsizer {

SideOrder SideOrderOfIndex(int itemIndex) {
    return itemIndex == 0 ? SideOrder::AB : SideOrder::BA;
}

std::string ABLabelCaption(SideOrder order) {
    return order == SideOrder::AB ? "AxB" : "BxA";
}

std::vector<std::string> ZakrepitRazmerItems(SideOrder order) {
    const std::string fixA = "Закрепить \"A\"";
    const std::string fixB = "Закрепить \"B\"";
    if (order == SideOrder::AB) {
        return {"Стандартный", fixA, fixB};
    }
    return {"Стандартный", fixB, fixA};
}

std::vector<std::string> SizeListTexts(const std::vector<CatalogueEntry>& entries,
                                       int numbersPerLine, bool millimetres, SideOrder order) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const CatalogueEntry& entry : entries) {
        if (numbersPerLine != 2) {
            texts.push_back(FormatDiameterText(entry.a, millimetres));
        } else if (order == SideOrder::AB) {
            texts.push_back(FormatSizeText(entry.a, entry.b, millimetres));
        } else {
            texts.push_back(FormatSizeText(entry.b, entry.a, millimetres));
        }
    }
    return texts;
}

} // namespace flowsizer
