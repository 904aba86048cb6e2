// Tab padding of the page control.
#include "CompactTabStyle.h"

namespace flowsizer {

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    constexpr int kTabPadding = 10;
    if (metric == PM_TabBarTabHSpace) {
        return kTabPadding;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace flowsizer
