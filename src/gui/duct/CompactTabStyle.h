// The page control's tab style: narrower tab padding, so that the tab captions and the
// chart's icon fit into the page control's width on one line.
#pragma once

#include <QProxyStyle>

namespace flowsizer {

class CompactTabStyle : public QProxyStyle {
    Q_OBJECT

public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

} // namespace flowsizer
