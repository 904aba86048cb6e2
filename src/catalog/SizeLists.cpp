// Size list texts and the captions that follow the display order.
#include "SizeLists.h"

#include "hydraulics/SizeText.h"

namespace flowsizer {

TSideOrder SideOrderOfIndex(int itemIndex) {
    return itemIndex == 0 ? TSideOrder::AB : TSideOrder::BA;
}

std::string ABLabelCaption(TSideOrder order) {
    return order == TSideOrder::AB ? "AxB" : "BxA";
}

std::vector<std::string> ZakrepitRazmerItems(TSideOrder order) {
    const std::string fixA = "Закрепить \"A\"";
    const std::string fixB = "Закрепить \"B\"";
    if (order == TSideOrder::AB) {
        return {"Стандартный", fixA, fixB};
    }
    return {"Стандартный", fixB, fixA};
}

std::vector<std::string> SizeListTexts(const std::vector<CatalogueEntry>& entries,
                                       int numbersPerLine, bool millimetres, TSideOrder order) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const CatalogueEntry& entry : entries) {
        if (numbersPerLine != 2) {
            texts.push_back(FormatDiameterText(entry.a, millimetres));
        } else if (order == TSideOrder::AB) {
            texts.push_back(FormatSizeText(entry.a, entry.b, millimetres));
        } else {
            texts.push_back(FormatSizeText(entry.b, entry.a, millimetres));
        }
    }
    return texts;
}

} // namespace flowsizer
